// The emoji's artwork: every emoji of the built-in catalogue has its button
// picture and its animation sheet, and each sheet is drawn at the size the
// catalogue cuts its frames from (a sheet of another size would show parts
// of two frames at once).
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ArtworkIndex.h"
#include "engine/resources/DataAsset.h"
#include "engine/testing/TestEngine.h"
#include "match/emoji/EmojiSelector.h"
#include "match/emoji/EmojiWidgets.h"

namespace {

// The document's own size, from the root element's width and height.
std::pair<float, float> documentSize(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::smatch m;
  const std::string svg = text.str();
  static const std::regex root(R"re(<svg[^>]*\bwidth="([0-9.]+)"[^>]*\bheight="([0-9.]+)")re");
  if (!std::regex_search(svg, m, root)) return {0, 0};
  return {std::stof(m[1].str()), std::stof(m[2].str())};
}

}  // namespace

TEST(EmojiArtwork, EveryEmojiIsDrawnAndEachSheetHasTheCataloguesSize) {
  const EmojiCatalogueAsset asset = engine::loadDataAsset<EmojiCatalogueAsset>(EmojiCatalogueAsset::Path);
  ASSERT_FALSE(asset.emojis.empty());
  const auto& artwork = engine::render::ArtworkIndex::shipped();
  for (const EmojiAsset& e : asset.emojis) {
    SCOPED_TRACE(e.description);
    EXPECT_NE(artwork.find(e.thumbnail), nullptr) << e.thumbnail;
    const std::filesystem::path* sheet = artwork.find(e.sheet);
    ASSERT_NE(sheet, nullptr) << e.sheet;
    EXPECT_EQ(documentSize(*sheet), std::make_pair(e.sheetWidth, e.sheetHeight)) << *sheet;
  }

  engine::testing::TestEngine t;
  engine::GameObject& root = engine::GameObject::create("Root");
  const EmojiWidgets w = createEmojiSystem(root, asset);
  for (const auto& icon : {w.selector->muteIconSprite, w.selector->unmuteIconSprite}) {
    ASSERT_TRUE(icon);
    EXPECT_NE(artwork.find(icon->name), nullptr) << icon->name;
  }
}
