/*
 * Tests how layout groups, size fitters and layout elements turn children's sizes into rectangles.
 * A test builds a container, adds children and steps the engine, or rebuilds directly, before
 * reading any rectangle, because changes are not laid out at once. Rectangles are x, y, width and
 * height with y growing upwards, so the first child of a column has the highest y. Expected
 * numbers are exact and follow from padding, spacing and the sizes given.
 */
#include "Boxes.h"

#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using engine::testing::TestEngine;

// Returns the rectangles in child order, not in order of position, and includes children that the
// layout ignores.
std::vector<Rect> childRects(const GameObject& parent) {
  std::vector<Rect> out;
  for (const auto& c : parent.children()) out.push_back(c->transform().worldRect());
  return out;
}

GameObject& sizedChild(GameObject& parent, const std::string& name, Vec2 size) {
  GameObject& go = GameObject::create(name, &parent);
  go.transform().setSize(size);
  return go;
}

// A size of -1 counts as not given: in the row test below, a child with flexible width -1 gets no
// share of spare room, and one with minimum width -1 can shrink to 0.
LayoutElement& element(GameObject& parent, const std::string& name, float minW, float prefW, float flexW, float prefH, float flexH = -1) {
  LayoutElement& e = GameObject::create(name, &parent).addComponent<LayoutElement>();
  e.setMinWidth(minW);
  e.setPreferredWidth(prefW);
  e.setFlexibleWidth(flexW);
  e.setPreferredHeight(prefH);
  e.setFlexibleHeight(flexH);
  return e;
}

TEST(LayoutTest, VerticalGroupPlacesChildrenByAlignment) {
  struct Case {
    ChildAlignment alignment;
    bool reverse;
    std::vector<Rect> expected;
  };
  // The children and gaps take 50 + 60 + 70 + 2 * 5 = 190. In the middle case the padded height is
  // 1000 - 30 - 40 = 930, so half of the spare 740 lies above: 970 - 370 = 600 is the top of A,
  // and its y is 550. Reversing swaps the places, not the children's indices.
  const Case cases[] = {
      {ChildAlignment::UpperLeft, false, {{10, 920, 100, 50}, {10, 855, 200, 60}, {10, 780, 50, 70}}},
      {ChildAlignment::UpperCenter, false, {{145, 920, 100, 50}, {95, 855, 200, 60}, {170, 780, 50, 70}}},
      {ChildAlignment::MiddleRight, false, {{280, 550, 100, 50}, {180, 485, 200, 60}, {330, 410, 50, 70}}},
      {ChildAlignment::LowerCenter, false, {{145, 180, 100, 50}, {95, 115, 200, 60}, {170, 40, 50, 70}}},
      {ChildAlignment::UpperLeft, true, {{10, 780, 100, 50}, {10, 835, 200, 60}, {10, 900, 50, 70}}},
  };
  for (const Case& c : cases) {
    TestEngine t;
    Canvas& canvas = Canvas::createRoot("Canvas");
    GameObject& column = placed(canvas.gameObject(), "Column", {0, 0, 400, 1000});
    auto& group = column.addComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. The cases show it: x starts at 10, right-aligned
    // children end at 380, the top child ends at 970 and the lowest starts at 40.
    group.setPadding({10, 20, 30, 40});
    group.setSpacing(5);
    group.setChildAlignment(c.alignment);
    group.setReverseArrangement(c.reverse);
    sizedChild(column, "A", {100, 50});
    sizedChild(column, "B", {200, 60});
    sizedChild(column, "C", {50, 70});
    t.step();
    EXPECT_THAT(childRects(column), ::testing::ElementsAreArray(c.expected)) << static_cast<int>(c.alignment);
  }
}

TEST(LayoutTest, HorizontalGroupSharesRoomByLayoutElements) {
  struct Case {
    float width;
    std::vector<Rect> expected;
  };
  // Worked without the two gaps of 10. At 1000, the preferred 600 leaves 380 spare, split 95 and
  // 285, so B gets 295 and C 585. At 400, room for 380 lies (380 - 50) / (600 - 50) = 0.6 of the
  // way from minimum to preferred: 60, 120 and 50 + 0.6 * 250 = 200. At 50, C keeps its minimum of
  // 50 and ends at 70, beyond the row.
  const Case cases[] = {
      // Room beyond the preferred widths goes to flexible children, 1 : 3.
      {1000, {{0, 60, 100, 40}, {110, 60, 295, 40}, {415, 0, 585, 100}}},
      // Too little room: each child between its minimum and preferred width.
      {400, {{0, 60, 60, 40}, {70, 60, 120, 40}, {200, 0, 200, 100}}},
      // Less than the minimum: the minimum, overflowing.
      {50, {{0, 60, 0, 40}, {10, 60, 0, 40}, {20, 0, 50, 100}}},
  };
  for (const Case& c : cases) {
    TestEngine t;
    Canvas& canvas = Canvas::createRoot("Canvas");
    GameObject& row = placed(canvas.gameObject(), "Row", {0, 0, c.width, 100});
    auto& group = row.addComponent<HorizontalLayoutGroup>();
    group.setSpacing(10);
    group.setChildControlSize(true, true);
    element(row, "A", -1, 100, -1, 40);
    element(row, "B", -1, 200, 1, 40);
    // The flexible height makes C fill the row's full 100, while A and B keep their preferred 40
    // and hang from the top at y 60.
    element(row, "C", 50, 300, 3, 40, 1);
    // Its large preferred and flexible widths would upset all the other numbers if the group
    // counted it.
    element(row, "Ignored", -1, 999, 9, 40).setIgnoreLayout(true);
    placeAt(*row.child(3), {7, 7, 7, 7});
    t.step();
    std::vector<Rect> rects = childRects(row);
    EXPECT_EQ(rects.back(), (Rect{7, 7, 7, 7})) << "a child that ignores layout stays put";
    rects.pop_back();
    EXPECT_THAT(rects, ::testing::ElementsAreArray(c.expected)) << c.width;
  }
}

TEST(LayoutTest, ForceExpandWithoutControlSpreadsChildren) {
  TestEngine t;
  Canvas& canvas = Canvas::createRoot("Canvas");
  GameObject& row = placed(canvas.gameObject(), "Row", {0, 0, 600, 100});
  auto& group = row.addComponent<HorizontalLayoutGroup>();
  // The children take 200 of the 600, so each is given a 300 wide share with 100 free on either
  // side.
  group.setChildForceExpand(true, false);
  group.setChildAlignment(ChildAlignment::MiddleCenter);
  sizedChild(row, "A", {100, 40});
  sizedChild(row, "B", {100, 40});
  t.step();
  // Each child keeps its size, centred in an equal share of the row.
  EXPECT_THAT(childRects(row), ::testing::ElementsAre(Rect{100, 30, 100, 40}, Rect{400, 30, 100, 40}));
}

TEST(LayoutTest, FitterFollowsChildrenAddedRemovedOrResized) {
  TestEngine t;
  Canvas& canvas = Canvas::createRoot("Canvas");
  GameObject& content = placed(canvas.gameObject(), "Content", {0, 0, 300, 10});
  auto& group = content.addComponent<VerticalLayoutGroup>();
  group.setPadding({0, 0, 5, 5});
  group.setSpacing(10);
  group.setChildControlSize(true, false);
  group.setChildForceExpand(true, false);
  content.addComponent<ContentSizeFitter>().setVerticalFit(FitMode::PreferredSize);
  for (int i = 0; i < 3; ++i) sizedChild(content, "Row" + std::to_string(i), {50, 100});
  t.step();
  // Three rows of 100, two gaps of 10 and padding of 5 + 5 make 330; a fourth row adds 110.
  EXPECT_EQ(content.transform().rect().height, 330);
  EXPECT_EQ(content.child(0)->transform().rect().width, 300) << "width controlled and expanded";

  sizedChild(content, "Row3", {50, 100});
  t.step();
  EXPECT_EQ(content.transform().rect().height, 440);
  // An inactive child gives up its row and its gap but keeps its index, so child(1) below is still
  // Row1.
  content.child(0)->setActive(false);
  t.step();
  EXPECT_EQ(content.transform().rect().height, 330);
  content.child(1)->transform().setSize({300, 200});
  t.step();
  // The active rows are now 200, 100 and 100, which with two gaps and the padding makes 430.
  EXPECT_EQ(content.transform().rect().height, 430);
  // Removes Row2 and is given two steps before the height is read: 200 + 100 + 10 + 10 = 320.
  engine::destroy(*content.child(2));
  t.step();
  t.step();
  EXPECT_EQ(content.transform().rect().height, 320);
}

TEST(LayoutTest, TextWithFitterGrowsWithItsText) {
  TestEngine t;
  Canvas& canvas = Canvas::createRoot("Canvas");
  GameObject& go = placed(canvas.gameObject(), "Label", {0, 0, 10, 10});
  Text& label = go.addComponent<Text>();
  label.setFontSize(20);
  auto& fitter = go.addComponent<ContentSizeFitter>();
  fitter.setHorizontalFit(FitMode::PreferredSize);
  fitter.setVerticalFit(FitMode::PreferredSize);
  label.setText("سلام");
  t.step();
  EXPECT_EQ(go.transform().rect().width, 40);  // 4 letters of half the font size
  EXPECT_EQ(go.transform().rect().height, 24);
  label.setText("<b>سلام دنیا</b>\nدو");
  t.step();
  // The longer line decides the width: nine characters, the space included, at 10 each. The height
  // is two lines of 24.
  EXPECT_EQ(go.transform().rect().width, 90) << "tags take no room";
  EXPECT_EQ(go.transform().rect().height, 48);
}

TEST(LayoutTest, GridFillsFromTheStartCorner) {
  TestEngine t;
  Canvas& canvas = Canvas::createRoot("Canvas");
  GameObject& grid = placed(canvas.gameObject(), "Grid", {0, 0, 400, 400});
  auto& g = grid.addComponent<GridLayoutGroup>();
  g.setCellSize({100, 100});
  g.setSpacing({10, 10});
  g.setConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
  g.setStartCorner(GridLayoutGroup::Corner::UpperRight);
  // The children's own size of 30 is replaced by the cell size.
  for (int i = 0; i < 5; ++i) sizedChild(grid, "Cell" + std::to_string(i), {30, 30});
  Layout::rebuild(canvas.gameObject());  // at once, without waiting for the frame
  // The two columns form a block 210 wide at the left of the grid. The start corner changes only
  // the filling order inside it, so the first cell is at x 110 and the second at 0.
  EXPECT_THAT(childRects(grid), ::testing::ElementsAre(Rect{110, 300, 100, 100}, Rect{0, 300, 100, 100}, Rect{110, 190, 100, 100},
                                                       Rect{0, 190, 100, 100}, Rect{110, 80, 100, 100}));
  g.setConstraint(GridLayoutGroup::Constraint::Flexible);
  g.setStartCorner(GridLayoutGroup::Corner::UpperLeft);
  t.step();
  // Three columns fit in 400: 100 + 10 + 100 + 10 + 100.
  EXPECT_EQ(grid.child(2)->transform().worldRect(), (Rect{220, 300, 100, 100}));
  // The fourth cell wraps to the second row, one cell and one gap lower: 300 - 110 = 190.
  EXPECT_EQ(grid.child(3)->transform().worldRect(), (Rect{0, 190, 100, 100}));
}

// A layout source that counts how often the layout asks for its sizes.
class CountingSource : public Behaviour, public LayoutSource {
 public:
  explicit CountingSource(int* asked) : asked_(asked) {}
  // Answers the same for both axes. The method is const, but the counter lies behind a pointer and
  // can still be raised.
  AxisSizes layoutSizes(int) const override {
    ++*asked_;
    return {0, 50, 0};
  }

 private:
  int* asked_;
};

TEST(LayoutTest, LaysOutOnlyAfterAChange) {
  int asked = 0;
  TestEngine t;
  Canvas& canvas = Canvas::createRoot("Canvas");
  GameObject& row = placed(canvas.gameObject(), "Row", {0, 0, 500, 100});
  row.addComponent<HorizontalLayoutGroup>().setChildControlSize(true, true);
  GameObject& cell = GameObject::create("Cell", &row);
  cell.addComponent<CountingSource>(&asked);
  LayoutElement& e = cell.addComponent<LayoutElement>();
  t.step();
  // Kept as a baseline instead of a fixed number, so the test does not depend on how many times
  // one layout pass asks.
  const int afterFirst = asked;
  EXPECT_GT(afterFirst, 0);
  EXPECT_EQ(cell.transform().rect().width, 50);
  for (int i = 0; i < 10; ++i) t.step();
  EXPECT_EQ(asked, afterFirst) << "idle frames lay nothing out";
  e.setPreferredWidth(80);
  t.step();
  EXPECT_GT(asked, afterFirst);
  // The layout element sits on the same object as the counting source, and its preferred width of
  // 80 wins over the source's 50.
  EXPECT_EQ(cell.transform().rect().width, 80);
}

}  // namespace
}  // namespace engine::ui
