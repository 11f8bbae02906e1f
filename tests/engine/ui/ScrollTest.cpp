/*
 * Tests scrolling from the raw content position up to a list that reuses its rows. The scene is a
 * viewport 1000 high whose content hangs from the top, with position 1 at the top and 0 at the
 * bottom. Row tests put a list on the same scroll view, and the scroll position then decides which
 * rows are bound. Vectors captured by callbacks are declared before the engine, so they are
 * destroyed after it.
 */
#include "Boxes.h"

#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/testing/UiTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace engine::ui {
namespace {

using engine::testing::TestEngine;

// The members initialise in the order declared, and each needs the one before it. The view covers
// y from 200 to 1200, which the expected coordinates below rely on.
struct ScrollScene {
  Canvas& canvas = Canvas::createRoot("Canvas");
  ScrollRect& scroll = createScrollView(canvas.gameObject(), "Board");
  Transform& content = *scroll.content();
  ScrollScene() { placeAt(scroll.gameObject(), {0, 200, 600, 1000}); }
};

TEST(ScrollRectTest, NormalizedPositionMovesTheContentWithinBounds) {
  std::vector<Vec2> changes;
  TestEngine t;
  ScrollScene s;
  s.content.setSize({600, 3000});
  s.scroll.onValueChanged += [&](Vec2 v) { changes.push_back(v); };
  EXPECT_FLOAT_EQ(s.scroll.verticalNormalizedPosition(), 1) << "content top at the viewport top";
  s.scroll.setVerticalNormalizedPosition(0);
  EXPECT_EQ(s.content.worldRect().y, 200) << "content bottom at the viewport bottom";
  // The content is 3000 high in a view of 1000, so 2000 units are hidden. At 0.25 its bottom lies
  // 500 below the view's bottom, at -300.
  s.scroll.setVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(s.content.worldRect().y, 200 - 500) << "a quarter of the 2000 hidden units";
  s.scroll.scrollBy({0, 5000});  // past the end: stops at the bottom
  EXPECT_FLOAT_EQ(s.scroll.verticalNormalizedPosition(), 0);
  // A positive y scrolls towards the end and a negative one back: 500 of 2000 units lifts the
  // position from 0 to 0.25.
  s.scroll.scrollBy({0, -500});
  EXPECT_FLOAT_EQ(s.scroll.verticalNormalizedPosition(), 0.25f);
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_FLOAT_EQ(changes.back().y, 0.25f);

  // The vertical view ignores a sideways delta, and as nothing moved no event is raised.
  s.scroll.scrollBy({300, 0});  // not a horizontal scroll view
  EXPECT_EQ(changes.size(), 4u);
}

// The mouse wheel over a button inside the content scrolls the view the
// button sits in; over nothing that scrolls it does nothing.
TEST(ScrollRectTest, TheWheelOverItsContentScrollsIt) {
  TestEngine t;
  ScrollScene s;
  s.content.setSize({600, 3000});
  Button& card = createButton(s.content.gameObject(), "Card", "کارت");
  card.transform().setAnchors({0.5f, 1}, {0.5f, 1});
  card.transform().setPivot({0.5f, 1});
  card.transform().setSize({400, 300});
  t.step();
  auto& input = Input::current();
  input.queueScroll(card.transform().worldRect().center(), {0, 500});
  t.step();
  EXPECT_FLOAT_EQ(s.scroll.verticalNormalizedPosition(), 0.75f) << "a quarter of the 2000 hidden units";
  // The view ends at x 600 and y 1200, so this point misses it on both axes.
  input.queueScroll({900, 1800}, {0, 500});  // beside the view
  t.step();
  EXPECT_FLOAT_EQ(s.scroll.verticalNormalizedPosition(), 0.75f);
}

TEST(ScrollRectTest, ScrollToBringsATargetToTheTop) {
  TestEngine t;
  ScrollScene s;
  s.content.setSize({600, 3000});
  GameObject& section = GameObject::create("Section", &s.content.gameObject());
  section.transform().setAnchors({0, 1}, {1, 1});
  section.transform().setPivot({0.5f, 1});
  section.transform().setSizeDelta({0, 200});
  // The section starts 1200 below the content's top, within the 2000 units that can be scrolled,
  // so its top can reach the view's top exactly.
  section.transform().setAnchoredPosition({0, -1200});
  s.scroll.scrollTo(section.transform());
  EXPECT_FLOAT_EQ(section.transform().worldRect().yMax(), s.scroll.viewport().worldRect().yMax());
  GameObject& last = GameObject::create("Last", &s.content.gameObject());
  last.transform().setAnchors({0, 0}, {1, 0});
  last.transform().setSizeDelta({0, 100});
  s.scroll.scrollTo(last.transform());
  EXPECT_FLOAT_EQ(s.scroll.verticalNormalizedPosition(), 0) << "as far as the content allows";
}

TEST(ScrollRectTest, NoticesContentMovedByOthers) {
  std::vector<Vec2> changes;
  TestEngine t;
  ScrollScene s;
  s.content.setSize({600, 3000});
  // This frame passes before the handler is added, so whatever the setup raises is not counted.
  t.step();
  s.scroll.onValueChanged += [&](Vec2 v) { changes.push_back(v); };
  t.step();
  EXPECT_TRUE(changes.empty());
  s.content.setAnchoredPosition({0, 1000});  // as a tween would
  t.step();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_FLOAT_EQ(changes[0].y, 0.5f);
  // The position set directly is not limited until the next frame, where 5000 is cut to the 2000
  // that exist.
  s.content.setAnchoredPosition({0, 5000});  // past the end: brought back
  t.step();
  EXPECT_FLOAT_EQ(s.scroll.verticalNormalizedPosition(), 0);
  EXPECT_EQ(s.content.worldRect().y, 200);
}

// A leaderboard of 500 rows in a 1000-high viewport with 100-high rows.
struct Board : ScrollScene {
  RecyclingList& list = scroll.gameObject().addComponent<RecyclingList>();
  // Refers to the test's own vector, which must outlive the board.
  std::vector<int>& binds;
  int made = 0;
  explicit Board(std::vector<int>& bindLog) : binds(bindLog) {
    // Both callbacks capture this, so a board must stay where it was built.
    list.setRowFactory([this](GameObject& parent) -> GameObject& {
      ++made;
      GameObject& row = GameObject::create("Row", &parent);
      row.addComponent<Text>();
      return row;
    });
    list.setRowBinder([this](GameObject& row, int index) {
      binds.push_back(index);
      row.getComponent<Text>()->setText(std::to_string(index));
    });
    list.setRowHeight(100);
    list.setCount(500);
  }
  // How far the content's top has risen above the view's top, which equals the units scrolled.
  float scrolled() const { return content.worldRect().yMax() - scroll.viewport().worldRect().yMax(); }
};

TEST(RecyclingListTest, MakesOnlyRowsForTheViewAndRebindsAsItScrolls) {
  std::vector<int> binds;
  TestEngine t;
  Board b(binds);
  EXPECT_EQ(b.content.rect().height, 50000);
  EXPECT_EQ(b.list.rowViewCount(), 13u) << "rows 0..9 in view, 10 partly, and two beyond";
  const std::size_t bound = 15;  // ten in view, one cut, two beyond each edge

  // The step of 37 is shorter than a row, so no index is skipped, and it does not divide 100, so
  // rows are cut at many different offsets. Stopping at the end makes the position exactly 0 and
  // ends the loop.
  while (b.scroll.verticalNormalizedPosition() > 0) {
    b.scroll.scrollBy({0, 37});
    ASSERT_LE(b.list.rowViewCount(), bound);
    const int first = static_cast<int>(b.scrolled() / 100);
    // Adding 999 reaches the last unit in view: at 0 the last row is 9, at 37 it is 10.
    const int last = std::min(499, static_cast<int>((b.scrolled() + 999) / 100));
    for (int i = first; i <= last; ++i) {
      GameObject* row = b.list.rowFor(i);
      ASSERT_NE(row, nullptr) << i << " at " << b.scrolled();
      EXPECT_EQ(row->getComponent<Text>()->text(), std::to_string(i));
      EXPECT_FLOAT_EQ(row->transform().worldRect().yMax(), b.content.worldRect().yMax() - 100.0f * static_cast<float>(i));
      EXPECT_EQ(b.list.indexOf(*row), i);
    }
  }
  EXPECT_NE(b.list.rowFor(499), nullptr);
  // The factory ran no more often than there are row views, so scrolling reused the rows it had.
  EXPECT_EQ(b.made, static_cast<int>(b.list.rowViewCount()));

  // Every index was bound once on its way into the window.
  std::vector<int> sorted = binds;
  // After sorting, unique returns the end only if no index repeats. With a size of 500 that means
  // each row was bound exactly once.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_EQ(sorted.size(), 500u);
}

TEST(RecyclingListTest, SmallMovesRebindNothingAndRefreshRebindsTheWindow) {
  std::vector<int> binds;
  TestEngine t;
  Board b(binds);
  binds.clear();
  // Moving 30 units brings row 10 into view, but the window already reached row 12, so no row
  // needs binding.
  b.scroll.scrollBy({0, 30});
  t.step();
  EXPECT_TRUE(binds.empty());
  b.list.refresh();
  EXPECT_EQ(binds.size(), 13u);
}

TEST(RecyclingListTest, CountChangesShowAndHideRows) {
  std::vector<int> binds;
  TestEngine t;
  Board b(binds);
  // Starting at the far end matters: the count then drops so low that the old scroll position no
  // longer exists.
  b.scroll.setVerticalNormalizedPosition(0);  // at the end of 500 rows
  b.list.setCount(3);
  EXPECT_EQ(b.content.rect().height, 300);
  int active = 0;
  // Rows no longer needed stay as inactive children, so only the active ones are counted.
  for (const auto& row : b.content.gameObject().children()) active += row->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 3);
  EXPECT_EQ(b.list.rowFor(2)->getComponent<Text>()->text(), "2");
  b.list.setCount(0);
  EXPECT_EQ(b.list.rowFor(0), nullptr);
  b.list.setCount(40);
  EXPECT_NE(b.list.rowFor(0), nullptr);
  EXPECT_LE(b.list.rowViewCount(), 15u);
}

}  // namespace
}  // namespace engine::ui
