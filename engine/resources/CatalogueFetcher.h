#pragma once
// How the asset catalogue gets its catalogue text: a fetcher reads it from a
// location (a file path, a URL) with the request's headers. The catalogue
// builds one request per start and lets its request hook add headers first.
// Fetchers that reach the network live in the platform layer
// (platform/catalogue), behind this interface.

#include "engine/async/Task.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Why a catalogue fetch, start or load by key failed.
class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CatalogueRequest {
  using Header = std::pair<std::string, std::string>;

  std::string location;
  std::vector<Header> headers;

  // Sets `name` to `value`, replacing a header of that name in any letter case.
  void setHeader(std::string_view name, std::string_view value);
};

class CatalogueFetcher {
 public:
  virtual ~CatalogueFetcher() = default;
  // The catalogue's text, or a CatalogueError. Completes in a later frame.
  virtual Task<std::string> fetch(const CatalogueRequest& request) = 0;
};

// Reads the catalogue from the file at the request's location (a path as it
// is, e.g. assetsRoot() / "catalogue.json"); headers have no meaning here.
class FileCatalogueFetcher final : public CatalogueFetcher {
 public:
  Task<std::string> fetch(const CatalogueRequest& request) override;
};

}  // namespace engine
