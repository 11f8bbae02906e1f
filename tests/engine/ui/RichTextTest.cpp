/*
 * Checks the path from marked-up source to what a label shows: tags stripped to plain text, text
 * split into styled runs, and digits converted between Latin and Persian. The parsing and digit
 * functions are tested directly on strings. The last two tests go through a Text component, whose
 * display text, plain text and runs are derived from the source text and the label's own settings.
 */
#include "engine/testing/TestEngine.h"
#include "engine/ui/Digits.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(RichTextTest, StripsRecognisedTagsAndKeepsEverythingElse) {
  struct Case {
    const char* text;
    const char* plain;
  };
  // A tag is removed only if its name and value can be read, yet a known closing tag goes even
  // when its opening tag stayed as text. In "<<b>>" the inner tag goes and the outer brackets
  // remain.
  const Case cases[] = {
      {"plain", "plain"},
      {"<b>bold</b> and <i>italic</i>", "bold and italic"},
      {"{0} \n راه‌اندازی مجدد در <color=red>7</color> ثانیه", "{0} \n راه‌اندازی مجدد در 7 ثانیه"},
      {"<size=80%>x</size><size=40>y</size>", "xy"},
      {"<color=#FFCC00>a</color><color=#FC0>b</color><color=#11223344>c</color>", "abc"},
      {"<color=\"yellow\">q</color>", "q"},
      {"<COLOR=RED>u</COLOR>", "u"},
      {"a < b and c > d", "a < b and c > d"},  // not a tag
      {"<unknown>x</unknown>", "<unknown>x</unknown>"},
      {"<color=#12>bad</color>", "<color=#12>bad"},  // malformed colour stays text
      {"<size=abc>z", "<size=abc>z"},
      {"<<b>>", "<>"},
      {"unclosed <b", "unclosed <b"},
      {"</color>stray close", "stray close"},
  };
  for (const Case& c : cases) EXPECT_EQ(stripRichText(c.text), c.plain) << c.text;
}

TEST(RichTextTest, RunsCarryNestedStyleAndResolvedSizes) {
  // The base size is 40, so 50% gives 20 while a plain 10 is absolute. The last size tag is never
  // closed and still applies up to the end of the text.
  const std::vector<TextRun> runs = parseRichText("a<b>b<color=#FF0000>c<size=50%>d</size></color></b><size=10>e", 40);
  const Color red{1, 0, 0, 1};
  EXPECT_THAT(runs, ::testing::ElementsAre(TextRun{"a", std::nullopt, 40, false, false},
                                           TextRun{"b", std::nullopt, 40, true, false},
                                           TextRun{"c", red, 40, true, false},
                                           TextRun{"d", red, 20, true, false},
                                           TextRun{"e", std::nullopt, 10, false, false}));
}

TEST(RichTextTest, AdjacentTextOfOneStyleIsOneRun) {
  // The unreadable tag joins the text around it, and the empty bold pair makes no run, so nothing
  // splits "a<x>bc".
  EXPECT_THAT(parseRichText("a<x>b<b></b>c", 20), ::testing::ElementsAre(TextRun{"a<x>bc", std::nullopt, 20, false, false}));
}

TEST(RichTextTest, PersianDigitsConversion) {
  EXPECT_EQ(toPersianDigits("0123456789"), "۰۱۲۳۴۵۶۷۸۹");
  EXPECT_EQ(toPersianDigits("سکه: 1,250 x2"), "سکه: ۱,۲۵۰ x۲");
  EXPECT_EQ(toPersianDigits("۱۲"), "۱۲");
  EXPECT_EQ(toPersianDigits(""), "");
}

TEST(RichTextTest, TypedPersianAndArabicDigitsBecomeLatin) {
  struct Case {
    std::string typed, latin;
  } cases[] = {
      {"۰۱۲۳۴۵۶۷۸۹", "0123456789"},          // Persian
      {"٠١٢٣٤٥٦٧٨٩", "0123456789"},          // Arabic-Indic
      {"۰۹12٣۴56789", "09123456789"},        // mixed keyboards
      {"سکه ۱۲", "سکه 12"},                  // letters kept
      {std::string("\xFF۱"), "\xFF" "1"},   // an invalid byte is kept as it is
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(toLatinDigits(c.typed), c.latin) << c.typed;
  EXPECT_EQ(toLatinDigits(toPersianDigits("0912")), "0912");
}

TEST(RichTextTest, LabelShowsPersianDigitsOutsideTagsOnly) {
  engine::testing::TestEngine t;
  Text& label = GameObject::create("Label").addComponent<Text>();
  struct Case {
    const char* text;
    bool richText;
    bool persian;
    const char* display;
    const char* plain;
  };
  // With rich text on, digits inside a tag stay Latin so that its value can still be read. With it
  // off the same brackets are ordinary text, so the 20 in them is converted too.
  const Case cases[] = {
      {"12 <size=50%>34</size>", true, false, "12 <size=50%>34</size>", "12 34"},
      {"12 <size=50%>34</size>", true, true, "۱۲ <size=50%>۳۴</size>", "۱۲ ۳۴"},
      {"<color=#112233>5</color>", true, true, "<color=#112233>۵</color>", "۵"},
      {"<b>7</b>", false, false, "<b>7</b>", "<b>7</b>"},
      {"<size=20>7</size>", false, true, "<size=۲۰>۷</size>", "<size=۲۰>۷</size>"},
  };
  // One label serves all the cases, so each setter has to replace what the previous case left
  // behind.
  for (const Case& c : cases) {
    label.setRichText(c.richText);
    label.setPersianDigits(c.persian);
    label.setText(c.text);
    EXPECT_EQ(label.displayText(), c.display) << c.text;
    EXPECT_EQ(label.plainText(), c.plain) << c.text;
    EXPECT_EQ(label.text(), c.text) << "the source text is kept as given";
  }
}

TEST(RichTextTest, LabelStyleAppliesToEveryRun) {
  engine::testing::TestEngine t;
  Text& label = GameObject::create("Label").addComponent<Text>();
  label.setFontSize(30);
  // The label's italic is added to the style from the tags: the second run is both bold and
  // italic.
  label.setFontStyle(FontStyle::Italic);
  label.setText("a<b>b</b>");
  EXPECT_THAT(label.runs(), ::testing::ElementsAre(TextRun{"a", std::nullopt, 30, false, true},
                                                   TextRun{"b", std::nullopt, 30, true, true}));
}

}  // namespace
}  // namespace engine::ui
