// The prize banner of a league board: the league's first prize from the live
// tournament over the league's banner, or the mode's own banner.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "json/Json.h"
#include "tests/items/support/CatalogueFixture.h"
#include "tournaments/boards/LeaderBoardsPanel.h"
#include "tournaments/boards/PrizeBanner.h"

namespace {

using testsupport::pic;

// Gives an empty name for an image without a sprite, so the checks can compare names without
// testing for a missing sprite first.
std::string nameOf(const engine::ui::Image& image) { return image.sprite() ? image.sprite()->name : std::string(); }

TEST(PrizeBanner, ShowsTheLeaguesFirstPrizeOverItsBanner) {
  engine::testing::TestEngine t;
  testsupport::BootedCatalogue catalogue{testsupport::fixtureCards()};
  Tournament live;
  // The rewards are keyed by upper-case league name, and the first entry is the one shown: WOOD
  // gives 100 and not 10, SILVER gives 2 and not 0. The result of parse is dereferenced at once,
  // so this text must stay valid JSON.
  live.Rewards = *json::parse(R"({
    "WOOD": [{"Type": 0, "Value": 100}, {"Type": 1, "Value": 10}],
    "SILVER": [{"Type": 2, "Value": 2}, {"Type": 2, "Value": 0}],
    "GOLD": [{"Type": 5, "Value": "گوشی همراه"}],
    "PLATINUM": [{"Type": 1, "Value": 50}]})");
  // The map is shared static state that the banner reads. Both modes get the same tournament, so
  // their rows differ by the mode alone; PVP_DIFFICULTY_FREE is left out to give a mode with no
  // live tournament.
  LeaderBoardsPanel::activeTournaments = {{GameMode::PVP_TURN_BASE, live}, {GameMode::PVP_TURN_BASE_REAL_REWARD, live}};

  engine::GameObject& root = engine::ui::Canvas::createRoot("Canvas").gameObject();
  auto& banner = root.addComponent<PrizeBanner>();
  banner.bannerImage = &engine::ui::createImage(root, "Banner");
  banner.leagueTitleImage = &engine::ui::createImage(root, "Title");
  banner.rewardImg = &engine::ui::createImage(root, "Reward");
  engine::GameObject& valueRow = engine::GameObject::create("Value", &root);
  banner.rewardItemValue = &RewardItemValue::Create(valueRow, {0, 0}, {100, 40}, 24);
  // Both lists are filled in league order from Wood up. Bronze has no row below but must keep its
  // place, or Silver, Gold and Platinum would each take the wrong picture.
  for (const char* league : {"Wood", "Bronze", "Silver", "Gold", "Platinum"}) {
    banner.bannerSprites.push_back(pic(std::string("Banner") + league));
    banner.leagueTitlesSprites.push_back(pic(std::string("Title") + league));
  }
  // A mode listed here replaces the league's banner but not its title: the real-prize row expects
  // BannerRealPrize together with TitleWood.
  banner.gameModeSprites = {{GameMode::PVP_TURN_BASE_REAL_REWARD, pic("BannerRealPrize")}};

  // The rows share one banner and depend on their order. The platinum row sets K50, the row
  // without a league keeps that picture while going back to the wood banner, and the gold row then
  // leaves all of it in place. Moving a row changes what the next ones must expect.
  const struct {
    const char* what;
    std::optional<League> league;
    GameMode mode;
    const char* value;  // null: hidden
    const char* reward, *banner, *title;
  } cases[] = {
      {"a coin prize", League::WOOD, GameMode::PVP_TURN_BASE, "۱۰۰", "C100", "BannerWood", "TitleWood"},
      {"a chest: the league's prize count", League::SILVER, GameMode::PVP_TURN_BASE, "X ۲", "Chest2", "BannerSilver",
       "TitleSilver"},
      {"a key prize", League::PLATINUM, GameMode::PVP_TURN_BASE, "۵۰", "K50", "BannerPlatinum", "TitlePlatinum"},
      {"no league: the wood banner", std::nullopt, GameMode::PVP_TURN_BASE, nullptr, "K50", "BannerWood",
       "TitleWood"},
      {"a physical prize has no banner look: left as it was", League::GOLD, GameMode::PVP_TURN_BASE, nullptr, "K50",
       "BannerWood", "TitleWood"},
      {"the real-prize mode's own banner", League::WOOD, GameMode::PVP_TURN_BASE_REAL_REWARD, "۱۰۰", "C100",
       "BannerRealPrize", "TitleWood"},
      {"a league without a live tournament", League::WOOD, GameMode::PVP_DIFFICULTY_FREE, nullptr, "C100",
       "BannerWood", "TitleWood"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    banner.SetData(c.league, c.mode);
    EXPECT_EQ(banner.rewardItemValue->gameObject().activeSelf(), c.value != nullptr);
    // A null value means the row is hidden, and a null pointer must not reach the string
    // comparison.
    if (c.value) {
      EXPECT_EQ(banner.rewardItemValue->valueText->plainText(), c.value);
    }
    // This checks which sprite the image holds, not whether it is visible. The last row still
    // holds C100 from the row before it, although it has no prize.
    EXPECT_EQ(nameOf(*banner.rewardImg), c.reward);
    EXPECT_EQ(nameOf(*banner.bannerImage), c.banner);
    EXPECT_EQ(nameOf(*banner.leagueTitleImage), c.title);
  }
  // The prize's picture shows only when the banner has a prize to show.
  banner.SetData(League::WOOD, GameMode::PVP_DIFFICULTY_FREE);
  EXPECT_FALSE(banner.rewardImg->gameObject().activeSelf()) << "no live tournament: no picture";
  banner.SetData(League::WOOD, GameMode::PVP_TURN_BASE);
  EXPECT_TRUE(banner.rewardImg->gameObject().activeSelf());
  // The map outlives the test, so it is emptied to keep these tournaments out of later tests in
  // the same process.
  LeaderBoardsPanel::activeTournaments.clear();
}

}  // namespace
