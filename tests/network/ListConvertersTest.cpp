/*
 * Exercises two converters that read server lists and tables: CosmeticConverter, which turns
 * cosmetic rewards into bare items, and RewardDicConverter, which builds the end-of-match rewards
 * by mode, outcome and difficulty. A converter is handed to json::read through with(), and the
 * tests separate entries that are skipped from input that fails the whole read. The last test
 * passes both converters to json::write and expects a refusal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/content/Rewards.h"
#include "network/converters/CosmeticConverter.h"
#include "network/converters/RewardDicConverter.h"

namespace {

using Item = ItemConstants::CosmeticItem;
using Type = ItemConstants::CosmeticType;
using Rarity = ItemConstants::CosmeticRarity;

template <class C>
json::ReadSettings with() {
  return json::ReadSettings{{std::make_shared<C>()}, true};
}

// The reference cast throws for a reward that is not a CoinReward, so the class is checked along
// with the amount.
int coinsOf(const std::shared_ptr<IReward>& reward) { return dynamic_cast<const CoinReward&>(*reward).GetValue(); }

TEST(CosmeticConverterTest, KeepsTheItemsOfKnownSlotsAndRarities) {
  engine::LogCapture log(engine::LogLevel::Warning);
  // Of six entries two are kept. Slot "hat", slot 7, rarity 9 and the entry without "Value" are
  // dropped with a warning each, which makes the 4 counted below. The last entry has no outer
  // "Type" and sends its index as text, and it is still accepted.
  const auto items = json::read<std::vector<Item>>(
      R"([{"Type":3,"Value":{"Type":"eye","Rarity":"RARE","Index":4}},
          {"Type":3,"Value":{"Type":"hat","Rarity":0,"Index":1}},
          {"Type":3,"Value":{"Type":7,"Rarity":0,"Index":1}},
          {"Type":3,"Value":{"Type":"2","Rarity":9,"Index":1}},
          {"Type":3},
          {"Value":{"type":6,"rarity":"legendary","index":"11"}}])",
      with<CosmeticConverter>());
  ASSERT_TRUE(items) << items.error().describe();
  EXPECT_EQ(*items, (std::vector<Item>{{Type::Eye, Rarity::Rare, 4}, {Type::Banner, Rarity::Legendary, 11}}));
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 4u);
}

TEST(CosmeticConverterTest, RefusesWhatIsNotAListOfObjectsWithAnIndex) {
  struct Case {
    const char* text;
    const char* error;
  };
  // An unknown slot is skipped, but a missing or unreadable index fails the whole list, as does an
  // element that is not an object.
  const Case cases[] = {
      {R"({"Value":{"Type":0,"Rarity":0,"Index":1}})", "expected list of cosmetic rewards, got object"},
      {R"([{"Value":{"Type":0,"Rarity":0}}])", "[0]: a worn cosmetic needs its \"Index\""},
      {R"([{"Value":{"Type":0,"Rarity":0,"Index":"four"}}])", "[0].Value.Index: expected integer"},
      {R"([3])", "[0]: expected cosmetic reward object, got number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto items = json::read<std::vector<Item>>(c.text, with<CosmeticConverter>());
    ASSERT_FALSE(items);
    EXPECT_THAT(items.error().describe(), testing::StartsWith(c.error));
  }
}

TEST(RewardDicConverterTest, ReadsTheEndOfMatchRewardTable) {
  // Modes and difficulties are matched by name in any case or by number. "legend" is no difficulty
  // and reward type 9 is unknown, so both are left out; "Lose" is not an object and becomes an
  // empty outcome.
  const auto table = json::read<EndGameRewardTable>(
      R"({"PVP_TURN_BASE": {"Win": {"easy": {"Type":0,"Value":10}, "Hard": {"Type":0,"Value":40}, "legend": {"Type":0,"Value":1}},
                            "Draw": {"1": {"Type":0,"Value":5}, "MEDIUM": {"Type":9,"Value":5}},
                            "Lose": 3},
          "99": {"Win": {"EASY": {"Type":0,"Value":1}}},
          "7": {"Win": {}},
          "DISABLED": {},
          "First_GamePlay_TUTORIAL": [1]})",
      with<RewardDicConverter>());
  ASSERT_TRUE(table) << table.error().describe();
  // The two modes are PVP_TURN_BASE and number 7. Mode 99 is unknown, "DISABLED" has no outcomes
  // and the tutorial's value is an array, so none of these gets an entry.
  ASSERT_EQ(table->size(), 2u);
  const auto& league = table->at(GameMode::PVP_TURN_BASE);
  ASSERT_EQ(league.size(), 3u);
  EXPECT_EQ(league.at("Win").size(), 2u);
  EXPECT_EQ(coinsOf(league.at("Win").at(Difficulty::EASY)), 10);
  EXPECT_EQ(coinsOf(league.at("Win").at(Difficulty::HARD)), 40);
  EXPECT_EQ(coinsOf(league.at("Draw").at(Difficulty::EASY)), 5);
  EXPECT_EQ(league.at("Draw").size(), 1u);
  EXPECT_TRUE(league.at("Lose").empty());
  // A mode whose outcomes hold nothing still counts; one without outcomes does not.
  EXPECT_TRUE(table->at(GameMode::PVP_DIFFICULTY_FREE).at("Win").empty());
}

TEST(RewardDicConverterTest, AModeOrDifficultyGivenTwiceFailsTheRead) {
  // The repeated keys differ as text but name the same enum value, once by name and once as "1".
  // Duplicates therefore have to be detected after conversion; comparing the JSON keys would miss
  // them.
  const char* cases[] = {
      R"({"PVP_TURN_BASE": {"Win": {}}, "1": {"Lose": {}}})",
      R"({"1": {"Win": {"EASY": {"Type":0,"Value":1}, "1": {"Type":0,"Value":2}}}})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    const auto table = json::read<EndGameRewardTable>(text, with<RewardDicConverter>());
    ASSERT_FALSE(table);
    EXPECT_THAT(table.error().describe(), testing::HasSubstr("given twice"));
  }
  EXPECT_FALSE(json::read<EndGameRewardTable>("[]", with<RewardDicConverter>()));
}

TEST(RewardDicConverterTest, NeitherReadOnlyConverterWrites) {
  const json::WriteSettings dic{{std::make_shared<RewardDicConverter>()}};
  // The table is empty, so the exception comes from the attempt to write and not from any entry in
  // it.
  EXPECT_THROW((void)json::write(EndGameRewardTable{}, dic), json::WriteError);
  const json::WriteSettings cosmetics{{std::make_shared<CosmeticConverter>()}};
  EXPECT_THROW((void)json::write(std::vector<Item>{}, cosmetics), json::WriteError);
}

}  // namespace
