/*
 * Tests sliders, toggles, toggle groups and dropdowns through their setters and through simulated
 * touches. The TestEngine comes first, since root canvases are created without naming an engine;
 * the canvas and the control follow, and usually a handler that records the change events. Setters
 * act at once, while queued pointer input takes effect when the engine steps. The recorded lists
 * matter as much as the final values, because they also prove which calls stayed silent.
 */
#include "Boxes.h"

#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/testing/UiTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using engine::testing::TestEngine;
using ::testing::ElementsAre;

TEST(SliderTest, ValueIsClampedAndRounded) {
  struct Case {
    float min, max;
    bool whole;
    float set;
    float expected;
  };
  // Rounding goes to the nearest whole number: 3.4 gives 3, 3.5 gives 4 and -2.6 gives -3. In the
  // last row minimum and maximum are equal, so 9 can only become 2.
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},    {0, 1, false, 7, 1},     {0, 10, true, 3.4f, 3},
      {0, 10, true, 3.5f, 4},      {0, 10, true, 11, 10},   {-5, 5, true, -2.6f, -3}, {2, 2, false, 9, 2},
  };
  for (const Case& c : cases) {
    std::vector<float> changes;
    TestEngine t;
    Slider& slider = createSlider(Canvas::createRoot("Canvas").gameObject(), "S");
    slider.setWholeNumbers(c.whole);
    // The maximum is set before the minimum so that the range is not turned inside out on the way.
    // For 2..2, a minimum of 2 set first would lie above a maximum still at 1.
    slider.setMaxValue(c.max);
    slider.setMinValue(c.min);
    // Subscribed only after the range is set, because a range change can move the value and raise
    // the event by itself.
    slider.onValueChanged += [&](float v) { changes.push_back(v); };
    slider.setValue(c.set);
    EXPECT_EQ(slider.value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
    slider.setValue(c.set);
    // At most one rather than exactly one: in the 2..2 case the value is already 2 when 9 is set,
    // so even the first call changes nothing.
    EXPECT_LE(changes.size(), 1u) << "setting the same value again is no change";
  }
}

TEST(SliderTest, SetWithoutNotifyAndRangeChanges) {
  std::vector<float> changes;
  TestEngine t;
  Slider& slider = createSlider(Canvas::createRoot("Canvas").gameObject(), "S");
  slider.onValueChanged += [&](float v) { changes.push_back(v); };
  // 0.5 is missing from the list expected at the end, which is the proof that this call raised no
  // event.
  slider.setValueWithoutNotify(0.5f);
  EXPECT_EQ(slider.value(), 0.5f);
  slider.setMaxValue(0.4f);  // the value follows the range, and says so
  // Half of the range 0..0.4 is 0.2, the second recorded change.
  slider.setNormalizedValue(0.5f);
  EXPECT_THAT(changes, ElementsAre(0.4f, 0.2f));
}

TEST(SliderTest, FillAndHandleFollowTheValue) {
  TestEngine t;
  Slider& slider = createSlider(Canvas::createRoot("Canvas").gameObject(), "S");
  slider.setValue(0.25f);
  // The value is shown by anchors, not by sizes: at 0.25 the fill spans 0 to 0.25 of its parent
  // and the handle sits at 0.25.
  EXPECT_EQ(slider.fillRect()->anchorMax(), (Vec2{0.25f, 1}));
  EXPECT_EQ(slider.handleRect()->anchorMin(), (Vec2{0.25f, 0}));
  slider.setDirection(Slider::Direction::RightToLeft);
  // Right to left mirrors the fill: it now runs from 1 - 0.25 = 0.75 to the right edge at 1, with
  // the value itself unchanged.
  EXPECT_EQ(slider.fillRect()->anchorMin(), (Vec2{0.75f, 0}));
  EXPECT_EQ(slider.fillRect()->anchorMax(), (Vec2{1, 1}));
  // The fill's rectangle shows the value: three quarters of the fill area are empty.
  const Rect area = slider.fillRect()->parent()->worldRect();
  EXPECT_FLOAT_EQ(slider.fillRect()->worldRect().width, area.width * 0.25f);
}

// A touch sets the value where it lands along the handle's slide area, in
// the slider's direction; a disabled slider ignores it.
TEST(SliderTest, ATouchPutsTheValueWhereItGoesDownAndIsRaised) {
  TestEngine t;
  Slider& slider = createSlider(Canvas::createRoot("Canvas").gameObject(), "S");
  placeAt(slider.gameObject(), {100, 100, 420, 40});  // slide area: x 110 to 510
  std::vector<float> changes;
  slider.onValueChanged += [&](float value) { changes.push_back(value); };
  Input& input = Input::current();
  // The slide area is 400 wide and starts at 110, so x 210 gives (210 - 110) / 400 = 0.25.
  input.queuePointerDown({210, 120});
  t.step();
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  // No move is queued in between; the release carries its own position, and (410 - 110) / 400 =
  // 0.75.
  input.queuePointerUp({410, 120});
  t.step();
  EXPECT_FLOAT_EQ(slider.value(), 0.75f) << "where the touch was raised";
  slider.setDirection(Slider::Direction::RightToLeft);
  input.queueClick({515, 120});
  t.step();
  EXPECT_FLOAT_EQ(slider.value(), 0) << "beyond the right-hand start of a right-to-left slider: clamped to its minimum";
  slider.setInteractable(false);
  // In this direction x 110 stands for the maximum, so an enabled slider would jump to 1. The
  // value staying at 0 shows that the tap was ignored.
  input.queueClick({110, 120});
  t.step();
  EXPECT_FLOAT_EQ(slider.value(), 0);
  EXPECT_THAT(changes, ElementsAre(0.25f, 0.75f, 0.0f));
}

TEST(ToggleTest, TapFlipsAndShowsTheCheckmark) {
  std::vector<bool> changes;
  TestEngine t;
  Canvas& canvas = Canvas::createRoot("Canvas");
  Toggle& toggle = createToggle(canvas.gameObject(), "Music", "موسیقی");
  placeAt(toggle.gameObject(), {0, 0, 400, 100});
  toggle.onValueChanged += [&](bool on) { changes.push_back(on); };
  ASSERT_TRUE(ui::testing::click(t, toggle));
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(toggle.graphic()->enabled());
  ASSERT_TRUE(ui::testing::click(t, toggle));
  EXPECT_FALSE(toggle.graphic()->enabled());
  // Turned on silently, so that the next tap would have to switch it off and log a third change if
  // the toggle still reacted.
  toggle.setIsOnWithoutNotify(true);
  toggle.setInteractable(false);
  // The helper returns true here although the toggle does not react, so its result says nothing
  // about whether the control changed.
  ASSERT_TRUE(ui::testing::click(t, toggle));
  EXPECT_TRUE(toggle.isOn());
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST(ToggleTest, GroupKeepsOneOn) {
  std::vector<std::string> log;
  TestEngine t;
  Canvas& canvas = Canvas::createRoot("Canvas");
  ToggleGroup& group = canvas.gameObject().addComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  for (int i = 0; i < 3; ++i) {
    Toggle& tab = createToggle(canvas.gameObject(), "Tab" + std::to_string(i));
    placeAt(tab.gameObject(), {static_cast<float>(i) * 300, 0, 250, 100});
    // Only tab 0 is on when the tabs join the group, so the group starts with exactly one toggle
    // on.
    tab.setIsOnWithoutNotify(i == 0);
    tab.setGroup(&group);
    // The index is captured by value because the handler runs after the loop variable is gone.
    tab.onValueChanged += [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? " on" : " off")); };
    tabs.push_back(&tab);
  }
  ASSERT_TRUE(ui::testing::click(t, *tabs[2]));
  // The tab losing its place reports before the new one does, so a listener does not hear of two
  // tabs being on.
  EXPECT_THAT(log, ElementsAre("0 off", "2 on"));
  ASSERT_TRUE(ui::testing::click(t, *tabs[2]));
  EXPECT_TRUE(tabs[2]->isOn()) << "the only one on cannot be switched off";
  group.setAllowSwitchOff(true);
  ASSERT_TRUE(ui::testing::click(t, *tabs[2]));
  EXPECT_FALSE(group.anyTogglesOn());
}

TEST(DropdownTest, ValueStaysWithinOptionsAndShowsInCaption) {
  std::vector<int> changes;
  TestEngine t;
  Canvas& canvas = Canvas::createRoot("Canvas");
  Dropdown& dropdown = createDropdown(canvas.gameObject(), "Server");
  placeAt(dropdown.gameObject(), {0, 0, 400, 100});
  dropdown.onValueChanged += [&](int v) { changes.push_back(v); };
  dropdown.addOptions({"Dev", "Prod", "Local"});
  EXPECT_EQ(dropdown.captionText()->text(), "Dev");
  dropdown.setValue(2);
  // 9 is clamped to the last index, 2, which is already chosen, so no event follows. The -1 after
  // it is clamped to 0 and is a real change.
  dropdown.setValue(9);
  dropdown.setValue(-1);
  EXPECT_THAT(changes, ElementsAre(2, 0));
  EXPECT_EQ(dropdown.captionText()->text(), "Dev");
  ASSERT_TRUE(ui::testing::click(t, dropdown));
  EXPECT_TRUE(dropdown.isExpanded());
  dropdown.setValue(1);
  EXPECT_FALSE(dropdown.isExpanded()) << "choosing closes the list";
  // With no options left the value falls back to 0 even though nothing stands at that index, and
  // the caption becomes empty.
  dropdown.clearOptions();
  EXPECT_EQ(dropdown.value(), 0);
  EXPECT_EQ(dropdown.captionText()->text(), "");
}

}  // namespace
}  // namespace engine::ui
