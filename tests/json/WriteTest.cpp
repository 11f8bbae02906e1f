/*
 * Pins down the exact text json::write gives for numbers, times, maps, strings and raw JSON, and
 * checks that reading it returns the same value. Mixed carries the defaults that the first test
 * spells out as text and the second partly replaces before a round trip. The last two tests cover
 * bad input: invalid UTF-8 in a string is replaced, while raw text that is not JSON throws.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"
#include "tests/json/SampleRecords.h"

namespace {

using namespace std::chrono;
using samples::ChestRarity;
using samples::CoinRange;
using samples::GameMode;

struct Mixed {
  std::string zeta = "z";
  int alpha = -1;
  std::optional<GameMode> mode;
  // The two 64-bit limits need all their digits, which a detour through double would lose.
  std::uint64_t big = std::numeric_limits<std::uint64_t>::max();
  std::int64_t small = std::numeric_limits<std::int64_t>::min();
  // Must be written as 0.1. Widened to double first, it would print as 0.10000000149011612.
  float ratio = 0.1f;
  double precise = 0.1;
  bool on = true;
  // Written as 10:00:00.25Z: the fraction drops its trailing zero.
  json::TimePoint at{sys_days{2024y / 5 / 1} + 10h + 250ms};
  // Listed out of order on purpose. The map sorts by key, so COMMON is written first, as "0", and
  // MYTHIC after it, as "3".
  std::map<ChestRarity, CoinRange> ranges{{ChestRarity::MYTHIC, {1, 2}}, {ChestRarity::COMMON, {0, 0}}};
  std::vector<std::optional<int>> list{1, std::nullopt};
  // The spaces are there to be dropped: the writer puts out {"k":[1,2]}.
  json::RawJson raw{R"({"k": [1, 2]})"};
  json::RawJson none;
  // A tree keeps its own order, so "b" stays before "a", unlike the keys of a std::map.
  json::Tree tree{{"b", 1}, {"a", 2}};

  static constexpr auto jsonMembers = json::members(
      json::member("zeta", &Mixed::zeta), json::member("alpha", &Mixed::alpha), json::member("Mode", &Mixed::mode),
      json::member("big", &Mixed::big), json::member("small", &Mixed::small), json::member("ratio", &Mixed::ratio),
      json::member("precise", &Mixed::precise), json::member("on", &Mixed::on), json::member("at", &Mixed::at),
      json::member("ranges", &Mixed::ranges), json::member("list", &Mixed::list), json::member("raw", &Mixed::raw),
      json::member("none", &Mixed::none), json::member("tree", &Mixed::tree));
  friend bool operator==(const Mixed&, const Mixed&) = default;
};

TEST(JsonWrite, CompactWithMembersInDeclarationOrder) {
  EXPECT_EQ(json::write(Mixed{}),
            R"({"zeta":"z","alpha":-1,"Mode":null,"big":18446744073709551615,"small":-9223372036854775808,)"
            R"("ratio":0.1,"precise":0.1,"on":true,"at":"2024-05-01T10:00:00.25Z",)"
            R"("ranges":{"0":{"min":0,"max":0},"3":{"min":1,"max":2}},"list":[1,null],"raw":{"k":[1,2]},)"
            R"("none":null,"tree":{"b":1,"a":2}})");
  Mixed withMode;
  withMode.mode = GameMode::PVP_DIFFICULTY_FREE;
  EXPECT_EQ(json::toTree(withMode)["Mode"], json::Tree(7));
}

TEST(JsonWrite, RoundTripsThroughText) {
  Mixed mixed;
  mixed.mode = GameMode::DISABLED;
  mixed.zeta = "نام \"کاربر\"\n";
  // Neither 3.3f nor a third is exact in binary, so the writer must give enough digits to get the
  // same bits back.
  mixed.ratio = 3.3f;
  mixed.precise = 1.0 / 3.0;
  mixed.list = {};
  // An empty raw is written as null and must come back empty.
  mixed.raw = {};
  const auto back = json::read<Mixed>(json::write(mixed));
  ASSERT_TRUE(back) << back.error().describe();
  EXPECT_EQ(*back, mixed);
}

TEST(JsonWrite, EscapesControlCharactersAndKeepsUtf8) {
  // The explicit lengths keep the zero byte in "a\0b", where a plain literal would end. The byte
  // 7F and the slash are expected unescaped.
  const struct {
    std::string text;
    std::string written;
  } cases[] = {
      {"سلام دنیا", "\"سلام دنیا\""},
      {"\u200c‌نیم‌فاصله", "\"\u200c‌نیم‌فاصله\""},
      {"quote \" backslash \\ slash /", R"("quote \" backslash \\ slash /")"},
      {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
      {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
      {std::string("a\0b", 3), R"("a\u0000b")"},
      {"😀", "\"😀\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(json::write(c.text), c.written);
    EXPECT_EQ(json::read<std::string>(c.written).value(), c.text);
  }
}

TEST(JsonWrite, ReplacesInvalidUtf8InsteadOfFailing) {
  for (const std::string& text :
       {std::string("\xff"), std::string("ab\xd8"), std::string("\xc3\x28"), std::string("\xed\xa0\x80")}) {
    const std::string written = json::write(text);
    const auto back = json::read<std::string>(written);
    ASSERT_TRUE(back) << written;
    // EF BF BD is U+FFFD, the replacement character. Only its presence is checked, not how many
    // stand in for a bad sequence.
    EXPECT_NE(back->find("\xef\xbf\xbd"), std::string::npos) << written;
  }
}

TEST(JsonWrite, ARawJsonThatHoldsNoJsonIsAWriteError) {
  try {
    (void)json::write(std::map<std::string, json::RawJson>{{"payload", {"{oops"}}});
    FAIL() << "expected a WriteError";
  } catch (const json::WriteError& error) {
    // The path leads to the bad value, here the map key that holds it.
    EXPECT_EQ(error.path(), "payload");
  }
}

}  // namespace
