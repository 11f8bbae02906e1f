// The app-wide spotlight of the one-time hints, on the manual clock, over a
// screen with one control to highlight.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/testing/UiTesting.h"
#include "tutorials/Highlighter.h"

namespace {

using engine::ui::testing::click;

// Gives each test a fresh canvas with one button and a built Highlighter. Taps on the button add
// to pressed and the highlight's own callback adds to confirmed, so a test can tell the two
// effects of one tap apart.
struct HighlighterFixture : ::testing::Test {
  HighlighterFixture() {
    auto& canvas = engine::ui::Canvas::createRoot("Canvas");
    control = &engine::ui::createButton(canvas.gameObject(), "CosmeticsTab", "Cosmetics");
    // Anchored a tenth of the way up the screen. The message position test relies on the control
    // being this low.
    control->transform().setAnchors({0.5f, 0.1f}, {0.5f, 0.1f});
    control->transform().setSize({300, 150});
    control->onClick.add([this] { ++pressed; });
    highlighter = Highlighter::Build(nullptr).getComponent<Highlighter>();
    t.step();
  }
  // The callback is static and outlives the test, and one test stores a lambda that refers to a
  // local counter. Clearing it here keeps a later closing from writing to that dead variable.
  ~HighlighterFixture() override { Highlighter::OnHighlighterDisabled() = nullptr; }

  void highlight(bool canSkip = false, bool moreBackVisibility = false) {
    highlighter->HighlightObject(control->transform(), "ظاهرت را عوض کن!", HighlighterMessageType::VeryHappy, canSkip,
                                 [this] { ++confirmed; }, 0, true, 0, moreBackVisibility);
    // Tests look and tap only after this second, when the darkness is expected to have its final
    // alpha.
    t.runFor(1);
  }
  engine::GameObject& background() { return highlighter->highlighterBackground->gameObject(); }
  engine::GameObject& ring() { return highlighter->highlighterRing->gameObject(); }
  float ringScaleNow() { return ring().transform().localScale().x; }
  bool shown() { return highlighter->highlighterContainer->activeInHierarchy(); }

  engine::testing::TestEngine t;
  engine::ui::Button* control = nullptr;
  Highlighter* highlighter = nullptr;
  int pressed = 0;
  int confirmed = 0;
};

TEST_F(HighlighterFixture, TheRingClosesOnTheTargetsLargerSideAndPulsesToHalfAgainItsSize) {
  struct Case {
    engine::Vec2 size;
    float settled;
  };
  // 300 x 150 rings at 300 / 600 x 1.2; a negative side counts by its length.
  for (const Case c : {Case{{300, 150}, 0.6f}, Case{{-150, -480}, 0.96f}}) {
    control->transform().setSize(c.size);
    highlighter->HighlightObject(control->transform(), "", HighlighterMessageType::Happy, false, nullptr, 0, true, 0,
                                 false);
    t.step();
    EXPECT_GT(ringScaleNow(), 5) << "the ring starts wide";
    // Runs just past the closing animation, so the settled scale is read and the pulse has begun.
    t.runFor(highlighter->highlighterAnimationDuration + 0.05);
    EXPECT_NEAR(highlighter->ringScale(), c.settled, 1e-4);
    EXPECT_TRUE(highlighter->ringPulsing());
    float smallest = 100, largest = 0;
    // Samples the scale frame by frame, so the extremes may fall slightly beside the true peaks,
    // hence the 0.02 tolerance. The first case should swing between 0.6 and 0.9, the second
    // between 0.96 and 1.44.
    for (int frame = 0; frame < 150; ++frame) {
      t.step();
      smallest = std::min(smallest, ringScaleNow());
      largest = std::max(largest, ringScaleNow());
    }
    EXPECT_NEAR(smallest, c.settled, 0.02f);
    EXPECT_NEAR(largest, c.settled * 1.5f, 0.02f);
    // Closes this highlight so that the next size starts from a closed overlay.
    ASSERT_TRUE(click(t, ring()));
  }
}

TEST_F(HighlighterFixture, TheDarknessIsLighterWhenMoreOfTheScreenShouldShow) {
  for (const bool more : {true, false}) {
    highlight(false, more);
    EXPECT_NEAR(highlighter->highlighterBackground->color().a, more ? 0.65f : 0.93f, 1e-3);
    EXPECT_TRUE(Highlighter::IsAnyMessageShowing());
    ASSERT_TRUE(click(t, ring()));
    // Read straight after the tap without running the clock on: closing clears the darkness at
    // once, with no fade to wait for.
    EXPECT_EQ(highlighter->highlighterBackground->color().a, 0);
    EXPECT_FALSE(Highlighter::IsAnyMessageShowing());
  }
}

TEST_F(HighlighterFixture, OnlyTheRingConfirmsAndItPressesTheRealControl) {
  highlight();
  // The darkness takes the tap and does nothing.
  ASSERT_TRUE(click(t, background()));
  EXPECT_TRUE(shown());
  EXPECT_EQ(pressed, 0);
  // Must be tried while the highlight is still up, since the ring tap below closes it.
  EXPECT_FALSE(click(t, *control)) << "the control is under the darkness";
  ASSERT_TRUE(click(t, ring()));
  EXPECT_FALSE(shown());
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(highlighter->objectClone) << "the copy goes";
}

TEST_F(HighlighterFixture, ASkippableHighlightIsConfirmedByATapOnTheDarknessToo) {
  highlight(true);
  ASSERT_TRUE(click(t, background()));
  EXPECT_FALSE(shown());
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(confirmed, 1);
}

TEST_F(HighlighterFixture, TheMessageAloneSitsLowWithoutATargetAndClosesOnATapAnywhere) {
  // With no target there is no control to press, so closing runs the callback but pressed stays 0.
  highlighter->ShowMessage("پیام", HighlighterMessageType::VeryHappy, [this] { ++confirmed; }, 0, 0, false);
  t.runFor(1);
  HighlighterMessageBox& box = *highlighter->highlighterMessageBox;
  EXPECT_TRUE(box.gameObject().activeInHierarchy());
  EXPECT_FALSE(ring().activeInHierarchy());
  EXPECT_FLOAT_EQ(box.transform().position().y, box.botPosition->position().y);
  EXPECT_EQ(box.messageText->text(), "پیام");
  ASSERT_TRUE(click(t, background()));
  EXPECT_FALSE(shown());
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(pressed, 0);
}

TEST_F(HighlighterFixture, ATargetLowOnTheScreenPutsTheMessageHigh) {
  highlight();
  HighlighterMessageBox& box = *highlighter->highlighterMessageBox;
  EXPECT_FLOAT_EQ(box.transform().position().y, box.topPosition->position().y);
}

// The second highlight is drawn 1.5 s after the first closing and the check comes at 3.5 s, well
// past the 2 s mark, with no notice. The second closing then starts its own 2 s: nothing at 1.9 s,
// one notice at 2.1 s.
TEST_F(HighlighterFixture, TheClosedNoticeComesTwoSecondsAfterClosingUnlessAnotherOverlayIsDrawn) {
  int notices = 0;
  Highlighter::OnHighlighterDisabled() = [&notices] { ++notices; };
  highlight();
  ASSERT_TRUE(click(t, ring()));
  t.runFor(1.5);
  highlight();  // drawn within the 2 s: that notice never comes
  t.runFor(1);
  EXPECT_EQ(notices, 0);
  ASSERT_TRUE(click(t, ring()));
  t.runFor(1.9);
  EXPECT_EQ(notices, 0);
  t.runFor(0.2);
  EXPECT_EQ(notices, 1);
}

TEST_F(HighlighterFixture, ATargetGoneDuringTheDelayLeavesNothingUp) {
  // The 1 is the delay in seconds before the overlay is drawn. The target is destroyed one frame
  // in, and the 1.5 s run goes past the moment of drawing.
  highlighter->HighlightObject(control->transform(), "", HighlighterMessageType::Happy, false, nullptr, 0, true, 1,
                               false);
  t.step();
  engine::destroy(control->gameObject());
  t.runFor(1.5);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(Highlighter::IsAnyMessageShowing());
}

TEST_F(HighlighterFixture, TheFirstHighlighterIsTheInstance) {
  EXPECT_EQ(Highlighter::Instance(), highlighter);
  // A second highlighter must not take over the instance, even after a frame has run.
  Highlighter::Build(nullptr);
  t.step();
  EXPECT_EQ(Highlighter::Instance(), highlighter);
}

}  // namespace
