#include "engine/render/ArtworkIndex.h"
#include "engine/testing/TestEngine.h"
#include "items/InfoBuilder.h"
#include "json/Enum.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using CosmeticItem = ItemConstants::CosmeticItem;
using CosmeticRarity = ItemConstants::CosmeticRarity;
using CosmeticType = ItemConstants::CosmeticType;

namespace {

CosmeticItem item(CosmeticType type, int index) { return {type, CosmeticRarity::Common, index}; }

// The avatar's parts in drawing order (the first child is drawn first,
// furthest back): the sprite each shows.
std::vector<std::string> layers(const CosmeticBuilder& avatar) {
  std::vector<std::string> names;
  const engine::GameObject& root = avatar.gameObject();
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    const auto* image = root.child(i)->getComponent<engine::ui::Image>();
    names.push_back(image && image->sprite() ? image->sprite()->name : "");
  }
  return names;
}

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(CosmeticBuilder, PartsStackOnOneCanvasBackToFrontAndFollowTheCosmetics) {
  engine::testing::TestEngine t;
  InfoBuilder& card = InfoBuilder::Create(nullptr, "UserInfo");
  CosmeticBuilder& avatar = *card.cosmeticBuilder;

  // Before any cosmetics (an opponent whose list is empty keeps this look):
  // each type's first part, never an undressed blank image.
  EXPECT_EQ(layers(avatar),
            (std::vector<std::string>{"SpotLight_0", "Banner_0", "Body_0", "Cloth_0", "Eye_0", "Mouth_0"}));
  avatar.Build({}, true);
  EXPECT_EQ(layers(avatar)[2], "Body_0");

  struct Outfit {
    std::vector<CosmeticItem> items;  // in the order the server lists them
    std::vector<std::string> layers;
  };
  const Outfit outfits[] = {
      {{item(CosmeticType::Eye, 1), item(CosmeticType::Body, 1), item(CosmeticType::Cloth, 1),
        item(CosmeticType::Mouth, 1), item(CosmeticType::SpotLight, 0), item(CosmeticType::Banner, 2)},
       {"SpotLight_0", "Banner_2", "Body_1", "Cloth_1", "Eye_1", "Mouth_1"}},
      {{item(CosmeticType::Banner, 1), item(CosmeticType::Mouth, 2), item(CosmeticType::SpotLight, 3),
        item(CosmeticType::Cloth, 7), item(CosmeticType::Body, 4), item(CosmeticType::Eye, 5)},
       {"SpotLight_3", "Banner_1", "Body_4", "Cloth_7", "Eye_5", "Mouth_2"}},
  };
  // A cosmetic newer than the artwork (no part of its own) wears its type's
  // first part rather than an undrawn one.
  const Outfit newer{{item(CosmeticType::Eye, 2), item(CosmeticType::Body, 999), item(CosmeticType::Cloth, 3),
                      item(CosmeticType::Mouth, 4), item(CosmeticType::SpotLight, 1), item(CosmeticType::Banner, -1)},
                     {"SpotLight_1", "Banner_0", "Body_0", "Cloth_3", "Eye_2", "Mouth_4"}};
  for (const Outfit& outfit : {outfits[0], outfits[1], newer}) {
    avatar.Build(outfit.items, true);
    EXPECT_EQ(layers(avatar), outfit.layers);
  }

  const engine::GameObject& root = avatar.gameObject();
  ASSERT_EQ(root.childCount(), 6u);
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    SCOPED_TRACE(root.child(i)->name());
    EXPECT_EQ(root.child(i)->transform().worldRect(), root.transform().worldRect());
  }
}

// Every part the avatar can wear is drawn, and on the shared 256-unit
// canvas: a part drawn on another canvas would sit off the others.
TEST(CosmeticBuilder, EveryPartHasArtworkOnTheAvatarCanvas) {
  struct Range {
    CosmeticType type;
    int count;
  };
  const Range drawn[] = {{CosmeticType::SpotLight, 4}, {CosmeticType::Banner, 4}, {CosmeticType::Body, 6},
                         {CosmeticType::Cloth, 8},     {CosmeticType::Eye, 6},    {CosmeticType::Mouth, 6}};
  const std::regex canvas(R"re(<svg[^>]*\bwidth="256" height="256" viewBox="0 0 256 256")re");
  const auto& artwork = engine::render::ArtworkIndex::shipped();
  for (const Range& range : drawn) {
    for (int index = 0; index < range.count; ++index) {
      const std::string name = CosmeticBuilder::SpriteOf(item(range.type, index)).name;
      SCOPED_TRACE(name);
      const std::filesystem::path* file = artwork.find(name);
      ASSERT_NE(file, nullptr);
      EXPECT_EQ(file->parent_path().filename(), "avatar");
      EXPECT_TRUE(std::regex_search(fileText(*file), canvas));
    }
  }
}
