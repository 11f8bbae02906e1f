// A tutorial step's overlay: made from its template under the screen's
// canvas, shown by its controller after the step's delay, removed with
// everything in it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/panels/PanelEvents.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/testing/UiTesting.h"
#include "tests/tutorials/support/StepOverlayTest.h"
#include "tutorials/TutorialStepPresentation.h"

namespace {

using engine::ui::testing::click;

// Adds one target to the fixture: a 400 by 120 button pinned to a single anchor point, so its size
// is its own and does not stretch with the canvas. The frame run here lets the button take its
// place before a test presents a step on it.
struct StepPresentation : StepOverlayTest {
  StepPresentation() {
    key = &engine::ui::createButton(*canvas, "Key", "س").gameObject();
    key->transform().setAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    key->transform().setSize({400, 120});
    t.step();
  }

  engine::GameObject* key = nullptr;
};

// The cases share one fixture, so each goes through the whole life of a step: shown, checked,
// tapped once, destroyed. A failed ASSERT ends the whole test and leaves the later cases unrun.
TEST_F(StepPresentation, EachStepShowsWhatItsMessageAndTargetAsk) {
  struct Case {
    const char* name;
    const char* message;
    bool target;
    bool speech, ringAroundCopy, tapAnywhere;
  };
  // The first message is a space and a tab, not an empty string: blank text has to count as no
  // message, so no tap anywhere is expected even though the template's speech container shows.
  const Case cases[] = {
      {"neither: the template's own look", " \t", false, true, false, false},
      {"a target only: the ring and the copy", "", true, false, true, false},
      {"a message only: the speech and a tap anywhere", "سلام", false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& shown = present<SecondGamePlayTutorialStepPrefab>(c.message, c.target ? key : nullptr);
    TutorialStepPrefab* controller = shown.prefabController.get();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(shown.mainPresentaionPrefab->transform().parent(), &canvas->transform());
    EXPECT_EQ(active(controller->container), c.speech);
    EXPECT_EQ(controller->targetCopy != nullptr, c.ringAroundCopy);
    EXPECT_EQ(active(controller->globalButton->gameObject()), c.tapAnywhere);
    // An implication: an active ring is demanded where a copy is expected, and the other cases
    // pass this line either way. The first case still needs its ring, since the tap below goes to
    // it.
    EXPECT_TRUE(active(controller->highlighter) || !c.ringAroundCopy);
    if (c.tapAnywhere) {
      EXPECT_EQ(controller->messageBoxManager->messageText->text(), c.message);
      ASSERT_TRUE(click(t, *controller->globalButton));
    } else {
      t.runFor(0.4);  // the ring takes taps once it has settled
      ASSERT_TRUE(click(t, *controller->highlighter));
    }
    EXPECT_EQ(taps, 1);
    // The counter belongs to the fixture and outlives the presentation, so it is cleared for the
    // next case.
    taps = 0;
    shown.Destroy();
    t.step();
  }
}

// The ratio of the widths is 2, so the expected rest scales put the margin at 0.03 for the first
// tutorial and 0.04 for the second.
TEST_F(StepPresentation, TheRingIsTheTargetsWidthPlusItsMarginAndBreathesABumpAroundIt) {
  // The target is twice the ring's width.
  auto& first = present<FirstGamePlayTutorialStepPrefab>("", key);
  TutorialHighlighterRing& ring = *first.prefabController->highLighterManager;
  EXPECT_NEAR(ring.targetScale.x, 2.03f, 1e-4);
  // Sampling starts after the ring has arrived at its pulse; scales from its way there would
  // otherwise end up in the extremes.
  t.runFor(0.3);
  // Both start values lie outside the expected range, so the first sample replaces them. The pulse
  // is 0.01 to either side of 2.03, which gives 2.02 and 2.04.
  float smallest = 10, largest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    t.step();
    smallest = std::min(smallest, ring.transform().localScale().x);
    largest = std::max(largest, ring.transform().localScale().x);
  }
  EXPECT_NEAR(smallest, 2.02f, 2e-3);
  EXPECT_NEAR(largest, 2.04f, 2e-3);
  first.Destroy();
  auto& other = present<SecondGamePlayTutorialStepPrefab>("", key);
  EXPECT_NEAR(other.prefabController->highLighterManager->targetScale.x, 2.04f, 1e-4);
}

// The delay counts in milliseconds: with 2000, nothing shows at 1.9 seconds and the step is there
// at 2.1. The overlay object exists from the start; the controller reference stays empty until the
// wait is over.
TEST_F(StepPresentation, TheOverlayWaitsForTheShowDelayBeforeShowingAnything) {
  auto& shown = present<SecondGamePlayTutorialStepPrefab>("سلام", nullptr, 2000);
  ASSERT_TRUE(shown.mainPresentaionPrefab);
  EXPECT_EQ(shown.mainPresentaionPrefab->getComponent<engine::ui::Canvas>()->sortingLayerName(), "Overlay");
  t.runFor(1.9);
  EXPECT_FALSE(shown.prefabController);
  t.runFor(0.2);
  ASSERT_TRUE(shown.prefabController);
  EXPECT_TRUE(active(shown.prefabController->container));
}

TEST_F(StepPresentation, AnOverlayDestroyedDuringTheShowDelayShowsNothing) {
  auto& shown = present<SecondGamePlayTutorialStepPrefab>("سلام", key, 2000);
  // A second reference to the overlay, so that its end can be seen independently of the
  // presentation: it turns empty once the object is destroyed.
  engine::Ref<engine::GameObject> overlay = shown.mainPresentaionPrefab;
  shown.Destroy();
  t.step();
  EXPECT_FALSE(overlay);
  // Counted after the overlay has left, so anything the expired wait might still create would
  // raise the number.
  const std::size_t children = canvas->children().size();
  t.runFor(2.5);
  EXPECT_FALSE(shown.prefabController);
  EXPECT_EQ(canvas->children().size(), children) << "nothing was made after the delay";
  // And a presentation dropped while waiting leaves its wait harmlessly.
  present<SecondGamePlayTutorialStepPrefab>("سلام", key, 2000);
  // Here the presentation object itself goes while its wait is pending. Nothing is checked
  // afterwards; the test passes by running beyond the delay without a crash.
  presentation.reset();
  t.runFor(2.5);
}

// The tap that ends a tutorial removes its step's presentation, while the
// overlay leaves only at the end of the frame: a second tap there is lost.
TEST_F(StepPresentation, ATapOnTheOverlayAfterItsPresentationIsGoneDoesNothing) {
  auto& shown = present<SecondGamePlayTutorialStepPrefab>("سلام", nullptr);
  ASSERT_NE(shown.prefabController.get(), nullptr);
  // Taken before the tap, because the reset below frees the object that shown refers to; from then
  // on the test may use this reference but not shown.
  engine::Ref<engine::ui::Button> anywhere = shown.prefabController->globalButton;
  ASSERT_TRUE(anywhere);
  anywhere->onClick.add([this] { presentation.reset(); });
  // Invoked directly, with no frame between the two taps, as the overlay would be gone after one.
  // This first tap both counts and drops the presentation.
  anywhere->onClick();
  EXPECT_EQ(taps, 1);
  ASSERT_TRUE(anywhere) << "the overlay is still there in this frame";
  anywhere->onClick();
  EXPECT_EQ(taps, 1);
}

TEST_F(StepPresentation, TheThirdTutorialsCopyOfTheTargetTakesNoTap) {
  auto& shown = present<ThirdGamePlayTutorialStepPrefab>("", key);
  engine::GameObject& copy = *shown.prefabController->targetCopy;
  EXPECT_FALSE(copy.getComponent<engine::ui::Button>()->interactable());
  EXPECT_EQ(copy.getComponent<engine::ui::Canvas>()->sortingOrder(), 1000);
  // Drawn over the ring, the copy lets a tap on its middle, its label
  // included, through to the ring.
  const auto pictures = copy.getComponentsInChildren<engine::ui::Graphic>(true);
  // More than one picture proves that the search reached the copy's children, so the loop below
  // does not check the root alone.
  ASSERT_GT(pictures.size(), 1u);
  for (const auto* picture : pictures) EXPECT_FALSE(picture->raycastTarget()) << picture->gameObject().name();
  // Queued at a screen position instead of sent to a named button, so the input module decides
  // what lies under it. The count of one then shows that the tap passed through the copy.
  t.engine().module<engine::ui::Input>().queueClick(copy.transform().worldRect().center());
  t.step();
  EXPECT_EQ(taps, 1);
}

TEST_F(StepPresentation, AShownStepCoversTheScreenWhileItsOverlayIsOnIt) {
  const engine::PanelEvents& popups = t.engine().module<engine::PanelEvents>();
  auto& shown = present<SecondGamePlayTutorialStepPrefab>("سلام", key);
  EXPECT_TRUE(popups.covered()) << "the screen's own popups would open over the step";
  // The step still exists here, so covering follows whether the overlay is active in the
  // hierarchy, not just whether it was made.
  canvas->setActive(false);
  EXPECT_FALSE(popups.covered()) << "hidden with its screen";
  canvas->setActive(true);
  EXPECT_TRUE(popups.covered());
  shown.Destroy();
  t.step();
  EXPECT_FALSE(popups.covered());
}

}  // namespace
