#include "engine/resources/CatalogueFetcher.h"

#include "engine/resources/AssetPaths.h"
#include "json/Text.h"

#include <algorithm>
#include <optional>

namespace engine {

void CatalogueRequest::setHeader(std::string_view name, std::string_view value) {
  std::erase_if(headers, [&](const Header& h) { return json::equalsIgnoreCase(h.first, name); });
  headers.emplace_back(name, value);
}

Task<std::string> FileCatalogueFetcher::fetch(const CatalogueRequest& request) {
  TaskCompletionSource<std::string> tcs;
  // Read in the next frame, as a download would arrive.
  nextFrameAsync().then([tcs, location = request.location](Task<void>&) mutable {
    std::string error;
    if (std::optional<std::string> text = readWholeFile(location, error)) {
      tcs.setResult(std::move(*text));
    } else {
      tcs.setException(std::make_exception_ptr(CatalogueError("catalogue file: " + error)));
    }
  });
  return tcs.task();
}

}  // namespace engine
