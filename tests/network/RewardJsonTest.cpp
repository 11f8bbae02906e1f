/*
 * Checks how lists of rewards are turned into JSON and back by RewardConverter, mostly by way of
 * small helpers that register the converter in the read or write settings. Each reward object
 * carries "Type", which selects the C++ class, "RewardType", which fills the reward's own type
 * member, and "Value", whose form depends on the class. Bad input falls into two groups that the
 * tests keep apart: a reward that names nothing known is dropped with a warning, while a value of
 * the wrong form fails the whole read with a path to the spot.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/content/Rewards.h"
#include "network/converters/RewardConverter.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// The converter is registered in the settings instead of being bound to a member, so it serves a
// RewardList at the top level. Prize shows the other way.
json::ReadSettings rewardSettings(bool ignoreNulls = false) {
  return json::ReadSettings{{std::make_shared<RewardConverter>()}, ignoreNulls};
}
json::WriteSettings rewardWriteSettings() { return json::WriteSettings{{std::make_shared<RewardConverter>()}}; }

json::Result<RewardList> readList(const std::string& text) { return json::read<RewardList>(text, rewardSettings()); }

json::TimePoint at(const char* text) { return json::parseDateTime(text).value(); }

// Binds the converter to each member with convertWith, so it can be read without any converter in
// the settings. It covers both shapes the converter handles: a single reward and a list.
struct Prize {
  std::shared_ptr<IReward> reward;
  RewardList extras;
  static constexpr auto jsonMembers =
      json::members(json::member("reward", &Prize::reward, json::convertWith<RewardConverter>),
                    json::member("extras", &Prize::extras, json::convertWith<RewardConverter>));
};

// The exact string pins the member order as well as the values, with the class type ahead of the
// member type and the value.
TEST(RewardJson, ACoinRewardIsWrittenWithItsClassTypeFirst) {
  const RewardList rewards{std::make_shared<CoinReward>(150)};
  EXPECT_EQ(json::write(rewards, rewardWriteSettings()), R"([{"Type":0,"RewardType":0,"Value":150}])");
}

// Writes one list with every class the converter knows, reads it back and compares class, type
// member and value. The bundle adds nesting, since its own rewards pass through the converter as
// well.
TEST(RewardJson, EveryKindOfRewardSurvivesAWriteAndARead) {
  const auto bundle = std::make_shared<BundleReward>(
      BundleValue("summer", BundleType::C, at("2024-06-01T00:00:00Z"), at("2024-06-30T20:30:00Z"),
                  {std::make_shared<CoinReward>(500), std::make_shared<ChestReward>(ChestRarity::MYTHIC)}, 20));
  // A KeyReward labelled PHYSICAL makes class and type member differ. If one wire field served for
  // both, this entry would come back either as the wrong class or with the wrong label.
  auto relabelled = std::make_shared<KeyReward>(4);
  relabelled->SetRewardType(RewardType::PHYSICAL);
  const RewardList written{
      std::make_shared<CoinReward>(150),
      std::make_shared<KeyReward>(3),
      std::make_shared<ChestReward>(ChestRarity::ForthBox),
      std::make_shared<CosmeticReward>(
          ItemConstants::CosmeticItem(ItemConstants::CosmeticType::KeyCap, ItemConstants::CosmeticRarity::Legendary, 7)),
      std::make_shared<PowerUpReward>(PowerUpValue(PowerUpAbility::HIDE_WORD, PowerUpRarity::RARE)),
      std::make_shared<PhysicalReward>("هدفون بی‌سیم"),
      bundle,
      relabelled,
  };
  const std::string text = json::write(written, rewardWriteSettings());
  const auto read = readList(text);
  ASSERT_TRUE(read) << read.error().describe();
  ASSERT_EQ(read->size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    SCOPED_TRACE(i);
    const IReward& before = *written[i];
    const IReward& after = *(*read)[i];
    // The dynamic type is compared before the values are read below, where a dynamic_cast to a
    // reference would throw on a wrong class.
    EXPECT_EQ(typeid(after), typeid(before));
    EXPECT_EQ(after.RewardType(), before.RewardType());
  }
  EXPECT_EQ(dynamic_cast<CoinReward&>(*(*read)[0]).GetValue(), 150);
  EXPECT_EQ(dynamic_cast<KeyReward&>(*(*read)[1]).GetValue(), 3);
  // A chest's value is the number of its rarity: ForthBox reads back as 7, and MYTHIC inside the
  // bundle as 3.
  EXPECT_EQ(dynamic_cast<ChestReward&>(*(*read)[2]).GetValue(), 7);
  EXPECT_EQ(dynamic_cast<CosmeticReward&>(*(*read)[3]).GetValue(),
            ItemConstants::CosmeticItem(ItemConstants::CosmeticType::KeyCap, ItemConstants::CosmeticRarity::Legendary, 7));
  EXPECT_EQ(dynamic_cast<PowerUpReward&>(*(*read)[4]).GetValue(), PowerUpValue(PowerUpAbility::HIDE_WORD, PowerUpRarity::RARE));
  EXPECT_EQ(std::get<std::string>((*read)[5]->Value()), "هدفون بی‌سیم");
  const BundleValue inside = dynamic_cast<BundleReward&>(*(*read)[6]).GetValue();
  EXPECT_EQ(inside.BannerId, "summer");
  EXPECT_EQ(inside.Type, BundleType::C);
  EXPECT_EQ(inside.ArrivalDate, at("2024-06-01T00:00:00Z"));
  EXPECT_EQ(inside.EndDate, at("2024-06-30T20:30:00Z"));
  EXPECT_EQ(inside.Discount, 20);
  ASSERT_EQ(inside.Rewards.size(), 2u);
  EXPECT_EQ(dynamic_cast<CoinReward&>(*inside.Rewards[0]).GetValue(), 500);
  EXPECT_EQ(dynamic_cast<ChestReward&>(*inside.Rewards[1]).GetValue(), 3);
  // The reward's own type member comes back from "RewardType", the class from "Type".
  EXPECT_EQ((*read)[7]->RewardType(), RewardType::PHYSICAL);
  // Writing the result again must give the same text, which also covers fields that are not
  // compared one by one above.
  EXPECT_EQ(json::write(*read, rewardWriteSettings()), text);
}

// Numbers may arrive as digits in a string, and a chest rarity also by name regardless of case:
// "legendary" and 2 mean the same chest. The coin value 2147483647 is the largest that fits. Each
// text is a lone object, which is read as a list of one.
TEST(RewardJson, WireValuesInTheirAcceptedForms) {
  struct Case {
    const char* text;
    RewardType type;
    int value;
  };
  const Case cases[] = {
      {R"({"Type":"1","Value":"7"})", RewardType::KEY, 7},
      {R"({"Type":0,"Value":2147483647})", RewardType::COIN, 2147483647},
      {R"({"Type":2,"Value":2})", RewardType::CHEST, 2},
      {R"({"Type":2,"Value":"legendary"})", RewardType::CHEST, 2},
      {R"({"Type":2,"Value":"FirstBox"})", RewardType::CHEST, 4},
      {R"({"Type":2,"Value":"6"})", RewardType::CHEST, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto rewards = readList(c.text);
    ASSERT_TRUE(rewards) << rewards.error().describe();
    ASSERT_EQ(rewards->size(), 1u);
    const IReward& reward = *rewards->front();
    EXPECT_EQ(RewardConverter::GetRewardType(reward), c.type);
    // Stays at -1 if the reward is none of the three classes, so a wrong class cannot pass as a
    // valid value.
    int value = -1;
    if (const auto* coin = dynamic_cast<const CoinReward*>(&reward)) value = coin->GetValue();
    if (const auto* key = dynamic_cast<const KeyReward*>(&reward)) value = key->GetValue();
    if (const auto* chest = dynamic_cast<const ChestReward*>(&reward)) value = chest->GetValue();
    EXPECT_EQ(value, c.value);
  }
}

// Covers missing members, class numbers outside the known range and unknown cosmetic types. The
// lowercase "type" and "value" do not count as "Type" and "Value". Dropping must not disturb the
// neighbours: the key reward placed after each bad one is still read, and exactly one warning is
// logged.
TEST(RewardJson, RewardsThatNameNothingAreDroppedWithAWarning) {
  const char* cases[] = {
      R"({"type":0,"value":5})",
      R"({"Type":9,"Value":1})",
      R"({"Type":-1,"Value":1})",
      R"({"Value":1})",
      R"({"Type":0})",
      R"({"Type":3,"Value":{"Type":9,"Rarity":0,"Index":1}})",
      R"({"Type":3,"Value":{"Type":"12","Rarity":0,"Index":1}})",
      R"({"Type":3,"Value":{"Type":"hat","Rarity":0,"Index":1}})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    LogCapture log(LogLevel::Warning);
    const auto rewards = readList(std::string("[") + text + R"(,{"Type":1,"Value":3}])");
    ASSERT_TRUE(rewards) << rewards.error().describe();
    ASSERT_EQ(rewards->size(), 1u);
    EXPECT_EQ(dynamic_cast<KeyReward&>(*rewards->front()).GetValue(), 3);
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains("reward dropped", LogLevel::Warning));
  }
}

// Here one bad element fails the entire list. The class number 9 is merely unknown and gets
// dropped elsewhere, but "KEY" is no integer and ends the read. 2147483648 is one above the
// largest coin value. The path names the element and the member, as in [0].Value.Ability, and a
// bundle inside a bundle is refused too.
TEST(RewardJson, ValuesThatDoNotFitTheirTypeFailTheRead) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"([{"Type":"KEY","Value":7}])", "[0].Type: expected integer"},
      {R"([{"Type":0,"Value":"many"}])", "[0].Value: expected integer"},
      {R"([{"Type":0,"Value":2147483648}])", "[0].Value: 2147483648 out of range"},
      {R"([{"Type":2,"Value":"golden"}])", "[0].Value: expected ChestRarity number or name"},
      {R"([{"Type":2,"Value":true}])", "[0].Value: expected ChestRarity number or name"},
      {R"([{"Type":3,"Value":[]}])", "[0].Value: expected object"},
      {R"([{"Type":4,"Value":5}])", "[0].Value: expected object"},
      {R"([{"Type":4,"Value":{"Ability":"FLY"}}])", "[0].Value.Ability: unknown PowerUpAbility 'FLY'"},
      {R"([{"Type":6,"Value":{"bannerId":"b"}}])", "[0].Value: a bundle needs its rewards"},
      {R"([{"Type":6,"Value":{"rewards":[{"Type":6,"Value":{"rewards":[]}}]}}])",
       "[0].Value: You cannot have a bundle reward inside a bundle."},
      {R"([{"Type":6,"Value":{"rewards":[],"arrivalDate":"soon"}}])", "[0].Value.arrivalDate: invalid date-time 'soon'"},
      {R"([{"Type":0,"Value":1},5])", "[1]: expected reward object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto rewards = readList(c.text);
    ASSERT_FALSE(rewards);
    // Only the start of the description is compared, so text that follows the message does not
    // matter.
    EXPECT_THAT(rewards.error().describe(), testing::StartsWith(c.error));
  }
}

// A lone object counts as a list of one, while null, a number or a string gives an empty list and
// still a successful read. A caller therefore cannot tell such input from a truly empty list by
// the result.
TEST(RewardJson, ListsReadFromOneObjectAndAnythingElseAsNothing) {
  const auto one = readList(R"({"Type":1,"Value":3})");
  ASSERT_TRUE(one);
  ASSERT_EQ(one->size(), 1u);
  EXPECT_NE(dynamic_cast<KeyReward*>(one->front().get()), nullptr);
  for (const char* text : {"null", "5", R"("x")"}) {
    SCOPED_TRACE(text);
    const auto none = readList(text);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
  }
}

// A single reward has no empty form as a list has, so null fails the read unless ignoreNulls is
// set, which leaves the pointer null.
TEST(RewardJson, ABoundSingleRewardRefusesNullUnlessNullsAreIgnored) {
  const char* text = R"({"reward":null,"extras":null})";
  const auto strict = json::read<Prize>(text);
  ASSERT_FALSE(strict);
  EXPECT_THAT(strict.error().describe(), testing::StartsWith("reward: expected reward object"));

  const auto lenient = json::read<Prize>(text, json::ReadSettings{.ignoreNulls = true});
  ASSERT_TRUE(lenient) << lenient.error().describe();
  EXPECT_EQ(lenient->reward, nullptr);

  // An unknown class number drops the reward just as in a list. The read succeeds and the pointer
  // stays null, so code that uses such a member has to check it.
  const auto dropped = json::read<Prize>(R"({"reward":{"Type":7,"Value":1},"extras":[]})");
  ASSERT_TRUE(dropped);
  EXPECT_EQ(dropped->reward, nullptr);
}

// "Type" alone picks the class; "RewardType" only relabels the object. It is accepted as a name
// ("key"), as a number, and under a lowercase member name. The unknown value 42 costs one warning
// and leaves the chest with the type of its class.
TEST(RewardJson, AWireRewardTypeSetsTheTypeMemberAndKeepsTheClass) {
  LogCapture log(LogLevel::Warning);
  auto rewards = readList(
      R"([{"Type":0,"RewardType":"key","Value":5},{"Type":1,"rewardtype":4,"Value":1},{"Type":2,"RewardType":42,"Value":0}])");
  ASSERT_TRUE(rewards) << rewards.error().describe();
  ASSERT_EQ(rewards->size(), 3u);
  EXPECT_EQ((*rewards)[2]->RewardType(), RewardType::CHEST);
  EXPECT_EQ(log.count(LogLevel::Warning), 1u);
  // The chest has been checked, so it is removed to leave only the two relabelled rewards for the
  // written text below.
  rewards->pop_back();
  EXPECT_NE(dynamic_cast<CoinReward*>((*rewards)[0].get()), nullptr);
  EXPECT_EQ((*rewards)[0]->RewardType(), RewardType::KEY);
  EXPECT_EQ((*rewards)[1]->RewardType(), RewardType::POWERUP);
  // Written back, each reward keeps both numbers, for example Type 0 for the coin class beside
  // RewardType 1 for its KEY label.
  EXPECT_EQ(json::write(*rewards, rewardWriteSettings()),
            R"([{"Type":0,"RewardType":1,"Value":5},{"Type":1,"RewardType":4,"Value":1}])");
}

// Carries the COIN type like CoinReward but is a class the converter does not know, which shows
// that writing goes by the class and not by the type member.
class ForeignReward final : public RewardOf<RewardType::COIN> {
 public:
  ForeignReward() : RewardOf(std::int64_t{1}) {}
};

TEST(RewardJson, WritingAForeignRewardClassFails) {
  const RewardList rewards{std::make_shared<ForeignReward>()};
  // An unknown class must throw rather than be written as something that could not be read back.
  // The class name is matched as a substring because the spelling of type names differs between
  // compilers.
  try {
    (void)json::write(rewards, rewardWriteSettings());
    FAIL() << "expected a WriteError";
  } catch (const json::WriteError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("Unsupported reward type: "));
    EXPECT_THAT(error.what(), testing::HasSubstr("ForeignReward"));
  }
}

}  // namespace
