#include "platform/catalogue/HttpCatalogueFetcher.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform::catalogue {

engine::Task<std::string> HttpCatalogueFetcher::fetch(const engine::CatalogueRequest& request) {
  engine::TaskCompletionSource<std::string> tcs;
  auto& sent = inFlight_.emplace_back(std::make_unique<http::Request>(client_, http::Method::Get, request.location));
  for (const auto& [name, value] : request.headers) sent->setHeader(name, value);
  sent->setCallback([this, tcs](http::Request& done, http::Response& response) mutable {
    // Taken out first: completing the task may run code that drops this
    // fetcher; the request itself may be destroyed inside its own callback.
    std::unique_ptr<http::Request> finished;
    if (auto it = std::find_if(inFlight_.begin(), inFlight_.end(), [&](const auto& r) { return r.get() == &done; });
        it != inFlight_.end()) {
      finished = std::move(*it);
      inFlight_.erase(it);
    }
    if (response.isSuccess()) return tcs.setResult(std::move(response.body));
    const std::string why = response.state == http::State::Finished
                                ? fmt::format("HTTP {} {}", response.statusCode, response.statusMessage)
                                : fmt::format("{}: {}", http::toString(response.state), response.errorText);
    tcs.setException(std::make_exception_ptr(engine::CatalogueError("catalogue " + done.uri() + ": " + why)));
  });
  sent->send();
  return tcs.task();
}

}  // namespace platform::catalogue
