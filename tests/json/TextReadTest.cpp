// Reading straight from the text must give what reading through the tree
// gives, and must give up wherever the tree path refuses the text or needs
// to see the whole of it.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"
#include "tests/json/SampleRecords.h"

namespace {

using namespace std::string_literals;
using samples::CosmeticItem;
using samples::GameMode;
using samples::InGameUser;

// A member of every kind the reading rules know.
struct Everything {
  int number = 0;
  double real = 0;
  bool flag = false;
  std::string text;
  GameMode mode = GameMode::PVP_TURN_BASE;
  json::TimePoint when{};
  std::optional<int> maybe;
  std::optional<CosmeticItem> item;
  std::vector<std::vector<int>> grid;
  std::map<std::string, int> counts;
  std::map<GameMode, std::string> byMode;
  std::map<int, bool> byNumber;
  json::Tree tree;
  json::RawJson raw;
  InGameUser user;  // a bound converter, a base record, lists of lists

  // The tests compare values by what json::write prints, so a new field needs an entry here or it
  // drops out of the comparisons unnoticed.
  static constexpr auto jsonMembers = json::members(
      json::member("number", &Everything::number), json::member("real", &Everything::real),
      json::member("flag", &Everything::flag), json::member("text", &Everything::text),
      json::member("mode", &Everything::mode), json::member("when", &Everything::when),
      json::member("maybe", &Everything::maybe), json::member("item", &Everything::item),
      json::member("grid", &Everything::grid), json::member("counts", &Everything::counts),
      json::member("byMode", &Everything::byMode), json::member("byNumber", &Everything::byNumber),
      json::member("tree", &Everything::tree), json::member("raw", &Everything::raw),
      json::member("user", &Everything::user));
};

// The outcome of one text read both ways. Values are kept as written JSON, so one string
// comparison covers every listed member.
struct Read {
  bool straight = false;     // read straight from the text
  // Stays empty when the straight read gave up.
  std::string value;         // what that read, written out
  // The empty string is only a starting value: each branch of readBothWays replaces it with a
  // written value or an error.
  json::Result<std::string> viaTree = std::string();  // what the tree path read, or its error
};

// Reads the text twice, each time into its own copy of `start`, so neither way sees what the other
// changed. It checks nothing itself; the tests compare the two halves of the result.
template <class T>
Read readBothWays(const std::string& text, T start = {}, const json::ReadSettings& settings = {}) {
  Read read;
  T straight = start;
  read.straight = json::detail::readText(text, straight, settings, {});
  if (read.straight) read.value = json::write(straight);
  T viaTree = start;
  // A parse error and a binding error end up in the same field, so a test sees one refusal
  // whichever step made it.
  if (auto tree = json::parse(text); !tree) {
    read.viaTree = tree.error();
  } else if (auto bound = json::fromTreeInto(viaTree, *tree, settings); !bound) {
    read.viaTree = bound.error();
  } else {
    read.viaTree = json::write(viaTree);
  }
  return read;
}

TEST(JsonTextRead, ReadsWhatTheTreeReads) {
  // Among these are a byte order mark, numbers in quotes, member names in another case, whole
  // numbers written as 3.0 or 3e0, and a number read into a string. The s suffix on the fourth
  // text keeps its zero byte and what follows, where a plain literal would end at the zero. The
  // key "a" given twice in `counts` is still read straight, unlike a record's member given twice,
  // which the last test covers.
  const std::vector<std::string> texts = {
      "{}",
      "\xEF\xBB\xBF {} ",
      "\xEF\xBB\xBF{\"number\":1}",
      "{\"number\":7}\0trailing"s,
      R"({"number":"-12","real":"2.5","flag":true,"text":"بازی \"٤\" \u0041\ud83d\ude00","mode":"pvp_difficulty_free"})",
      R"({"NUMBER":3.0,"Real":1e3,"text":12.50,"mode":2,"when":"2024-01-02T03:04:05.5Z"})",
      R"({"text":true,"maybe":null,"item":null,"grid":null,"counts":null,"raw":null,"tree":null})",
      R"({"maybe":"5","item":{"type":"Body","RARITY":2,"index":"8","unknown":[{"a":[]}]}})",
      R"({"grid":[[],[1,"2"],[3e0]],"counts":{"a":1,"b":"2","a":3},"byMode":{"1":"x","PVP_DIFFICULTY_FREE":4}})",
      R"({"byNumber":{"-4":true,"7":false},"tree":{"b":[1,2.5,"ب"],"a":null,"b":0},"raw":{ "z" : [true, "\u0000"] }})",
      R"({"unknown":{"deep":[[[{"x":"\u00e9","y":[null,false,-0.0,1E-400]}]]]},"number":4,"other":"","u":{}})",
      R"({"user":{"userId":"me","COIN":"20","tutorial":[true,false],"lastSeen":null,"health":2,
          "cosmetic":[{"Type":3,"Value":{"Type":"Eye","Rarity":1,"Index":4}},{"x":1}],
          "submittedWords":[["ا","ب"],[]]}})",
      R"({"number":-0,"real":18446744073709551616,"mode":"3","text":-9223372036854775809})",
      R"({"number":-2147483648,"flag":false,"maybe":2147483647})",
      // Letters of one to four bytes, and a string of over eight of each.
      "{\"text\":\"a\xD8\xA7\xE2\x80\x8C\xF0\x9F\x98\x80\",\"unknown\":\"\xDB\x8C\xDB\x8C\xDB\x8C\xDB\x8C\xDB\x8C\"}",
  };
  for (const auto& text : texts) {
    const Read read = readBothWays<Everything>(text);
    // Asserted first, because the comparisons below dereference viaTree.
    ASSERT_TRUE(read.viaTree) << text << " -> " << read.viaTree.error().describe();
    EXPECT_TRUE(read.straight) << text;
    EXPECT_EQ(read.value, *read.viaTree) << text;
    // And json::read itself, whichever way it went.
    const auto result = json::read<Everything>(text);
    ASSERT_TRUE(result) << text;
    EXPECT_EQ(json::write(*result), *read.viaTree) << text;
  }
}

TEST(JsonTextRead, ReadsIntoAnExistingValueAsTheTreeDoes) {
  // Each field is filled with something the texts replace, extend or leave out, so a reader that
  // clears a value where the other merges into it gives a different result. For example, `item`
  // starts with index 3 and the first text gives only its rarity.
  Everything start;
  start.number = 5;
  start.maybe = 1;
  start.grid = {{9}};
  start.counts = {{"old", 1}};
  start.item = CosmeticItem{};
  start.item->index = 3;
  for (const std::string text : {R"({"grid":[[1]],"counts":{"new":2},"item":{"rarity":1}})",
                                 R"({"maybe":null,"item":{},"number":null})"}) {
    const Read read = readBothWays<Everything>(text, start);
    ASSERT_TRUE(read.viaTree) << text;
    EXPECT_TRUE(read.straight) << text;
    EXPECT_EQ(read.value, *read.viaTree) << text;
  }
  // With nulls ignored, a null member keeps its value.
  json::ReadSettings ignoreNulls;
  ignoreNulls.ignoreNulls = true;
  // The null inside `grid` is an element, not a member, so it goes through the list's rule. The
  // check is that both ways agree, not which value results.
  const Read kept = readBothWays<Everything>(R"({"maybe":null,"number":null,"grid":[null]})", start, ignoreNulls);
  EXPECT_TRUE(kept.straight);
  EXPECT_EQ(kept.value, *kept.viaTree);
}

TEST(JsonTextRead, GivesUpWhereTheTreeRefusesOrMustSeeTheWholeText) {
  // A text the straight read must give up on, whatever the tree path then makes of it.
  struct Case {
    std::string text;
    bool treeReads;  // whether the tree path reads it (then json::read gives its value)
  };
  // The brackets balance, so only the depth of 200 can make the parser refuse these texts.
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  // The byte escapes are each invalid UTF-8 in their own way: C3 28 lacks a continuation byte, D8
  // is cut short by the closing quote, C0 80 is an overlong zero, ED A0 80 encodes the surrogate
  // U+D800, and F4 90 80 80 is U+110000, one past the last code point. 2147483648 and -2147483649
  // lie one outside a 32-bit int. 1e400 is too large for a double and is refused even under an
  // unknown member, while 1E-400 in the first test is accepted.
  const std::vector<Case> cases = {
      // Refused by the rules or the parser.
      {R"({"number":"x"})", false},
      {R"({"number":1.5})", false},
      {R"({"mode":99})", false},
      {R"({"when":"yesterday"})", false},
      {R"({"text":{}})", false},
      {R"({"grid":{}})", false},
      {R"({"item":[]})", false},
      {R"({"counts":{"a":[]}})", false},
      {R"({"byNumber":{"x":true}})", false},
      {R"([])", false},
      {R"({"number":1} x)", false},
      {R"({"number":1,})", false},
      {R"({"number":01})", false},
      {"{\"unknown\":\"\xC3\x28\"}", false},
      {"{\"text\":\"\xD8\"}", false},
      {"{\"text\":\"\xC0\x80\"}", false},
      {"{\"text\":\"\xED\xA0\x80\"}", false},
      {"{\"text\":\"\xF4\x90\x80\x80\"}", false},
      {"{\"text\":\"tab\there\"}", false},
      {R"({"number":2147483648})", false},
      {R"({"number":-2147483649})", false},
      {R"({"flag":1})", false},
      {R"({"unknown":[1,2})", false},
      {R"({"unknown":nul})", false},
      {R"({"unknown":1e400})", false},
      {R"({"unknown":)" + deep + "}", false},
      {R"({"tree":)" + deep + "}", false},
      {R"({"user":{"cosmetic":{}}})", false},
      {"", false},
      // Read by the tree path, which sees the whole text.
      {R"({"number":1,"NUMBER":2})", true},
      {R"({"item":{"index":1},"item":{"rarity":2}})", true},
      {R"({"text":"half \ud83d of it"})", true},
      {R"({"unknown":"\udc00"})", true},
  };
  for (const auto& [text, treeReads] : cases) {
    const Read read = readBothWays<Everything>(text);
    // Holds for the last group too: the tree path reads those texts, but the straight read must
    // still decline them.
    EXPECT_FALSE(read.straight) << text;
    EXPECT_EQ(read.viaTree.ok(), treeReads) << text;
    const auto result = json::read<Everything>(text);
    // Asserted because the branches below take the value or the error from both results.
    ASSERT_EQ(result.ok(), read.viaTree.ok()) << text;
    if (result) {
      EXPECT_EQ(json::write(*result), *read.viaTree) << text;
    } else {
      // The same description means a caller of json::read cannot tell from the error that a
      // straight read was tried first.
      EXPECT_EQ(result.error().describe(), read.viaTree.error().describe()) << text;
    }
  }
}

}  // namespace
