#pragma once
// Fetches the asset catalogue over HTTP(S): a GET of the request's location
// (a URL) with its headers, on the program's HTTP client. A reply other than
// 2xx, or a request that cannot be made, fails the fetch with a
// CatalogueError that says why.

#include "engine/resources/CatalogueFetcher.h"
#include "platform/http/Client.h"
#include "platform/http/Request.h"

#include <memory>
#include <vector>

namespace platform::catalogue {

class HttpCatalogueFetcher final : public engine::CatalogueFetcher {
 public:
  // The client must outlive the fetcher. Fetches in flight when the fetcher
  // is destroyed are cancelled and never complete.
  explicit HttpCatalogueFetcher(http::Client& client) : client_(client) {}

  engine::Task<std::string> fetch(const engine::CatalogueRequest& request) override;

 private:
  http::Client& client_;
  std::vector<std::unique_ptr<http::Request>> inFlight_;
};

}  // namespace platform::catalogue
