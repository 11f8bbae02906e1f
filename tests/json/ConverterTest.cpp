/*
 * Checks how converters take part in reading and writing JSON. A converter is either bound to a
 * member in its declaration or offered through ReadSettings, where it is looked up by declared
 * type; the tests set the two against each other and fix which one wins. They also cover what
 * happens with nulls, with types that no converter knows, and with failures, whose messages must
 * carry the path of the value. The small converters and records defined here exist to make each
 * choice visible in the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "json/Json.h"
#include "tests/json/SampleRecords.h"

namespace {

using samples::CosmeticItem;
using samples::CosmeticRarity;
using samples::CosmeticType;
using samples::Reward;
using samples::RewardType;
using samples::Tournament;
using samples::User;
using samples::UserShop;

// Reads every int as twice the number on the wire.
class DoublingConverter final : public json::ConverterFor<int> {
 public:
  void read(const json::Tree& tree, int& value, const json::Reader& reader) const override {
    // Reads with the plain reader, which does not hold this converter. Asking `reader` for an int
    // would lead back to this method.
    json::Reader::plain().read(tree, value);
    (void)reader;
    value *= 2;
  }
};

// Fails in two ways: through the reader for the vector and with an ordinary exception for an int.
// It has no write of its own, which the last test uses.
class RefusingConverter final : public json::ConverterFor<std::vector<CosmeticItem>, int> {
 public:
  void read(const json::Tree&, std::vector<CosmeticItem>&, const json::Reader& reader) const override {
    reader.fail("refused");
  }
  void read(const json::Tree&, int&, const json::Reader&) const override { throw std::runtime_error("no ints here"); }
};

template <class C>
json::ReadSettings with(bool ignoreNulls = false) {
  // Settings holding a single converter, so a test's result can be put down to that one.
  return json::ReadSettings{{std::make_shared<C>()}, ignoreNulls};
}

TEST(JsonConverter, BoundByDeclarationForReadingAndWriting) {
  const auto user = json::read<User>(
      R"({"cosmetic":[{"Type":3,"Value":{"Type":"eye","Rarity":"RARE","Index":4}},{"Type":3},{"Value":{"type":6}}]})");
  ASSERT_TRUE(user) << user.error().describe();
  // Three entries give two items: the one with no "Value" is skipped. The last has no outer "Type"
  // and is still read, with rarity and index left at their defaults.
  const std::vector<CosmeticItem> worn{{CosmeticType::Eye, CosmeticRarity::RARE, 4}, {CosmeticType::Banner}};
  EXPECT_EQ(user->cosmetic, worn);
  // Writing uses one form whatever was read: enums as numbers, and the outer "Type" for every
  // item.
  EXPECT_EQ(
      json::toTree(*user)["cosmetic"].dump(),
      R"([{"Type":3,"Value":{"Type":0,"Rarity":1,"Index":4}},{"Type":3,"Value":{"Type":6,"Rarity":0,"Index":0}}])");
}

TEST(JsonConverter, ABoundConverterIsUsedWhateverTheSettingsHold) {
  const auto user = json::read<User>(R"({"cosmetic":[{"Value":{"Index":1}}]})", with<RefusingConverter>());
  // The settings' converter refuses the declared type of "cosmetic" but the
  // member is bound; it still reads ints elsewhere, and fails there.
  ASSERT_FALSE(user);
  // An exception that knows nothing of JSON still comes out as a read error, with the path put
  // before its message.
  EXPECT_EQ(user.error().describe(), "cosmetic[0].Index: no ints here");
}

// Holds int in four positions: a plain member, a list element, a map value and an optional's
// content.
struct Counts {
  int single = 0;
  std::vector<int> list;
  std::map<std::string, int> byName;
  std::optional<int> maybe;
  static constexpr auto jsonMembers =
      json::members(json::member("single", &Counts::single), json::member("list", &Counts::list),
                    json::member("byName", &Counts::byName), json::member("maybe", &Counts::maybe));
};

TEST(JsonConverter, SettingsAreConsultedForEveryDeclaredType) {
  const auto counts =
      json::read<Counts>(R"({"single":1,"list":[2,3],"byName":{"a":4},"maybe":5})", with<DoublingConverter>());
  ASSERT_TRUE(counts) << counts.error().describe();
  EXPECT_EQ(counts->single, 2);
  EXPECT_EQ(counts->list, (std::vector<int>{4, 6}));
  EXPECT_EQ(counts->byName.at("a"), 8);
  EXPECT_EQ(counts->maybe, 10);
  // The root value is looked up as well: 21 becomes 42.
  EXPECT_EQ(json::read<int>("21", with<DoublingConverter>()).value(), 42);
}

TEST(JsonConverter, TheFirstConverterThatHandlesATypeReadsIt) {
  // Two of these handle int. The doubling one stands first, so "7" is read as 7 and doubled to 14,
  // and the refusing one is not reached. The reward's value stays 3, as its own converter reads
  // it.
  const json::ReadSettings settings{{std::make_shared<samples::RewardConverter>(),
                                     std::make_shared<DoublingConverter>(), std::make_shared<RefusingConverter>()}};
  const auto shop = json::read<UserShop>(R"({"coin":"7","inventory":[{"Type":1,"Value":3}]})", settings);
  ASSERT_TRUE(shop) << shop.error().describe();
  EXPECT_EQ(shop->coin, 14);
  EXPECT_EQ(shop->inventory, (std::vector<Reward>{{RewardType::KEY, 3}}));
}

TEST(JsonConverter, ATypeOnlyAConverterKnowsNeedsOne) {
  const char* text = R"({"inventory":[{"Type":0,"Value":150}]})";
  // With default settings the list itself is readable; the read fails at its first element.
  const auto without = json::read<UserShop>(text);
  ASSERT_FALSE(without);
  EXPECT_EQ(without.error().describe(), "inventory[0]: no converter reads samples::Reward");

  const auto shop = json::read<UserShop>(text, samples::rewardSettings());
  ASSERT_TRUE(shop) << shop.error().describe();
  EXPECT_EQ(shop->inventory, (std::vector<Reward>{{RewardType::COIN, 150}}));
  // The middle entry is dropped because its outer keys are in lower case. Inside the cosmetic's
  // value, case does not matter, and numbers may come as strings.
  const auto rewards = json::read<std::vector<Reward>>(
      R"([{"Type":3,"Value":{"type":"Mouth","RARITY":"epic","Index":"2"}},{"type":0,"value":5},{"Type":"1","Value":"7"}])",
      samples::rewardSettings());
  ASSERT_TRUE(rewards) << rewards.error().describe();
  EXPECT_EQ(*rewards,
            (std::vector<Reward>{{RewardType::COSMETIC, 0, CosmeticItem{CosmeticType::Mouth, CosmeticRarity::EPIC, 2}},
                                 {RewardType::KEY, 7}}));
}

TEST(JsonConverter, ErrorsInsideAConverterNameTheirPath) {
  // The first entry is good, so the index in the path shows that the position in the array is
  // kept.
  const auto shop = json::read<UserShop>(R"({"ownedCosmetics":[{"Type":0,"Value":1},{"Type":"x","Value":1}]})",
                                         samples::rewardSettings());
  ASSERT_FALSE(shop);
  EXPECT_EQ(shop.error().describe(), "ownedCosmetics[1].Type: unknown RewardType 'x'");

  // No settings are passed: the member's bound converter does the reading.
  const auto tournament = json::read<Tournament>(R"({"topUsersRewards":[{"Type":3,"Value":[]}]})");
  ASSERT_FALSE(tournament);
  EXPECT_EQ(tournament.error().describe(), "topUsersRewards[0].Value: expected object, got array");
}

struct Prize {
  Reward reward;
  // Starts with one element so that a null that empties the list can be told from a null that is
  // skipped.
  std::vector<Reward> extras{{RewardType::KEY, 1}};
  static constexpr auto jsonMembers =
      json::members(json::member("reward", &Prize::reward, json::convertWith<samples::RewardConverter>),
                    json::member("extras", &Prize::extras, json::convertWith<samples::RewardConverter>));
};

TEST(JsonConverter, AConverterSeesNullUnlessNullsAreIgnored) {
  const char* text = R"({"reward":null,"extras":null})";
  // The null is handed to the converter, which needs an object and fails.
  const auto failed = json::read<Prize>(text);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().describe(), "reward: expected a reward object");

  // A missing "reward" is no error, and the null replaces the default extras with an empty list.
  const auto lenient = json::read<Prize>(R"({"extras":null})");
  ASSERT_TRUE(lenient);
  EXPECT_TRUE(lenient->extras.empty());

  // Ignored nulls act like missing members, so both keep their defaults.
  const auto ignored = json::read<Prize>(text, json::ReadSettings{.ignoreNulls = true});
  ASSERT_TRUE(ignored);
  EXPECT_EQ(ignored->reward, Reward{});
  EXPECT_EQ(ignored->extras, (std::vector<Reward>{{RewardType::KEY, 1}}));
}

TEST(JsonConverter, BoundConvertersWriteTheirMembers) {
  // A coin reward writes its number as "Value", while a cosmetic one writes an object there.
  const Tournament tournament{.id = 3,
                              .topUsersRewards = {{RewardType::COIN, 150}, {RewardType::COSMETIC, 0, CosmeticItem{}}}};
  EXPECT_EQ(json::toTree(tournament)["topUsersRewards"].dump(),
            R"([{"Type":0,"Value":150},{"Type":3,"Value":{"Type":0,"Rarity":0,"Index":0}}])");
}

struct Unwritable {
  std::vector<CosmeticItem> items;
  static constexpr auto jsonMembers =
      json::members(json::member("items", &Unwritable::items, json::convertWith<RefusingConverter>));
};

TEST(JsonConverter, AConverterThatCannotWriteSaysSoWithThePath) {
  try {
    (void)json::write(std::vector<Unwritable>(2));
    FAIL() << "expected a WriteError";
  } catch (const json::WriteError& error) {
    EXPECT_EQ(error.path(), "[0].items");
    EXPECT_THAT(error.what(), testing::HasSubstr("RefusingConverter cannot write std::vector<samples::CosmeticItem"));
  }
}

}  // namespace
