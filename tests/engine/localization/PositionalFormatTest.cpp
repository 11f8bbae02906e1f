/*
 * Pins down the placeholder syntax of formatPositional with a table of patterns. The result
 * carries the text and a problem string that is empty for a well-formed pattern; a faulty pattern
 * still yields usable text, with the offending part copied through.
 */
#include "engine/localization/PositionalFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(PositionalFormatTest, FillsPlaceholders) {
  struct Case {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
    bool wellFormed;
  };
  // Eleven arguments make index 10 valid, so {10}{0} gives "k" then "a". Reading a single digit
  // would not.
  const std::vector<FormatArg> eleven = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
  // Doubled braces stand for one literal brace, so {{{0}}} reads as {{, {0}, }} and gives {7}. An
  // index is plain ASCII digits without spaces or a format suffix. {0000001} is refused although
  // argument 1 exists. In {0}} the placeholder is filled and the single brace left over is
  // reported.
  const Case cases[] = {
      {"{0} سکه", {12}, "12 سکه", true},
      {"سلام {0}، امتیاز تو {1} است", {"علی", 250}, "سلام علی، امتیاز تو 250 است", true},
      {"{0} و باز {0}", {"سارا"}, "سارا و باز سارا", true},
      {"{1} {0}", {"a", "b"}, "b a", true},
      {"{10}{0}", eleven, "ka", true},
      {"بدون جای خالی", {1, 2}, "بدون جای خالی", true},
      {"", {}, "", true},
      {"{{0}} = {0}", {5}, "{0} = 5", true},
      {"{{{0}}}", {7}, "{7}", true},
      {"}}{{", {}, "}{", true},
      // Not fatal: copied as written, reported.
      {"{0} از {2}", {"یک"}, "یک از {2}", false},
      {"{0}", {}, "{0}", false},
      {"a}b", {}, "a}b", false},
      {"{0", {1}, "{0", false},
      {"{نام} {0}", {1}, "{نام} 1", false},
      {"{0:N0}", {5}, "{0:N0}", false},
      {"{ 0}", {5}, "{ 0}", false},
      {"{۰}", {5}, "{۰}", false},
      {"{0000001}", {"x", "y"}, "{0000001}", false},
      {"{0}}", {3}, "3}", false},
  };
  for (const Case& c : cases) {
    const FormattedText out = formatPositional(c.pattern, c.args);
    EXPECT_EQ(out.text, c.expected) << "pattern: " << c.pattern;
    EXPECT_EQ(out.problem.empty(), c.wellFormed) << "pattern: " << c.pattern << " problem: " << out.problem;
  }
}

TEST(PositionalFormatTest, ProblemNamesTheMissingArgument) {
  const std::vector<FormatArg> args = {"x"};
  // {0} is filled without complaint, so the problem names {3} and the number of arguments given.
  EXPECT_EQ(formatPositional("{0} {3}", args).problem, "placeholder {3} has no argument (1 given)");
}

TEST(PositionalFormatTest, ArgumentsShowAsText) {
  const std::string owned = "متن";
  // One argument of each accepted kind. 9000000000 does not fit in 32 bits, so it would come out
  // wrong if integers were narrowed.
  const std::vector<FormatArg> args = {-3, 2.5, 'x', std::string_view("نما"), owned, 9000000000LL};
  std::vector<std::string> texts;
  for (const FormatArg& a : args) texts.push_back(a.text());
  EXPECT_EQ(texts, (std::vector<std::string>{"-3", "2.5", "x", "نما", "متن", "9000000000"}));
}

}  // namespace
}  // namespace engine
