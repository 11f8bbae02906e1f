// The loading data cache fed with replies as the server sends them: one
// manager per process, the fee table's bad keys, keyboard numbers kept
// once, the end-of-match table's last outcome, the shop text's timing and
// the store product references.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "menu/LoadingDataCacheManager.h"
#include "network/content/IReward.h"
#include "network/content/Rewards.h"

namespace {

// Replies are handed straight to the manager's handlers as JSON text, so no transport runs. Each
// test gets a fresh fixture and with it an engine of its own.
class LoadingDataCacheTest : public testing::Test {
 protected:
  // The zero-length frame lets the new component start without moving game time. The returned
  // reference stays usable only for the first manager in the engine, since a later one removes
  // itself.
  LoadingDataCacheManager& manager() {
    auto& m = engine::GameObject::create(LoadingDataCacheManager::ObjectName).addComponent<LoadingDataCacheManager>();
    t.step(0);
    return m;
  }
  engine::testing::TestEngine t;
};

// Only mode "1" survives: "x" is not a number and "99" is not a known mode. The keyboard numbers
// mix forms on purpose, a name with a number (EASY, 12) and a numeric key with a string ("2",
// "16"), and both end up as text, the second under MEDIUM.
constexpr const char* kFees = R"({
  "gameEntranceFee": {"1": {"EASY": {"Currency": 0, "Value": "50"}}, "x": {}, "99": {}},
  "watchVideoAtTheEndOfTheGameRewards": [{"Type": 0, "Value": 25}],
  "difficultyKeyboardNumber": {"EASY": 12, "2": "16"},
  "comingSoonGameMode": [], "defaultGameMode": 1})";

TEST_F(LoadingDataCacheTest, OneManagerPerProcessTheSecondRemovesItself) {
  LoadingDataCacheManager& first = manager();
  // Held through a Ref, which turns false once the component is destroyed; a plain reference could
  // not be tested after that.
  engine::Ref<LoadingDataCacheManager> second(
      engine::GameObject::create(LoadingDataCacheManager::ObjectName).addComponent<LoadingDataCacheManager>());
  t.step(0);
  t.step(0);
  EXPECT_EQ(LoadingDataCacheManager::instance(), &first);
  EXPECT_FALSE(second);
  EXPECT_EQ(first.GetDifficultySystem(), nullptr) << "nothing before the first reply";

  // The loading panel copies the cache object: the copy holds a manager of
  // its own, which finds the first and removes itself.
  engine::LogCapture log(engine::LogLevel::Warning);
  engine::GameObject& copy = first.gameObject().clone(nullptr);
  engine::Ref<LoadingDataCacheManager> copied(copy.getComponent<LoadingDataCacheManager>());
  // Without this check the later EXPECT_FALSE(copied) would also pass if the clone had never
  // carried a manager.
  EXPECT_TRUE(copied) << "the copy goes without its manager";
  t.step(0);
  t.step(0);
  EXPECT_EQ(LoadingDataCacheManager::instance(), &first);
  EXPECT_FALSE(copied);
  EXPECT_FALSE(log.contains("cannot be copied", engine::LogLevel::Error));
}

TEST_F(LoadingDataCacheTest, FeeReplyKeepsValidModesAndTheFirstKeyboardNumbers) {
  LoadingDataCacheManager& m = manager();
  m.OnMatchMakeEntranceFee(kFees);
  // Fetched once and read again after each later reply, so the test also requires the manager to
  // update this same object in place.
  auto data = m.GetDifficultySystem();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->GameModeEntranceFees.size(), 1u);
  EXPECT_EQ(data->GameModeEntranceFees.at(GameMode::PVP_TURN_BASE).at(Difficulty::EASY).Value, "50");
  EXPECT_EQ(data->difficultyGameModeKeys.at(Difficulty::EASY), "12");
  EXPECT_EQ(data->difficultyGameModeKeys.at(Difficulty::MEDIUM), "16");
  EXPECT_EQ(data->EndGameRewardedAdCoinReward, "25");

  // A later reply replaces fees and the ad amount, never a keyboard number.
  m.OnMatchMakeEntranceFee(R"({"gameEntranceFee": {"1": {"EASY": {"Currency": 0, "Value": "70"}}},
    "watchVideoAtTheEndOfTheGameRewards": [{"Type": 0, "Value": 30}], "difficultyKeyboardNumber": {"easy": 99}})");
  EXPECT_EQ(data->GameModeEntranceFees.at(GameMode::PVP_TURN_BASE).at(Difficulty::EASY).Value, "70");
  EXPECT_EQ(data->difficultyGameModeKeys.at(Difficulty::EASY), "12");
  EXPECT_EQ(data->EndGameRewardedAdCoinReward, "30");

  // Bad replies end their own handling; what was stored stays.
  for (const char* bad : {"not json", R"({"gameEntranceFee": {}})",
                          R"({"gameEntranceFee": {"x": {}}, "watchVideoAtTheEndOfTheGameRewards": {},
                              "difficultyKeyboardNumber": {"NOPE": 1}})"}) {
    // The handler has to deal with each bad reply itself, as an exception leaving it would fail
    // the test here. The three cases are text that does not parse, a reply with fields absent, and
    // one with a wrong type and an unknown difficulty.
    m.OnMatchMakeEntranceFee(bad);
  }
  EXPECT_EQ(data->GameModeEntranceFees.size(), 1u);
  EXPECT_EQ(data->difficultyGameModeKeys.size(), 2u);
}

TEST_F(LoadingDataCacheTest, EndOfMatchRewardsEndWithTheLastNonEmptyOutcome) {
  LoadingDataCacheManager& m = manager();
  // A mode has one map for all outcomes, and each non-empty outcome overwrites it. For mode 1,
  // EASY is 60 after Win, is untouched by the empty Draw, and ends as 10 after Lose.
  m.OnGetEndgameRewards(R"({"endGameRewards": {
    "1": {"Win": {"VERY_EASY": {"Type": 0, "Value": 40}, "EASY": {"Type": 0, "Value": 60}},
          "Draw": {},
          "Lose": {"VERY_EASY": {"Type": 0, "Value": 5}, "EASY": {"Type": 0, "Value": 10}}},
    "6": {"Win": {"VERY_EASY": {"Type": 2, "Value": 1}}, "Draw": {}, "Lose": {}}}})");
  auto data = m.GetDifficultySystem();
  ASSERT_NE(data, nullptr);
  const auto& mode1 = data->GameModeRewards.at(GameMode::PVP_TURN_BASE);
  auto* easy = dynamic_cast<CoinReward*>(mode1.at(Difficulty::EASY).get());
  // The cast gives null for any other reward type, so the test stops here before the value is
  // read.
  ASSERT_NE(easy, nullptr);
  EXPECT_EQ(easy->GetValue(), 10);
  // A chest under VERY_EASY fails that game mode; the one before keeps its map.
  EXPECT_TRUE(data->GameModeRewards.at(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP).empty());
}

TEST_F(LoadingDataCacheTest, ShopTextIsGivenAfterTheClockMovesAndStoreReferencesAreKeptOnce) {
  LoadingDataCacheManager& m = manager();
  EXPECT_FALSE(m.GetShopItems()->GetData().has_value());
  const std::string item = R"({"Id": "a", "Category": 0, "MarketPlace": 1, "Price": {"Currency": 2, "Value": "coins_1000"},
                               "Discount": 0, "Reward": {"Type": 0, "Value": 1000}})";
  // The same item is sent twice, so the single reference expected below shows that duplicates
  // collapse. That reference is the price's value, "coins_1000", and not the item's Id "a".
  m.GetShopItemsComplete(R"({"shopItems": [)" + item + "," + item + "]}");
  EXPECT_FALSE(m.GetShopItems()->GetData().has_value()) << "same clock tick";
  // The test clock moves only when told to, which makes both sides of the rule testable: no text
  // in the tick of the reply, text once the clock has advanced.
  t.clock().advance(1);
  ASSERT_TRUE(m.GetShopItems()->GetData().has_value());
  EXPECT_NE(m.GetShopItems()->GetData()->find("coins_1000"), std::string::npos);
  EXPECT_EQ(LoadingDataCacheManager::ShopSKUList(), std::set<std::string>{"coins_1000"});

  LoadingDataCacheManager::UpdateMenuDataHolderEmergencySKU({{"coins_1000", "IRR", 150000}});
  // The second entry repeats the reference with price 1 and must be ignored, so the first price of
  // 150000 stays.
  LoadingDataCacheManager::UpdateMenuDataHolderEmergencySKU({{"coins_1000", "IRR", 1}});
  EXPECT_EQ(LoadingDataCacheManager::SkuDetailsDataDic().at("coins_1000").price, 150000);
}

}  // namespace
