/*
 * Walks a folder tree once and maps each SVG's file name, without its extension, to its path. The
 * map does not change after construction, so the pointers find() returns last as long as the
 * index.
 */
#include "engine/render/ArtworkIndex.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/resources/AssetPaths.h"

namespace engine::render {

ArtworkIndex::ArtworkIndex(const std::filesystem::path& root) {
  std::error_code error;
  if (!std::filesystem::is_directory(root, error)) return;
  for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error) || it->path().extension() != ".svg") continue;
    std::string name = it->path().stem().string();
    // The first file met keeps the name; directory order is unspecified, so which one that is may
    // vary.
    if (!files_.emplace(name, it->path()).second) {
      Log::warning("two artwork files for the sprite '{}': {} is not used", name, it->path().string());
    }
  }
}

const ArtworkIndex& ArtworkIndex::shipped() {
  static const ArtworkIndex index(assetsRoot() / "art");
  return index;
}

const std::filesystem::path* ArtworkIndex::find(std::string_view spriteName) const {
  auto it = files_.find(spriteName);
  return it == files_.end() ? nullptr : &it->second;
}

}  // namespace engine::render
