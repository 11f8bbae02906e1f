#include <gtest/gtest.h>

#include <string>

#include "json/Json.h"
#include "json/Text.h"
#include "json/Tree.h"

namespace {


// An object with `count` members "k0".."k<count-1>", then `tail` appended
// inside the braces; large counts take the builder's hashed path.
std::string objectText(int count, const std::string& tail = "") {
  std::string text = "{";
  for (int i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  return text + tail + "}";
}

TEST(JsonParse, ARepeatedKeyTakesTheLastValueInItsFirstPlaceUnlessRefused) {
  const json::ParseOptions refuse{.rejectRepeatedKeys = true};
  for (const int count : {2, 40}) {
    SCOPED_TRACE(count);
    const std::string text = objectText(count, ",\"k1\":[\"again\"]");
    const auto kept = json::parse(text);
    ASSERT_TRUE(kept) << kept.error().message;
    EXPECT_EQ(kept->size(), static_cast<std::size_t>(count));
    EXPECT_EQ(std::next(kept->begin()).key(), "k1");
    EXPECT_EQ(kept->at("k1"), json::Tree::array({"again"}));

    json::ParseFailure failure = json::ParseFailure::None;
    const auto refused = json::parse(text, refuse, &failure);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "repeated member \"k1\"");
    EXPECT_EQ(failure, json::ParseFailure::RepeatedKey);

    const auto unique = json::parse(objectText(count), refuse, &failure);
    ASSERT_TRUE(unique);
    EXPECT_EQ(failure, json::ParseFailure::None);
    EXPECT_EQ(json::dump(*unique), objectText(count));
  }
  // The same name in different objects is no repeat.
  EXPECT_TRUE(json::parse(R"({"a":{"a":1},"b":[{"a":2},{"a":3}]})", refuse));
}

TEST(JsonParse, SaysWhyItFailed) {
  const struct {
    const char* name;
    std::string text;
    json::ParseOptions options;
    json::ParseFailure failure;
  } cases[] = {
      {"truncated", R"({"a":)", {}, json::ParseFailure::Malformed},
      {"invalid UTF-8", "[\"\xc3\x28\"]", {}, json::ParseFailure::Malformed},
      {"trailing text", "[] x", {}, json::ParseFailure::Malformed},
      {"at the limit", std::string(3, '[') + std::string(3, ']'), {.depthLimit = 3}, json::ParseFailure::None},
      {"beyond the limit", std::string(4, '['), {.depthLimit = 3}, json::ParseFailure::TooDeep},
      {"a limit above the layer's", std::string(json::maxDepth + 1, '['), {.depthLimit = 1000},
       json::ParseFailure::TooDeep},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json::ParseFailure failure = json::ParseFailure::RepeatedKey;
    const auto result = json::parse(c.text, c.options, &failure);
    EXPECT_EQ(failure, c.failure);
    EXPECT_EQ(result.ok(), c.failure == json::ParseFailure::None);
  }
  EXPECT_EQ(json::parse(std::string(4, '['), {.depthLimit = 3}).error().message, "nesting deeper than 3 levels");
}

TEST(JsonParse, ALoneSurrogateEscapeIsReadAsTheReplacementCharacter) {
  const std::string replacement = "\xef\xbf\xbd";
  const struct {
    const char* name;
    std::string text;
    std::string expected;
  } cases[] = {
      {"high surrogate at the end", R"(["ab\ud83d"])", "ab" + replacement},
      {"high surrogate before text", R"(["\uD83Dx"])", replacement + "x"},
      {"low surrogate alone", R"(["\udE00!"])", replacement + "!"},
      {"two high surrogates", R"(["\ud83d\ud83d\ude00"])", replacement + "\xf0\x9f\x98\x80"},
      {"a pair stays a pair", R"(["\ud83d\ude00"])", "\xf0\x9f\x98\x80"},
      {"an escaped backslash is no escape", R"(["\\ud83d"])", "\\ud83d"},
      {"after other escapes", R"(["\"\n\ud83d"])", "\"\n" + replacement},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto tree = json::parse(c.text);
    ASSERT_TRUE(tree) << tree.error().message;
    EXPECT_EQ((*tree)[0], c.expected);
  }
  // In a member name too, and whatever else the text holds is read as usual.
  const auto object = json::parse(R"({"n\udc00":[1,{"k":"\ud800"}]})");
  ASSERT_TRUE(object) << object.error().message;
  EXPECT_EQ(json::dump(*object), "{\"n" + replacement + "\":[1,{\"k\":\"" + replacement + "\"}]}");
  // A broken escape is still malformed.
  EXPECT_FALSE(json::parse(R"(["\ud83"])"));
}

// Every text the strict library parser takes is read to the same tree (the
// same dump and the same kinds of numbers), and every text it refuses is
// refused.
TEST(JsonParse, ReadsExactlyWhatTheStrictLibraryParserReads) {
  const std::string texts[] = {
      // values and nesting
      "null", "true", "false", "0", "\"\"", "{}", "[]", " \t\r\n[ 1 , {\"a\" : [ ] } ] \n",
      R"({"a":{"b":[1,[2,[3,{}]]],"c":null},"d":[true,false]})", "\xEF\xBB\xBF{\"bom\":1}",
      // numbers
      "-0", "12", "-12", "9223372036854775807", "-9223372036854775808", "9223372036854775808",
      "18446744073709551615", "18446744073709551616", "-9223372036854775809", "1.5", "-0.0", "1e3", "1E+3",
      "2.5e-3", "1e-400", "123456789012345678901234567890", "0.1", "[1.7976931348623157e308]",
      // strings
      R"("\"\\\/\b\f\n\r\t")", R"("\u0041\u00e9\u0627\u20ac\ud83d\ude00")", R"("\u0000x")", "\"سلام\"",
      "\"\xF0\x9F\x98\x80\"", "\"\x7F\"", R"({"\u006b":"v"})",
      // malformed, and the NUL byte that ends a text
      "", " ", "nul", "tru", "falsey", "[1,]", "{\"a\":1,}", "{,}", "[,1]", "{\"a\"}", "{\"a\":}", "{1:2}",
      "[1 2]", "01", "-", "1.", ".5", "1e", "1e+", "+1", "0x10", "1e400", "-1e400", "NaN", "Infinity",
      "\"abc", "\"a\nb\"", R"("\x")", R"("\u12")", R"("\uZZZZ")", "\"\xC3\x28\"", "\"\xC0\xAF\"",
      "\"\xE0\x80\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xF8\x88\x80\x80\x80\"",
      "\"\xE2\x82\"", "\xEF\xBB{}", "[] x", "[]]", "{}}", std::string("[1]\0", 4), std::string("[1] \0 x", 7),
      std::string("[1\0]", 4), std::string("\0", 1), std::string("\"a\0b\"", 5),
      "[\"unclosed\"", "{\"a\":1", "[[[", "/* c */ 1",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(testing::PrintToString(text));
    const bool accepted = nlohmann::ordered_json::accept(text);
    const auto ours = json::parse(text);
    ASSERT_EQ(ours.ok(), accepted) << (ours ? std::string("accepted") : ours.error().message);
    if (!accepted) continue;
    const auto theirs = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(json::dump(*ours), json::dump(theirs));
    EXPECT_EQ(*ours, theirs);
    EXPECT_EQ(ours->type(), theirs.type());
  }
}

}  // namespace

namespace excerpts {

bool validUtf8(const std::string& text) {
  try {
    (void)json::Tree(text).dump();  // the strict writer refuses invalid UTF-8
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TEST(JsonText, DumpToAppendsWhatDumpWrites) {
  // Invalid UTF-8 in a string is replaced, not thrown, in both.
  json::Tree tree = json::Tree::array({"BenchEcho", "سلام", 7, json::Tree::object({{"k", "a\xFF"}})});
  std::string out = "421";
  json::dumpTo(out, tree);
  EXPECT_EQ(out, "421" + json::dump(tree));
  EXPECT_NE(out.find("\xEF\xBF\xBD"), std::string::npos) << out;
}

TEST(JsonText, ExcerptsCutOnACharacterBoundary) {
  const std::string salam = "سلام";           // four letters of two bytes each
  const std::string mixed = "a\xF0\x9F\x98\x80" "b";  // an emoji of four bytes
  const struct {
    std::string text;
    std::size_t maxBytes;
    std::string expected;
  } cases[] = {
      {salam, 8, salam},
      {salam, 3, "\xD8\xB3"},  // not inside the second letter
      {salam, 4, "\xD8\xB3\xD9\x84"},
      {salam, 1, ""},
      {mixed, 4, "a"},
      {mixed, 5, "a\xF0\x9F\x98\x80"},
      {"\x80\x80\x80\x80\x80", 2, "\x80\x80"},  // not UTF-8: cut where asked
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " / " + std::to_string(c.maxBytes));
    EXPECT_EQ(json::utf8Prefix(c.text, c.maxBytes), c.expected);
  }
  // A log excerpt says how long the whole text was, and only when it was cut.
  EXPECT_EQ(json::utf8Excerpt(salam, 8), salam);
  EXPECT_EQ(json::utf8Excerpt(salam, 3), "\xD8\xB3... (8 bytes)");
  // A mismatch message shows an excerpt of the value that is still UTF-8.
  std::string persian;
  for (int i = 0; i < 30; ++i) persian += salam;
  const auto read = json::read<int>("\"xy" + persian + "\"");
  ASSERT_FALSE(read);
  const std::string& message = read.error().message;
  EXPECT_EQ(message.substr(message.size() - 3), "...") << message;
  EXPECT_TRUE(validUtf8(message)) << message;
}

}  // namespace excerpts
