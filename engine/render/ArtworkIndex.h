#pragma once
// Where each sprite's artwork is: the SVG file named after the sprite,
// anywhere under the assets' "art" folder (sub-folders only group the
// files; names are unique).
//
//   if (const auto* file = ArtworkIndex::shipped().find("Heart")) ...

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine::render {

class ArtworkIndex {
 public:
  // Indexes every "*.svg" under `root` (none when it is missing).
  explicit ArtworkIndex(const std::filesystem::path& root);

  // The artwork of the program's assets ("art" under the assets root),
  // indexed on first use.
  static const ArtworkIndex& shipped();

  // The file of that sprite, or none.
  const std::filesystem::path* find(std::string_view spriteName) const;
  std::size_t size() const { return files_.size(); }

 private:
  std::map<std::string, std::filesystem::path, std::less<>> files_;
};

}  // namespace engine::render
