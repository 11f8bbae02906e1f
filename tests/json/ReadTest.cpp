/*
 * Checks how JSON text becomes C++ values through json::read and json::readInto, and how an
 * already parsed tree does through json::fromTree. Small records declare their members in
 * constexpr jsonMembers tables, and tables of cases pair a text with the record or error it must
 * give. Successful reads go mostly through readOk, while failing ones look at the error's path and
 * message. Many error texts are compared in full, so rewording a message in the reader means
 * changing the tables here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "json/Json.h"
#include "tests/json/SampleRecords.h"

namespace {

using samples::ChestInformation;
using samples::ChestRarity;
using samples::CoinRange;
using samples::CosmeticItem;
using samples::CosmeticRarity;
using samples::CosmeticType;
using samples::GameMode;
using samples::InGameUser;
using samples::User;

// One member of each scalar kind, for tables of single-member cases.
struct Scalars {
  // The defaults double as expectations: a case sets only the members its text names, and
  // whole-record equality then shows that the others kept these values.
  int i32 = 0;
  std::int64_t i64 = 0;
  std::uint64_t u64 = 0;
  std::uint8_t u8 = 0;
  double f64 = 0;
  float f32 = 0;
  bool flag = false;
  std::string text{};
  // GameMode has no member numbered 0, so a zero-initialized mode would be an undeclared value.
  GameMode mode = GameMode::PVP_TURN_BASE;

  static constexpr auto jsonMembers = json::members(
      json::member("i32", &Scalars::i32), json::member("i64", &Scalars::i64), json::member("u64", &Scalars::u64),
      json::member("u8", &Scalars::u8), json::member("f64", &Scalars::f64), json::member("f32", &Scalars::f32),
      json::member("flag", &Scalars::flag), json::member("text", &Scalars::text), json::member("mode", &Scalars::mode));
  friend bool operator==(const Scalars&, const Scalars&) = default;
};

// Reads text that must be accepted. EXPECT is used because a fatal gtest assertion can only stand
// in a function returning void; after a failure the caller gets T{} and its own checks run on, so
// T must be default constructible.
template <class T>
T readOk(const std::string& text, const json::ReadSettings& settings = {}) {
  auto result = json::read<T>(text, settings);
  EXPECT_TRUE(result) << text << " -> " << result.error().describe();
  return result ? std::move(result).value() : T{};
}

TEST(JsonRead, MatchesMembersInAnyLetterCaseAndIgnoresUnknownOnes) {
  for (const char* text :
       {R"({"userId":"u1","username":"x","avatar":3})", R"({"USERID":"u1","UserName":"x","Avatar":3})",
        R"({"avatar":3,"rank":99,"userid":"u1","extra":{"a":[1,2]},"username":"x"})"}) {
    const User user = readOk<User>(text);
    EXPECT_EQ(user.userId, "u1") << text;
    EXPECT_EQ(user.username, "x") << text;
    EXPECT_EQ(user.avatar, 3) << text;
  }
  EXPECT_EQ(readOk<User>(R"({"coin":1,"COIN":2})").coin, 2);
}

struct CaseTwins {
  int value = 0;
  int Value = 0;
  static constexpr auto jsonMembers =
      json::members(json::member("value", &CaseTwins::value), json::member("Value", &CaseTwins::Value));
};

// The text gives the keys in the opposite order to the declaration, so neither matching by
// position nor taking the first caseless match would put 1 and 2 in the right members.
TEST(JsonRead, PrefersTheExactNameWhenTwoMembersDifferOnlyInCase) {
  const auto twins = readOk<CaseTwins>(R"({"Value":2,"value":1})");
  EXPECT_EQ(twins.value, 1);
  EXPECT_EQ(twins.Value, 2);
}

struct WithDefaults {
  int mode = 1;
  std::string name = "guest";
  std::vector<int> list{7};
  static constexpr auto jsonMembers =
      json::members(json::member("mode", &WithDefaults::mode), json::member("name", &WithDefaults::name),
                    json::member("list", &WithDefaults::list));
};

TEST(JsonRead, MissingMembersKeepTheirDefaults) {
  const auto record = readOk<WithDefaults>(R"({"name":"ali"})");
  EXPECT_EQ(record.mode, 1);
  EXPECT_EQ(record.name, "ali");
  EXPECT_EQ(record.list, std::vector<int>{7});
  EXPECT_EQ(readOk<User>("{}"), User{});
}

// The text puts health, from the derived record, ahead of userId from the base, so keys need not
// follow the order of declaration. The cosmetic list uses the converter bound in User although no
// settings are given.
TEST(JsonRead, ReadsTheMembersOfABaseRecordFirst) {
  const auto user =
      readOk<InGameUser>(R"({"health":2,"userId":"u2","submittedWords":[["س","ل","ا","م"]],"cosmetic":[]})");
  EXPECT_EQ(user.userId, "u2");
  EXPECT_EQ(user.health, 2);
  ASSERT_EQ(user.submittedWords.size(), 1u);
  EXPECT_EQ(user.submittedWords[0], (std::vector<std::string>{"س", "ل", "ا", "م"}));
}

// 9007199254740993 is 2^53 + 1, which a double cannot hold, so that case fails if integers take a
// detour through floating point. 1e3 is accepted for an int because its value is whole, and a text
// member takes a number or boolean as its spelling.
TEST(JsonRead, ScalarsFromNumbersAndFromText) {
  const struct {
    const char* text;
    Scalars expected;
  } cases[] = {
      {R"({"i32":-5,"i64":9007199254740993,"u64":18446744073709551615})",
       {.i32 = -5, .i64 = 9007199254740993, .u64 = std::numeric_limits<std::uint64_t>::max()}},
      {R"({"i32":"123","i64":"-9223372036854775808","u64":"+42","u8":"255"})",
       {.i32 = 123, .i64 = std::numeric_limits<std::int64_t>::min(), .u64 = 42, .u8 = 255}},
      {R"({"i32":2147483647,"i64":-9223372036854775808})",
       {.i32 = 2147483647, .i64 = std::numeric_limits<std::int64_t>::min()}},
      {R"({"i32":1e3,"f64":"1.5","f32":0.25})", {.i32 = 1000, .f64 = 1.5, .f32 = 0.25f}},
      {R"({"f64":7,"flag":true})", {.f64 = 7, .flag = true}},
      {R"({"text":"متن"})", {.text = "متن"}},
      {R"({"text":12.5})", {.text = "12.5"}},
      {R"({"text":false})", {.text = "false"}},
  };
  for (const auto& c : cases) EXPECT_EQ(readOk<Scalars>(c.text), c.expected) << c.text;
}

TEST(JsonRead, EnumerationsFromNumberTextOrNameInAnyCase) {
  const struct {
    const char* value;
    GameMode expected;
  } cases[] = {
      {"4", GameMode::PVP_TURN_BASE_REAL_REWARD},
      {R"("4")", GameMode::PVP_TURN_BASE_REAL_REWARD},
      {R"("PVP_TURN_BASE_KNOCKOUT_CUP")", GameMode::PVP_TURN_BASE_KNOCKOUT_CUP},
      {R"("pvp_difficulty_free")", GameMode::PVP_DIFFICULTY_FREE},
      {R"("third_gameplay_TUTORIAL")", GameMode::Third_GamePlay_Tutorial},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readOk<Scalars>(std::string(R"({"mode":)") + c.value + "}").mode, c.expected) << c.value;
  }
}

// Numbers the server may add later: any number is taken.
enum class Season { Spring = 1, Summer = 2 };
TW_JSON_OPEN_ENUM(Season, Spring, Summer)

struct Calendar {
  GameMode mode = GameMode::PVP_TURN_BASE;
  Season season = Season::Spring;
  std::map<ChestRarity, int> chests;
  static constexpr auto jsonMembers =
      json::members(json::member("mode", &Calendar::mode), json::member("season", &Calendar::season),
                    json::member("chests", &Calendar::chests));
};

// The wording depends on how the number arrives: 99 as a number names no GameMode, while 99 as
// text, or 9 as a map key, is reported as unknown and quoted. For Season both 99 and the text -4
// are read.
TEST(JsonRead, ANumberThatNamesNoMemberIsRefusedUnlessTheEnumerationAcceptsOthers) {
  const struct {
    const char* text;
    const char* error;  // empty: read
  } cases[] = {
      {R"({"mode":8})", ""},
      {R"({"mode":99})", "mode: 99 names no GameMode"},
      {R"({"mode":0})", "mode: 0 names no GameMode"},
      {R"({"mode":"99"})", "mode: unknown GameMode '99'"},
      {R"({"chests":{"9":1}})", "chests.9: unknown ChestRarity '9'"},
      {R"({"season":99})", ""},
      {R"({"season":"-4"})", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto result = json::read<Calendar>(c.text);
    // An accepted text yields an empty string here, so one comparison covers both outcomes and
    // error() is reached only after a failure.
    EXPECT_EQ(result ? "" : result.error().describe(), c.error);
  }
  EXPECT_EQ(readOk<Calendar>(R"({"season":99})").season, static_cast<Season>(99));
}

struct Wallet {
  int coin = 0;
  int avatar = 0;
  CoinRange range;
  static constexpr auto jsonMembers =
      json::members(json::member("coin", &Wallet::coin), json::member("avatar", &Wallet::avatar),
                    json::member("range", &Wallet::range));
};

// Each case is read in two spellings that must agree. In the second, range ends as min 0, max 2:
// the min of 1 from the first object is gone. In the third, the text x is no integer but causes no
// error, because 5 replaces it before coin is read.
TEST(JsonRead, KeysThatDifferOnlyInLetterCaseAreARepeatedKey) {
  const json::ParseOptions refuse{.rejectRepeatedKeys = true};
  const struct {
    const char* repeatedInCase;
    const char* repeatedExactly;
  } cases[] = {
      {R"({"coin":1,"Coin":2})", R"({"coin":1,"coin":2})"},
      // The last object is read whole, not merged with the first.
      {R"({"range":{"min":1},"RANGE":{"max":2}})", R"({"range":{"min":1},"range":{"max":2}})"},
      // The later key moves its member to the end of the reading order.
      {R"({"coin":"x","avatar":3,"COIN":5})", R"({"coin":"x","avatar":3,"coin":5})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.repeatedInCase);
    const Wallet inCase = readOk<Wallet>(c.repeatedInCase);
    const Wallet exactly = readOk<Wallet>(c.repeatedExactly);
    EXPECT_EQ(inCase.coin, exactly.coin);
    EXPECT_EQ(inCase.avatar, exactly.avatar);
    EXPECT_EQ(inCase.range, exactly.range);
    EXPECT_FALSE(json::read<Wallet>(c.repeatedExactly, {}, refuse));
    const auto refused = json::read<Wallet>(c.repeatedInCase, {}, refuse);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("repeated member"), std::string::npos) << refused.error().describe();
    // A refused text must leave the target alone; 7 occurs in none of the texts, so a partial
    // write would show.
    Wallet target;
    target.coin = 7;
    EXPECT_FALSE(json::readInto(target, c.repeatedInCase, {}, refuse));
    EXPECT_EQ(target.coin, 7);
  }
  // Two declared names that differ only in case are two members, no repeat.
  EXPECT_TRUE(json::read<CaseTwins>(R"({"value":1,"Value":2})", {}, refuse));
}

// Path and message are compared separately here. A number is echoed bare and a text in quotes, so
// -1 and "256" look different. The messages name the C++ types behind the members, which ties the
// i64 and u64 rows to platforms where the 64-bit fixed-width types are long and unsigned long.
TEST(JsonRead, MismatchesNameTheMemberPath) {
  const struct {
    const char* text;
    const char* path;
    const char* message;
  } cases[] = {
      {R"({"i32":"abc"})", "i32", R"(expected integer, got string "abc")"},
      {R"({"i32":1.5})", "i32", "expected integer, got number 1.5"},
      {R"({"i32":3000000000})", "i32", "3000000000 out of range for int"},
      {R"({"u8":"256"})", "u8", R"("256" out of range for unsigned char)"},
      {R"({"u64":-1})", "u64", "-1 out of range for unsigned long"},
      {R"({"i64":"9223372036854775808"})", "i64", R"("9223372036854775808" out of range for long)"},
      {R"({"i64":9223372036854775808})", "i64", "9223372036854775808 out of range for long"},
      {R"({"flag":1})", "flag", "expected boolean, got number 1"},
      {R"({"f64":"x"})", "f64", R"(expected number, got string "x")"},
      {R"({"f64":"inf"})", "f64", R"(expected number, got string "inf")"},
      {R"({"f32":1e39})", "f32", "1e+39 out of range for float"},
      {R"({"text":[1]})", "text", "expected text, got array"},
      {R"({"mode":"ARCADE"})", "mode", "unknown GameMode 'ARCADE'"},
      {R"({"mode":{}})", "mode", "expected number or member name, got object"},
      {R"({"mode":1.5})", "mode", "expected integer, got number 1.5"},
  };
  for (const auto& c : cases) {
    const auto result = json::read<Scalars>(c.text);
    ASSERT_FALSE(result) << c.text;
    EXPECT_EQ(result.error(), (json::Error{c.path, c.message})) << c.text;
  }
}

// Members and map keys join the path with a dot, list positions in brackets. The first case gives
// user.cosmetic[2].Type without a Value step, because the cosmetic converter passes only the index
// when it reads an item. With an empty path, as for the bare array at the end, the message stands
// alone.
TEST(JsonRead, ErrorPathsRunThroughRecordsListsAndMaps) {
  const struct {
    const char* text;
    const char* describe;
  } cases[] = {
      {R"({"user":{"cosmetic":[{"Value":{}},{"Value":{}},{"Value":{"Type":"Hat"}}]}})",
       "user.cosmetic[2].Type: unknown CosmeticType 'Hat'"},
      {R"({"user":{"tutorial":[true,"no"]}})", R"(user.tutorial[1]: expected boolean, got string "no")"},
      {R"({"chestInformation":{"coinInChest":{"RARE":{"min":"ten"}}}})",
       R"(chestInformation.coinInChest.RARE.min: expected integer, got string "ten")"},
      {R"({"chestInformation":{"coinInChest":{"SHINY":{}}}})",
       "chestInformation.coinInChest.SHINY: unknown ChestRarity 'SHINY'"},
      {R"({"activeTournaments":{"1":{"startDate":"yesterday"}}})",
       "activeTournaments.1.startDate: invalid date-time 'yesterday'"},
      {R"({"activeTournaments":{"1":{"endDate":5}}})",
       "activeTournaments.1.endDate: expected date-time text, got number 5"},
      {R"({"user":[]})", "user: expected object, got array"},
      {R"({"user":{"tutorial":{}}})", "user.tutorial: expected array, got object"},
      {R"([])", "expected object, got array"},
  };
  for (const auto& c : cases) {
    // The reply holds Reward lists that bind no converter of their own, so the settings have to
    // bring one.
    const auto result = json::read<samples::SignInReply>(c.text, samples::rewardSettings());
    ASSERT_FALSE(result) << c.text;
    EXPECT_EQ(result.error().describe(), c.describe);
  }
}

TEST(JsonRead, MalformedTextIsAnErrorAtTheRoot) {
  // Both texts are balanced, so depth is the only thing that can fail: 129 levels are refused and
  // 128 are accepted.
  const std::string deep = std::string(json::maxDepth + 1, '[') + std::string(json::maxDepth + 1, ']');
  const std::string deepButFine = std::string(json::maxDepth, '[') + std::string(json::maxDepth, ']');
  for (const std::string& text :
       {std::string(), std::string("{"), std::string(R"({"a":1,})"), std::string(R"({"a":1} x)"),
        std::string("{\"text\":\"\xff\"}"), std::string("{\"text\":\"\xd8\"}"), std::string("nul"), deep}) {
    const auto result = json::read<Scalars>(text);
    ASSERT_FALSE(result) << text;
    EXPECT_EQ(result.error().path, "");
    EXPECT_FALSE(result.error().message.empty());
  }
  EXPECT_TRUE(json::read<json::Tree>(deepButFine));
  EXPECT_EQ(json::read<json::Tree>(deep).error().message, "nesting deeper than 128 levels");
  // Brackets inside strings do not count.
  EXPECT_TRUE(json::read<json::Tree>("[\"" + std::string(500, '[') + "\\\"\"]"));
}

// The same digit can mean different members in different key types: "3" is LEGENDARY in the inner
// cosmetic map, but would be MYTHIC as a chest key. The legendary range gives no max, so that
// stays at its default of 0.
TEST(JsonRead, MapsWithEnumerationKeysByNameOrNumber) {
  const auto info = readOk<ChestInformation>(
      R"({"coinInChest":{"common":{"min":1,"max":2},"1":{"min":3,"max":4},"Legendary":{"min":5}},
          "cosmeticNumberInChest":{"MYTHIC":{"EPIC":2,"3":1}}})");
  const std::map<ChestRarity, CoinRange> coins{
      {ChestRarity::COMMON, {1, 2}}, {ChestRarity::RARE, {3, 4}}, {ChestRarity::LEGENDARY, {5, 0}}};
  EXPECT_EQ(info.coinInChest, coins);
  const std::map<CosmeticRarity, int> mythic{{CosmeticRarity::EPIC, 2}, {CosmeticRarity::LEGENDARY, 1}};
  EXPECT_EQ(info.cosmeticNumberInChest.at(ChestRarity::MYTHIC), mythic);
}

// The value "2" stays text because the mapped type is a string, while integer keys are parsed,
// sign included. A key that is no integer is an error whose path is the key itself.
TEST(JsonRead, MapsWithTextAndIntegerKeys) {
  using Texts = std::unordered_map<std::string, std::string>;
  EXPECT_EQ(readOk<Texts>(R"({"سلام":"درود","b":"2"})"), (Texts{{"سلام", "درود"}, {"b", "2"}}));
  using Flags = std::map<int, bool>;
  EXPECT_EQ(readOk<Flags>(R"({"-1":true,"20":false})"), (Flags{{-1, true}, {20, false}}));
  EXPECT_EQ(json::read<Flags>(R"({"x":true})").error().describe(), "x: expected integer key, got 'x'");
}

struct Nullable {
  int count = 5;
  std::string name = "n";
  std::optional<int> level = 3;
  std::vector<int> list{1};
  CoinRange range{1, 2};
  static constexpr auto jsonMembers =
      json::members(json::member("count", &Nullable::count), json::member("name", &Nullable::name),
                    json::member("level", &Nullable::level), json::member("list", &Nullable::list),
                    json::member("range", &Nullable::range));
};

// By default null gives the empty value of the type, not the record's own default: count goes from
// 5 to 0. A missing member would have kept its 5, which is also what ignoreNulls does for a null.
TEST(JsonRead, NullResetsAMemberUnlessNullsAreIgnored) {
  const char* text = R"({"count":null,"name":null,"level":null,"list":null,"range":null})";
  const auto reset = readOk<Nullable>(text);
  EXPECT_EQ(reset.count, 0);
  EXPECT_EQ(reset.name, "");
  EXPECT_EQ(reset.level, std::nullopt);
  EXPECT_TRUE(reset.list.empty());
  EXPECT_EQ(reset.range, CoinRange{});

  const auto kept = readOk<Nullable>(text, json::ReadSettings{.ignoreNulls = true});
  EXPECT_EQ(kept.count, 5);
  EXPECT_EQ(kept.name, "n");
  EXPECT_EQ(kept.level, 3);
  EXPECT_EQ(kept.list, std::vector<int>{1});
  EXPECT_EQ(kept.range, (CoinRange{1, 2}));

  EXPECT_EQ(readOk<std::vector<std::optional<int>>>("[1,null]"), (std::vector<std::optional<int>>{1, std::nullopt}));
}

struct Holder {
  std::string kind;
  json::Tree payload;
  json::RawJson raw;
  static constexpr auto jsonMembers =
      json::members(json::member("kind", &Holder::kind), json::member("payload", &Holder::payload),
                    json::member("raw", &Holder::raw));
};

TEST(JsonRead, KeepsAValueAsATreeOrAsItsText) {
  const auto holder = readOk<Holder>(
      R"({"kind":"k","payload":{"b":[1, 2.5, "ب"],"a":null},"raw":{ "z" : 1, "a" : [true, "\u0041\u0000"] }})");
  EXPECT_EQ(holder.payload.dump(), R"({"b":[1,2.5,"ب"],"a":null})");
  EXPECT_EQ(holder.raw.text, R"({"z":1,"a":[true,"A\u0000"]})");
  EXPECT_EQ(readOk<Holder>(R"({"raw":"text"})").raw.text, R"("text")");
  EXPECT_EQ(readOk<Holder>(R"({"raw":null})").raw.text, "");
  EXPECT_EQ(readOk<json::RawJson>(" [1, {}] ").text, "[1,{}]");
  // A repeated key keeps its first place and takes the last value.
  EXPECT_EQ(readOk<json::Tree>(R"({"a":1,"b":2,"a":3})").dump(), R"({"a":3,"b":2})");
}

// userId is absent from the text and survives, COIN is matched caselessly and converted from text,
// and the one-element tutorial is replaced by the two new elements, not extended.
TEST(JsonRead, ReadIntoFillsAnExistingRecordOnlyWhenTheWholeReadSucceeds) {
  User user;
  user.userId = "kept";
  user.coin = 10;
  user.tutorial = {true};
  ASSERT_TRUE(json::readInto(user, R"({"COIN":"20","tutorial":[false,false]})"));
  EXPECT_EQ(user.userId, "kept");
  EXPECT_EQ(user.coin, 20);
  EXPECT_EQ(user.tutorial, (std::vector<bool>{false, false}));

  // coin is valid and comes before the bad avatar, so a reader that wrote straight into the record
  // would leave 30 behind. The copy taken here shows that neither a mismatch nor malformed text
  // changes anything.
  const User before = user;
  const auto failed = json::readInto(user, R"({"coin":30,"avatar":"x"})");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().path, "avatar");
  EXPECT_EQ(user, before);
  EXPECT_FALSE(json::readInto(user, "{"));
  EXPECT_EQ(user, before);
}

// Matching and conversion work on a tree as on text: type finds Type, and "8" becomes 8.
// fromTreeInto keeps what the tree does not name, so min stays 1 while MAX sets max to 9.
TEST(JsonRead, FromTreeReadsAnAlreadyParsedValue) {
  const auto tree = json::read<json::Tree>(R"({"items":[{"type":"Body","rarity":2,"index":"8"}]})");
  ASSERT_TRUE(tree);
  const auto items = json::fromTree<std::vector<CosmeticItem>>((*tree)["items"]);
  ASSERT_TRUE(items);
  EXPECT_EQ(*items, (std::vector<CosmeticItem>{{CosmeticType::Body, CosmeticRarity::EPIC, 8}}));
  CoinRange range{1, 1};
  EXPECT_TRUE(json::fromTreeInto(range, json::Tree{{"MAX", 9}}));
  EXPECT_EQ(range, (CoinRange{1, 9}));
}

TEST(JsonRead, ValueOfAFailedResultThrowsForTheCallerToSee) {
  const auto result = json::read<int>("\"x\"");
  EXPECT_THROW((void)result.value(), json::BadResultAccess);
}

struct Outer {
  enum class Kind { First = 10, Second = 20 };
};
TW_JSON_ENUM(Outer::Kind, First, Second)

TEST(JsonEnum, NamesAndNumbers) {
  EXPECT_EQ(json::enumName(GameMode::PVP_DIFFICULTY_FREE), "PVP_DIFFICULTY_FREE");
  EXPECT_EQ(json::enumName(static_cast<GameMode>(0)), std::nullopt);
  EXPECT_TRUE(json::isDeclared(GameMode::DISABLED));
  EXPECT_FALSE(json::isDeclared(static_cast<GameMode>(9)));
  EXPECT_EQ(json::enumFromText<CosmeticType>("keycap"), CosmeticType::KeyCap);
  EXPECT_EQ(json::enumFromText<CosmeticType>("-1"), std::nullopt);  // names no member
  EXPECT_EQ(json::enumFromText<CosmeticType>("Key Cap"), std::nullopt);
  EXPECT_EQ(json::enumFromText<samples::RewardType>("300"), std::nullopt);  // beyond its 8-bit range
  EXPECT_EQ(json::enumFromText<Outer::Kind>("second"), Outer::Kind::Second);
  EXPECT_EQ(json::read<Outer::Kind>(R"("third")").error().message, "unknown Outer::Kind 'third'");
  // Checked while compiling, so a change to the enumeration's list stops the build. Position 3
  // follows the order of the list: Third_GamePlay_Tutorial stands fourth there although its number
  // is 5.
  static_assert(json::enumTable<GameMode>.names.size() == 8);
  static_assert(json::enumTable<GameMode>.names[3] == "Third_GamePlay_Tutorial");
}

}  // namespace
