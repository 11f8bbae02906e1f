// The top-players reply read into players, and the score label's
// background chosen by the score.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "tournaments/boards/ScoreSetter.h"
#include "tournaments/boards/TempLeaderboard.h"

namespace {

using CosmeticItem = ItemConstants::CosmeticItem;
using CosmeticRarity = ItemConstants::CosmeticRarity;
using CosmeticType = ItemConstants::CosmeticType;

TEST(TopPlayersReply, EachPlayerKeepsItsFieldsAndItsWornItemsInOrder) {
  const auto players = TempLeaderboard::ReadPlayers(R"([
    {"userId":"u1","username":"سارا","avatar":4,"coin":120,"tutorial":[true,false],
     "cosmetic":[{"RewardType":3,"Value":{"Type":2,"Rarity":1,"Index":7}},
                 {"RewardType":3,"Value":{"Type":0,"Rarity":0,"Index":3}}]},
    {"userId":"u2","username":"علی","avatar":0,"coin":0,"tutorial":[],"cosmetic":[]}])");
  ASSERT_TRUE(players);
  ASSERT_EQ(players->size(), 2u);
  const User& first = (*players)[0];
  EXPECT_EQ(first.userId, "u1");
  EXPECT_EQ(first.username, "سارا");
  EXPECT_EQ(first.avatar, 4);
  EXPECT_EQ(first.coin, 120);
  EXPECT_EQ(first.tutorial, (std::vector<bool>{true, false}));
  ASSERT_EQ(first.cosmetic.size(), 2u);
  EXPECT_EQ(first.cosmetic[0], CosmeticItem(CosmeticType::Cloth, CosmeticRarity::Rare, 7));
  EXPECT_EQ(first.cosmetic[1], CosmeticItem(CosmeticType::Eye, CosmeticRarity::Common, 3));
  EXPECT_EQ((*players)[1].userId, "u2");
  EXPECT_TRUE((*players)[1].cosmetic.empty());
}

TEST(TopPlayersReply, TextThatIsNotAListOfPlayersGivesNone) {
  for (const char* text : {"", "not json", "{}", R"({"userId":"u1"})", R"(["u1"])", "[1, 2]"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(TempLeaderboard::ReadPlayers(text));
  }
  const auto empty = TempLeaderboard::ReadPlayers("[]");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST(ScoreLabel, TheHighestKeyBelowTheScoreChoosesTheBackground) {
  engine::testing::TestEngine t;
  engine::GameObject& root = engine::ui::Canvas::createRoot("Canvas").gameObject();
  auto& setter = root.addComponent<ScoreSetter>();
  setter.scoreBackground = &engine::ui::createImage(root, "Back");
  setter.scoreText = &engine::ui::createText(root, "Score");
  setter.rankSprites = {{500, engine::ui::Sprite{"RankGold", "Leaderboard", {}, {}, {}}},
                        {100, engine::ui::Sprite{"RankSilver", "Leaderboard", {}, {}, {}}}};
  const struct {
    int score;
    const char* background;  // empty: left as it was
  } cases[] = {{300, "RankSilver"}, {500, "RankSilver"}, {501, "RankGold"}, {100, ""}, {-4, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    setter.scoreBackground->setSprite(std::nullopt);
    setter.SetScore(c.score);
    EXPECT_EQ(setter.scoreText->plainText(), std::to_string(c.score));
    const auto& shown = setter.scoreBackground->sprite();
    EXPECT_EQ(shown ? shown->name : std::string(), c.background);
  }
}

}  // namespace
