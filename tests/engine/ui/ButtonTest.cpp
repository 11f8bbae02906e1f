/*
 * Sends taps through the input queue and checks which button reacts, which listeners run and which
 * sprite shows. Each test creates a TestEngine first and then a ButtonScene inside it; queued
 * pointer events take effect when the engine steps. The tap helper steps for the caller and
 * reports failure if the button cannot be reached.
 */
#include "Boxes.h"

#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/testing/UiTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace engine::ui {
namespace {

using engine::testing::TestEngine;
using ::testing::ElementsAre;

// The sprites differ only in name, so comparing two of them tells which look is showing.
Sprite sprite(const char* name) { return Sprite{name, "atlas", {0, 0, 10, 10}, {0.5f, 0.5f}, {}}; }

// Members are initialised in order, each inside the one before: canvas, panel, button.
struct ButtonScene {
  Canvas& canvas = Canvas::createRoot("Canvas");
  GameObject& panel = placed(canvas.gameObject(), "Panel", {0, 0, 1080, 1920});
  Button& button = createButton(panel, "OK", "تایید");
  // The button covers x 100 to 300 and y 100 to 180 on screen, so its centre is at (200, 140).
  ButtonScene() { placeAt(button.gameObject(), {100, 100, 200, 80}); }
};

TEST(ButtonTest, TapRaisesClickOnce) {
  int clicks = 0;
  TestEngine t;
  ButtonScene s;
  s.button.onClick += [&] { ++clicks; };
  ASSERT_TRUE(ui::testing::click(t, s.button));
  EXPECT_EQ(clicks, 1);
  ASSERT_TRUE(ui::testing::click(t, "Canvas/Panel/OK/Text"));  // a tap on the label reaches the button
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Input::current().selected(), &s.button.gameObject());
}

// Each case gets a fresh engine and scene so that one change cannot affect the next. The listener
// stays connected throughout: the block applies to taps, not to calling onClick directly.
TEST(ButtonTest, TapsAreIgnoredWhenTheButtonCannotBeUsed) {
  struct Case {
    const char* what;
    std::function<void(ButtonScene&)> change;
  };
  const Case cases[] = {
      {"not interactable", [](ButtonScene& s) { s.button.setInteractable(false); }},
      {"group above not interactable", [](ButtonScene& s) { s.panel.addComponent<CanvasGroup>().setInteractable(false); }},
      {"component disabled", [](ButtonScene& s) { s.button.setEnabled(false); }},
  };
  for (const Case& c : cases) {
    int clicks = 0;
    TestEngine t;
    ButtonScene s;
    s.button.onClick += [&] { ++clicks; };
    c.change(s);
    Input::current().queueClick(s.button.transform().worldRect().center());
    t.step();
    EXPECT_EQ(clicks, 0) << c.what;
    s.button.onClick();  // code that presses the button runs the listeners regardless
    EXPECT_EQ(clicks, 1) << c.what;
  }
}

// The second button fills the screen and is moved to the back. If the disabled button let taps
// through, they would land there and raise behind.
TEST(ButtonTest, NonInteractableButtonStillTakesTheTap) {
  int behind = 0, clicks = 0;
  TestEngine t;
  ButtonScene s;
  Button& under = createButton(s.canvas.gameObject(), "Under");
  under.gameObject().setAsFirstSibling();
  placeAt(under.gameObject(), {0, 0, 1080, 1920});
  under.onClick += [&] { ++behind; };
  s.button.onClick += [&] { ++clicks; };
  s.button.setInteractable(false);
  ASSERT_TRUE(ui::testing::click(t, s.button));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(behind, 0) << "a disabled button still covers what lies below";
}

// The listener list changes while it is being called. A removed listener is skipped at once, while
// an added one waits for the next click.
TEST(ButtonTest, ListenersChangedDuringAClick) {
  std::vector<std::string> calls;
  TestEngine t;
  ButtonScene s;
  Connection second, third;
  s.button.onClick += [&] {
    calls.push_back("first");
    second.disconnect();
    // The connected() check keeps later clicks from adding another "third" each time.
    if (!third.connected()) third = s.button.onClick += [&] { calls.push_back("third"); };
  };
  second = s.button.onClick += [&] { calls.push_back("second"); };
  ASSERT_TRUE(ui::testing::click(t, s.button));
  EXPECT_THAT(calls, ElementsAre("first")) << "removed before its turn, added ones wait";
  calls.clear();
  ASSERT_TRUE(ui::testing::click(t, s.button));
  EXPECT_THAT(calls, ElementsAre("first", "third"));

  calls.clear();
  s.button.onClick.clear();
  s.button.onClick += [&] {
    calls.push_back("clearing");
    // Clearing from inside a listener also removes the running one, so two taps give one
    // "clearing" in total.
    s.button.onClick.clear();
  };
  s.button.onClick += [&] { calls.push_back("after clear"); };
  ASSERT_TRUE(ui::testing::click(t, s.button));
  ASSERT_TRUE(ui::testing::click(t, s.button));
  EXPECT_THAT(calls, ElementsAre("clearing"));
}

// The first two tries have only one end of the tap on the button: off lies far outside its
// rectangle. The third keeps both ends on it with a frame between them.
TEST(ButtonTest, ClickNeedsDownAndUpOnTheSameButton) {
  int clicks = 0;
  TestEngine t;
  ButtonScene s;
  s.button.onClick += [&] { ++clicks; };
  const Vec2 on = s.button.transform().worldRect().center();
  const Vec2 off{900, 1500};
  Input& input = Input::current();
  input.queuePointerDown(on);
  t.step();
  input.queuePointerUp(off);
  t.step();
  input.queuePointerDown(off);
  t.step();
  input.queuePointerUp(on);
  t.step();
  EXPECT_EQ(clicks, 0);
  input.queuePointerDown(on);
  t.step();
  EXPECT_TRUE(Input::getPointer());
  input.queuePointerUp(on);
  t.step();
  EXPECT_EQ(clicks, 1) << "held over frames";
}

TEST(ButtonTest, SpriteSwapShowsPressedAndDisabledLooks) {
  TestEngine t;
  ButtonScene s;
  Image& image = *s.button.targetGraphic();
  image.setSprite(sprite("normal"));
  // The order is hover, pressed, disabled. The button swaps only the active sprite, so letting go
  // or enabling it again brings back "normal".
  s.button.setSpriteState({sprite("hover"), sprite("pressed"), sprite("disabled")});
  EXPECT_EQ(image.activeSprite(), sprite("normal"));

  Input::current().queuePointerDown(s.button.transform().worldRect().center());
  t.step();
  EXPECT_EQ(s.button.currentState(), SelectionState::Pressed);
  EXPECT_EQ(image.activeSprite(), sprite("pressed"));
  EXPECT_EQ(image.sprite(), sprite("normal")) << "the image keeps its own sprite";
  Input::current().queuePointerUp(s.button.transform().worldRect().center());
  t.step();
  EXPECT_EQ(image.activeSprite(), sprite("normal"));

  // Interactable changes show at once, without a step, unlike the pointer events above.
  s.button.setInteractable(false);
  EXPECT_EQ(image.activeSprite(), sprite("disabled"));
  s.button.setInteractable(true);
  auto& group = s.panel.addComponent<CanvasGroup>();
  group.setInteractable(false);
  EXPECT_EQ(s.button.currentState(), SelectionState::Disabled) << "a group change reaches the button";
  group.setInteractable(true);
  EXPECT_EQ(image.activeSprite(), sprite("normal"));
}

// The blocker is created after the panel under the same canvas, so it lies on top and takes the
// tap. Hidden buttons and unknown paths also give a failed result instead of a click.
TEST(ButtonTest, TapHelperRefusesACoveredOrHiddenButton) {
  int clicks = 0;
  TestEngine t;
  ButtonScene s;
  s.button.onClick += [&] { ++clicks; };
  imageBox(s.canvas.gameObject(), "Blocker", {0, 0, 1080, 1920});
  const ::testing::AssertionResult covered = ui::testing::click(t, s.button);
  EXPECT_FALSE(covered);
  EXPECT_THAT(covered.message(), ::testing::HasSubstr("'Canvas/Blocker'"));
  EXPECT_THAT(covered.message(), ::testing::HasSubstr("Button")) << "with a dump of the scene";
  EXPECT_EQ(clicks, 0);

  s.panel.setActive(false);
  EXPECT_FALSE(ui::testing::click(t, s.button));
  EXPECT_FALSE(ui::testing::click(t, "Canvas/Nowhere"));
}

// The copy is moved to (500, 500), clear of the original, so the tap can reach only the copy. A
// count of 0 then shows that the listener was not cloned.
TEST(ButtonTest, CloneKeepsSettingsButNotListeners) {
  int clicks = 0;
  TestEngine t;
  ButtonScene s;
  s.button.onClick += [&] { ++clicks; };
  s.button.setSpriteState({std::nullopt, sprite("pressed"), std::nullopt});
  GameObject& copy = s.button.gameObject().clone(&s.panel);
  placeAt(copy, {500, 500, 200, 80});
  Button& other = *copy.getComponent<Button>();
  EXPECT_EQ(other.targetGraphic(), copy.getComponent<Image>()) << "points into the copy";
  EXPECT_EQ(other.spriteState(), s.button.spriteState());
  ASSERT_TRUE(ui::testing::click(t, other));
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine::ui
