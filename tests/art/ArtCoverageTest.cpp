// Every sprite that the program's screens name has an artwork file: every
// template the program registers is built (and what those register in turn),
// its scene walked for the sprites it shows and keeps for later, together
// with the frames of its sprite-sheet animations. The list of names, with
// where each comes from, is written to "sprite-names.txt" in the working
// folder (or to $SPRITE_NAMES_OUT) for the artists.
#include "SpriteNames.h"

#include "app/BootScene.h"
#include "app/Settings.h"
#include "core/managers/GameManager.h"
#include "core/managers/LetterManager.h"
#include "engine/render/ArtworkIndex.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "items/AtlasManager.h"
#include "items/CosmeticBuilder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace {

using arttest::SpriteNames;

// Builds every registered template once under a canvas and collects what it names.
SpriteNames namesOfEveryTemplate(engine::testing::TestEngine& t) {
  Managers::GameManager::CurrentGameLanguage = Managers::GameLanguage::Persian;
  // A league table holding every league, so that the player cards show each cup.
  std::string table;
  for (int league = 1; league <= 7; ++league) {
    table += fmt::format("{}\"{}\":{{\"from\":{},\"to\":{}}}", table.empty() ? "" : ",", league, league * 100,
                         league * 100 + 100);
  }
  const auto leagues = LeagueScoreArena::FromJson("{" + table + "}");
  EXPECT_TRUE(leagues && leagues->ranges().size() == 7) << "the league table was not read";
  if (leagues) Managers::GameManager::LeagueScoreArena = *leagues;
  app::addBootTemplates(app::AppSettings{});
  engine::Resources& resources = engine::Resources::current();
  engine::GameObject& canvas = engine::ui::Canvas::createRoot("Canvas").gameObject();
  SpriteNames names;
  std::set<std::string> built;
  // A template's factory may register more templates: go on until none is new.
  for (bool more = true; more;) {
    more = false;
    for (const std::string& name : resources.names()) {
      if (!built.insert(name).second) continue;
      more = true;
      engine::GameObject* root = resources.instantiate(name, &canvas);
      if (root == nullptr) {
        ADD_FAILURE() << "the template '" << name << "' could not be built";
        continue;
      }
      const engine::Ref<engine::GameObject> built(root);
      t.step();  // what is loaded on start (animation documents)
      if (!built) continue;  // it took itself away
      names.collect(*built, name);
      // One screen at a time: app-wide managers stay single.
      t.engine().destroy(*built);
      t.step();
    }
  }
  // Cosmetics are drawn by name from the card catalogue.
  for (const auto& [type, cards] : AtlasManager::cosmeticCards) {
    for (const CosmeticCard& card : cards) {
      names.add(CosmeticBuilder::SpriteOf({type, ItemConstants::CosmeticRarity::Common, card.Index}), "cosmetic cards");
    }
  }
  // Every picture of the shipped card data.
  const CatalogueCards cards = engine::loadDataAsset<CatalogueCards>("items/cards.json");
  EXPECT_FALSE(cards.cosmeticsCardResourceContainer.resources.empty()) << "the card data was not read";
  auto addAll = [&names](const auto& container, auto... pictures) {
    for (const auto& card : container.resources) (names.add(card.*pictures, "card data"), ...);
  };
  addAll(cards.cosmeticsCardResourceContainer, &CosmeticCard::Sprite);
  addAll(cards.bundleCardContainer, &BundleCard::Sprite);
  addAll(cards.keyPackCardContainer, &KeyPackCard::Sprite);
  addAll(cards.coinPackCardContainer, &CoinPackCard::Sprite);
  addAll(cards.chestRarityCardContainer, &ChestRarityCard::Sprite);
  addAll(cards.powerUpCardContainer, &PowerCard::BackgroundSprite, &PowerCard::VisualSprite, &PowerCard::InGameCardSprite);
  addAll(cards.tournamentBannerCardContainer, &TournamentBannerCard::Sprite);
  addAll(cards.prizeCardResourceContainer, &TournamentPrizeCard::prizeSprite);
  return names;
}

void writeList(const SpriteNames& names, const engine::render::ArtworkIndex& art) {
  const char* out = std::getenv("SPRITE_NAMES_OUT");
  std::ofstream file(out != nullptr ? out : "sprite-names.txt");
  file << "# name\ttexture\thas artwork\twhere\n";
  for (const auto& [name, use] : names.all()) {
    const bool drawn = art.find(name) != nullptr || art.find(use.texture) != nullptr;
    file << name << '\t' << use.texture << '\t' << (drawn ? "yes" : "no") << '\t';
    for (const std::string& origin : use.origins) file << origin << "; ";
    file << '\n';
  }
}

TEST(ArtCoverage, EverySpriteTheScreensNameHasArtwork) {
  engine::testing::TestEngine t;
  const SpriteNames names = namesOfEveryTemplate(t);
  const engine::render::ArtworkIndex& art = engine::render::ArtworkIndex::shipped();
  writeList(names, art);
  ASSERT_FALSE(names.all().empty());
  std::string missing;
  int count = 0;
  for (const auto& [name, use] : names.all()) {
    // A frame cut from a sheet may be drawn from the sheet's artwork.
    if (art.find(name) != nullptr || art.find(use.texture) != nullptr) continue;
    missing += "\n  " + name + "  (" + *use.origins.begin() + ")";
    ++count;
  }
  EXPECT_TRUE(missing.empty()) << count << " of " << names.all().size() << " sprites have no artwork:" << missing;
  Managers::LetterManager::Letters.clear();
  Managers::GameManager::LeagueScoreArena = {};
}

}  // namespace
