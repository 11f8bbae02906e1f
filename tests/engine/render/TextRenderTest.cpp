// Persian text on screen: the order of letters, digits and Latin names on a
// right-to-left line, joining, and the rich-text tags. Pieces of a line are
// told apart by colour (a colour tag changes neither shaping nor order).

#include "Scene.h"

#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine::render {
namespace {

using engine::testing::TestEngine;

const Rect kLine{40, 860, 1000, 200};

struct Drawn {
  TestEngine t;
  ui::Canvas& canvas = ui::Canvas::createRoot("Canvas");
  Renderer r{kWidth, kHeight};

  ui::Text& show(std::string_view text, bool persianDigits = false) {
    ui::Text& l = label(canvas.gameObject(), "Label", kLine, text);
    l.setPersianDigits(persianDigits);
    t.step();
    r.renderScreen(t.engine());
    return l;
  }
};

TEST(TextRenderTest, RightToLeftLinesKeepLeftToRightRunsInOrder) {
  struct Case {
    const char* what;
    const char* text;
    bool persianDigits;
    std::vector<Hue> leftToRight;
  };
  const Case cases[] = {
      {"a Persian word's first letter is right-most",
       "<color=#ff0000>ک</color><color=#00ff00>ت</color><color=#0000ff>اب</color>", false,
       {Hue::Blue, Hue::Green, Hue::Red}},
      {"digits keep their order after a word",
       "امتیاز <color=#ff0000>1</color><color=#00ff00>2</color><color=#0000ff>3</color>", false,
       {Hue::Red, Hue::Green, Hue::Blue, Hue::White}},
      {"Persian digits keep their order after a word",
       "امتیاز <color=#ff0000>1</color><color=#00ff00>2</color><color=#0000ff>3</color>", true,
       {Hue::Red, Hue::Green, Hue::Blue, Hue::White}},
      {"a number that starts the line stands right-most",
       "<color=#ff0000>2</color><color=#00ff00>0</color> ثانیه", true, {Hue::White, Hue::Red, Hue::Green}},
      {"a Latin name keeps its letters in order, left of the Persian before it",
       "<color=#ff0000>بازیکن</color> <color=#00ff00>Al</color><color=#0000ff>i</color>", false,
       {Hue::Green, Hue::Blue, Hue::Red}},
      {"a number with a thousands separator keeps its order",
       "سکه <color=#ff0000>1</color>,<color=#00ff00>2</color><color=#0000ff>50</color>", true,
       {Hue::Red, Hue::Green, Hue::Blue}},
  };
  for (const Case& c : cases) {
    Drawn d;
    d.show(c.text, c.persianDigits);
    std::vector<std::pair<double, Hue>> found;
    for (Hue hue : c.leftToRight) {
      const Ink ink = inkOf(d.r.bitmap(), hue);
      ASSERT_GT(ink.count, 10) << c.what << ": a piece is missing";
      found.emplace_back(ink.centreX(), hue);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].second, c.leftToRight[i]) << c.what << " (piece " << i << " from the left)";
    }
  }
}

Ink inkFor(std::string_view text, bool persianDigits = false) {
  Drawn d;
  d.show(text, persianDigits);
  return inkOf(d.r.bitmap(), Hue::White);
}

int widthOf(const Ink& ink) { return ink.maxX - ink.minX + 1; }

bool sameInk(const Ink& a, const Ink& b) {
  return a.count == b.count && a.minX == b.minX && a.maxX == b.maxX && a.sumX == b.sumX;
}

TEST(TextRenderTest, PersianDigitsAreDrawnAsPersianDigits) {
  const Ink converted = inkFor("123", true);
  EXPECT_TRUE(sameInk(converted, inkFor("۱۲۳")));
  EXPECT_FALSE(sameInk(converted, inkFor("123")));
}

TEST(TextRenderTest, ZeroWidthNonJoinerBreaksTheJoiningOnly) {
  // In "نمی‌شود" the non-joiner keeps ی from joining ش: the word is drawn as
  // its two halves side by side, without a gap and without a mark of its own.
  const Ink broken = inkFor("نمی\u200cشود");
  const Ink right = inkFor("نمی"), left = inkFor("شود");
  EXPECT_NEAR(widthOf(broken), widthOf(right) + widthOf(left), 3);
  EXPECT_NEAR(broken.count, right.count + left.count, (right.count + left.count) * 0.03);
  EXPECT_LT(widthOf(inkFor("نمیشود")), widthOf(broken) - 5);   // joined, ی takes its short medial form
  EXPECT_GT(widthOf(inkFor("نمی شود")), widthOf(broken) + 5);  // a space leaves a gap
}

TEST(TextRenderTest, AlignmentPlacesTheLineInItsBox) {
  struct Case {
    ui::TextAlignment alignment;
    double expectedLeft, expectedRight;  // fractions of the box where the ink may start and end
  };
  const Case cases[] = {
      {ui::TextAlignment::Left, 0.0, 0.5},
      {ui::TextAlignment::Center, 0.25, 0.75},
      {ui::TextAlignment::Right, 0.5, 1.0},
  };
  for (const bool wrapping : {false, true}) {
    for (const Case& c : cases) {
      Drawn d;
      ui::Text& l = label(d.canvas.gameObject(), "Label", kLine, "سلام");
      l.setAlignment(c.alignment);
      l.setWordWrapping(wrapping);
      d.t.step();
      d.r.renderScreen(d.t.engine());
      const Ink ink = inkOf(d.r.bitmap(), Hue::White);
      const PixelRect box = d.r.toPixels(kLine);
      ASSERT_GT(ink.count, 0);
      EXPECT_GE(ink.minX, box.x + c.expectedLeft * box.width - 1) << static_cast<int>(c.alignment) << wrapping;
      EXPECT_LE(ink.maxX, box.x + c.expectedRight * box.width + 1) << static_cast<int>(c.alignment) << wrapping;
    }
  }
}

TEST(TextRenderTest, LongTextWrapsInsideItsBox) {
  Drawn d;
  ui::Text& l = label(d.canvas.gameObject(), "Label", {240, 400, 600, 1200},
                      "این یک متن بلند است که باید در چند خط نوشته شود تا در جعبه جا شود", 60);
  l.setWordWrapping(true);
  d.t.step();
  d.r.renderScreen(d.t.engine());
  const Ink ink = inkOf(d.r.bitmap(), Hue::White);
  const PixelRect box = d.r.toPixels(l.transform().worldRect());
  EXPECT_GE(ink.minX, box.x);
  EXPECT_LE(ink.maxX, box.xMax());
  int rows = 0;  // rows of the bitmap with ink: several lines' worth
  for (int y = 0; y < d.r.bitmap().height(); ++y) {
    for (int x = 0; x < d.r.bitmap().width(); ++x) {
      if (isHue(d.r.bitmap().pixel(x, y), Hue::White)) {
        ++rows;
        break;
      }
    }
  }
  EXPECT_GT(rows, 2 * 60 * d.r.pixelsPerUnit());  // more than two lines
}

TEST(TextRenderTest, ABoxWithRoomForOneLineKeepsItsTextOnThatLineInsideTheBox) {
  // A title in a box too narrow for it: broken in two, its second line
  // would hang below the box.
  const Rect box{440, 900, 200, 110};
  Drawn d;
  ui::Text& l = label(d.canvas.gameObject(), "Label", box, "منوی اصلی", 80);
  l.setWordWrapping(true);
  d.t.step();
  d.r.renderScreen(d.t.engine());
  const Ink ink = inkOf(d.r.bitmap(), Hue::White);
  const PixelRect pixels = d.r.toPixels(box);
  ASSERT_GT(ink.count, 0);
  EXPECT_GE(ink.minX, pixels.x - 1);
  EXPECT_LE(ink.maxX, pixels.xMax() + 1);
  EXPECT_GE(ink.minY, pixels.y - 1);
  EXPECT_LE(ink.maxY, pixels.yMax() + 1);
}

TEST(TextRenderTest, BoldAndSizeTagsChangeTheLook) {
  const Ink plain = inkFor("برنده");
  const int boldInk = inkFor("<b>برنده</b>").count;
  const Ink small = inkFor("<size=50%>برنده</size>");
  EXPECT_GT(boldInk, plain.count * 1.1);
  EXPECT_LT(widthOf(small), widthOf(plain) * 0.6);
}

}  // namespace
}  // namespace engine::render
