// The gameplay tutorials' step-specific overlay controllers: what each shows
// when its step has neither message nor target, when the step's tap callback
// runs, and the ring's pulse, on the manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/testing/UiTesting.h"
#include "items/RewardsBarPrefabHandler.h"
#include "tests/tutorials/support/StepOverlayTest.h"
#include "tutorials/FirstGamePlayTutorialStepPrefabs.h"
#include "tutorials/SecondGamePlayTutorialStep15Prefab.h"
#include "tutorials/ThirdGamePlayTutorialStep1Prefab.h"
#include "tutorials/TutorialStepPresentation.h"

namespace {

using engine::ui::testing::click;

// The base fixture brings the manual clock `t`, the canvas, the current `presentation`, the tap
// counter `taps` and present(), which shows an overlay with an optional message and target. One
// step has run before a test's own body starts.
struct StepControllers : StepOverlayTest {
  StepControllers() { t.step(); }

  // Gives an empty name when the image has no sprite, so a missing face fails the comparison
  // instead of dereferencing null.
  static std::string face(const TutorialStepPrefab& controller) {
    const auto& sprite = controller.messageBoxManager->detectiveImage->sprite();
    return sprite ? sprite->name : std::string{};
  }
  // The speech box was presented: its bubble grows in from nothing.
  static bool speaking(const TutorialStepPrefab& controller) {
    // True just while the bubble is growing. It has to be asked right after the parts appear; once
    // the tween has reached full scale a presented box reads as not speaking.
    return controller.messageBoxManager->messageBox->localScale().x < 1;
  }
};

// How a controller's tap reaches the step.
enum class Tap {
  Completes,                // at once
  HidesThenCompletesLater,  // the message goes; the step's callback 3 s after the tap
  HidesOnlyCompletesItself  // the message goes; the step's callback 3 s after showing, tapped or not
};

// One row: how to show a controller and what is expected of it afterwards. With `showsAfter` 0 the
// parts are checked straight after showing.
struct Case {
  const char* name;
  // Type-erased, so controllers of different classes fit in one table; the result is the common
  // base pointer.
  std::function<TutorialStepPrefab*(StepControllers&)> show;
  double showsAfter;  // seconds before the controller shows its parts
  bool container, ring, dark, speech;
  // Compared only in rows where `speech` is true. In the other rows the value has no effect.
  const char* face;
  // These rows have no target, so the scale is just a margin such as 0.02 or 0.04. With a target
  // its width over the ring's is added, as in the rewards bar test: 100 / 200 + 0.02 = 0.52.
  float ringScale;  // 0: the pulse is not started
  Tap tap;
  // Whether a tap during the initial wait already reaches the step. It is checked only for rows
  // whose `showsAfter` is above 0.
  bool tappableAtOnce = false;
};

template <typename Prefab>
std::function<TutorialStepPrefab*(StepControllers&)> controllerOf() {
  // The pointer is borrowed: the overlay owns the controller, and it dangles once the overlay is
  // destroyed. It is null when the presentation found no controller.
  return [](StepControllers& test) -> TutorialStepPrefab* { return test.present<Prefab>().prefabController.get(); };
}

TEST_F(StepControllers, EachControllerShowsItsStepAndReportsTheTapAsItsStepWants) {
  const char* happy = "TutorialMascot-Happy";
  // Steps 11 and 16 leave the container hidden and are still expected to complete on a tap, so the
  // button has to work independently of the container.
  const Case cases[] = {
      {"base", controllerOf<FirstGamePlayTutorialStepPrefab>(), 0, true, true, true, true, happy, 0.02f, Tap::Completes},
      {"step 0", controllerOf<FirstGamePlayTutorialStep0Prefab>(), 0, true, false, true, true, happy, 0, Tap::Completes},
      {"step 1", controllerOf<FirstGamePlayTutorialStep1Prefab>(), 0, true, true, true, true, happy, 0.02f,
       Tap::Completes},
      {"step 3", controllerOf<FirstGamePlayTutorialStep3Prefab>(), 0, true, true, false, false, happy, 0.02f,
       Tap::Completes},
      {"step 5", controllerOf<FirstGamePlayTutorialStep5Prefab>(), 0, true, true, false, true, happy, 0.04f,
       Tap::Completes},
      {"step 7", controllerOf<FirstGamePlayTutorialStep7Prefab>(), 0, true, false, true, true, happy, 0,
       Tap::Completes},
      {"step 8", controllerOf<FirstGamePlayTutorialStep8Prefab>(), 1, true, false, true, true, happy, 0,
       Tap::HidesThenCompletesLater},
      {"step 9", controllerOf<FirstGamePlayTutorialStep9Prefab>(), 0, true, false, false, true, happy, 0,
       Tap::HidesOnlyCompletesItself},
      {"step 10", controllerOf<FirstGamePlayTutorialStep10Prefab>(), 2.5, true, false, true, true,
       "TutorialMascot-Surprised", 0, Tap::Completes},
      {"step 11", controllerOf<FirstGamePlayTutorialStep11Prefab>(), 0, false, false, false, false, happy, 0,
       Tap::Completes},
      {"step 12", controllerOf<FirstGamePlayTutorialStep12Prefab>(), 1.5, true, false, true, true, happy, 0,
       Tap::Completes, true},
      {"step 13", controllerOf<FirstGamePlayTutorialStep13Prefab>(), 0, true, true, false, true, happy, 0.02f,
       Tap::Completes},
      {"step 16", controllerOf<FirstGamePlayTutorialStep16Prefab>(), 0, false, true, false, false, happy, 0.02f,
       Tap::Completes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter belongs to the fixture and is shared by all rows, so it starts again from zero
    // here.
    taps = 0;
    TutorialStepPrefab* controller = c.show(*this);
    ASSERT_NE(controller, nullptr);
    // Does not keep the controller alive: it turns false once the component is gone, which the end
    // of the row checks.
    engine::Ref<TutorialStepPrefab> alive(controller);
    if (c.showsAfter > 0) {
      EXPECT_FALSE(active(controller->container)) << "nothing shown before the controller's own wait";
      if (c.tappableAtOnce) {
        ASSERT_TRUE(click(t, *controller->button));
        EXPECT_EQ(taps, 1) << "the tap counts before the message shows";
        // The early tap only counted and left the overlay up, so the counter is cleared and the
        // rest of the row can expect its own single tap.
        taps = 0;
      }
      // Checks both sides of the wait. For step 10, with 2.5 s, the container must be hidden at
      // 2.45 s and shown at 2.55 s.
      t.runFor(c.showsAfter - 0.05);
      EXPECT_FALSE(active(controller->container));
      t.runFor(0.1);
    }
    EXPECT_EQ(active(controller->container), c.container);
    EXPECT_EQ(active(controller->highlighter), c.ring);
    EXPECT_EQ(active(controller->blackBackground), c.dark);
    // Read before the 0.35 s run below, while the bubble is still growing.
    EXPECT_EQ(speaking(*controller), c.speech);
    if (c.speech) {
      EXPECT_EQ(face(*controller), c.face);
    }
    TutorialHighlighterRing& ring = *controller->highLighterManager;
    // Gives the ring time to shrink to its scale. The target scale is then compared almost
    // exactly, while the scale on screen gets 0.011 of room because the pulse keeps it moving.
    t.runFor(0.35);
    if (c.ringScale > 0) {
      EXPECT_NEAR(ring.targetScale.x, c.ringScale, 1e-5);
      EXPECT_NEAR(ring.transform().localScale().x, c.ringScale, 0.011);
    } else {
      EXPECT_EQ(ring.transform().localScale().x, 1) << "the ring is left as the template has it";
    }
    EXPECT_EQ(taps, 0);
    switch (c.tap) {
      case Tap::Completes:
        ASSERT_TRUE(click(t, *controller->button));
        EXPECT_EQ(taps, 1);
        break;
      case Tap::HidesThenCompletesLater:
        ASSERT_TRUE(click(t, *controller->button));
        EXPECT_FALSE(active(controller->container));
        EXPECT_FALSE(active(controller->blackBackground));
        // 2.9 s and then 0.2 s more put the two checks on either side of the 3 s that count from
        // the tap.
        t.runFor(2.9);
        EXPECT_EQ(taps, 0);
        t.runFor(0.2);
        EXPECT_EQ(taps, 1);
        break;
      case Tap::HidesOnlyCompletesItself:
        ASSERT_TRUE(click(t, *controller->button));
        EXPECT_FALSE(active(controller->container));
        EXPECT_EQ(taps, 0);
        // The overlay has been up for about 0.35 s, so this reaches about 3.1 s after showing. Had
        // the tap restarted the wait, the callback would come at about 3.35 s and the count here
        // would still be 0.
        t.runFor(2.75);  // 3 s after showing, tapped or not
        EXPECT_EQ(taps, 1);
        break;
    }
    // Longer than the 3 s waits, so a second callback still pending would be counted now.
    t.runFor(3.5);
    EXPECT_EQ(taps, 1) << "the step hears of it once";
    presentation->Destroy();
    t.step();
    EXPECT_FALSE(alive);
  }
}

// As in a tutorial, the step's callback completes the step, which removes
// the overlay from inside the controller's own wait.
TEST_F(StepControllers, StepNineGoesOnByItselfWithoutATapAndStepEightAfterItsTap) {
  TutorialStepPrefab* nine = present<FirstGamePlayTutorialStep9Prefab>().prefabController.get();
  ASSERT_NE(nine, nullptr);
  // Set after the overlay is shown, so the controller has to end up in the callback held at the
  // time of the tap. Destroying the presentation here removes the controller while its own wait is
  // still running.
  presentation->onButtonClicked = [this] {
    ++taps;
    presentation->Destroy();
  };
  t.runFor(2.9);
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(active(nine->container));
  t.runFor(0.2);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(presentation->mainPresentaionPrefab);

  // `taps` is not reset between the two halves: step 9 left it at 1, so step 8's completion is
  // expected to bring it to 2.
  TutorialStepPrefab* eight = present<FirstGamePlayTutorialStep8Prefab>().prefabController.get();
  ASSERT_NE(eight, nullptr);
  presentation->onButtonClicked = [this] {
    ++taps;
    presentation->Destroy();
  };
  // Past the 1 s that step 8 waits before it shows its message.
  t.runFor(1.1);
  ASSERT_TRUE(click(t, *eight->button));
  t.runFor(3.1);
  EXPECT_EQ(taps, 2);
  EXPECT_FALSE(presentation->mainPresentaionPrefab);
  // The clock runs on with both overlays gone, so anything still scheduled would run inside this
  // test.
  t.runFor(1);
}

// The waits belong to the overlay: removed meanwhile, it runs nothing more.
TEST_F(StepControllers, AWaitPendingWhenTheOverlayGoesRunsNothing) {
  struct Pending {
    const char* name;
    std::function<TutorialStepPrefab*(StepControllers&)> show;
    // Tap once the message is up, so that the wait pending at removal is the one after the tap and
    // not the one before showing.
    bool tapFirst;
  };
  const Pending cases[] = {
      {"step 8, before it shows", controllerOf<FirstGamePlayTutorialStep8Prefab>(), false},
      {"step 8, after the tap", controllerOf<FirstGamePlayTutorialStep8Prefab>(), true},
      {"step 9's own click", controllerOf<FirstGamePlayTutorialStep9Prefab>(), false},
      {"step 10", controllerOf<FirstGamePlayTutorialStep10Prefab>(), false},
      {"step 12", controllerOf<FirstGamePlayTutorialStep12Prefab>(), false},
  };
  for (const Pending& c : cases) {
    SCOPED_TRACE(c.name);
    taps = 0;
    TutorialStepPrefab* controller = c.show(*this);
    ASSERT_NE(controller, nullptr);
    if (c.tapFirst) {
      t.runFor(1.1);
      ASSERT_TRUE(click(t, *controller->button));
    }
    engine::Ref<TutorialStepPrefab> alive(controller);
    engine::Ref<engine::GameObject> box = controller->container;
    presentation->Destroy();
    t.step();
    // The removal must be complete before the children are counted, otherwise the overlay's own
    // disappearance would change the number.
    ASSERT_FALSE(alive);
    const std::size_t children = canvas->children().size();
    // Longer than the longest wait in the table, 3 s. A wait that outlived its overlay would have
    // fired by then, seen as a tap or as a change in the canvas's children.
    t.runFor(4);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(canvas->children().size(), children);
  }
}

TEST_F(StepControllers, TheFirstTutorialsStepsLookForTheControllersOfTheirTable) {
  // Steps 9 to 11 use the controllers numbered one above them.
  const std::pair<int, const char*> expected[] = {{0, FirstGamePlayTutorialStep0Prefab::TemplateName},
                                                  {9, FirstGamePlayTutorialStep10Prefab::TemplateName},
                                                  {10, FirstGamePlayTutorialStep11Prefab::TemplateName},
                                                  {11, FirstGamePlayTutorialStep12Prefab::TemplateName}};
  for (const auto& [step, templateName] : expected) {
    SCOPED_TRACE(step);
    std::unique_ptr<TarnwickTutorialStepPresentationBase> made = MakeFirstGamePlayTutorialPresentation(step);
    ASSERT_NE(made, nullptr);
    // Configured by hand with the template's name instead of from the data file, so this tests the
    // pairing of step and controller alone.
    made->Configure(templateName, "", MessageImpressionType::Happy);
    made->Show({}, 0);
    t.step();
    ASSERT_TRUE(made->mainPresentaionPrefab);
    // A presentation of another step finds no controller of its kind on this template.
    std::unique_ptr<TarnwickTutorialStepPresentationBase> other = MakeFirstGamePlayTutorialPresentation(step == 0 ? 9 : 0);
    // `other` is step 9's presentation when `step` is 0 and step 0's otherwise, so it never
    // belongs to the template it is given. Step 9's looks for the Step10 controller, for example,
    // and meets the Step0 template.
    other->Configure(templateName, "", MessageImpressionType::Happy);
    engine::LogCapture log;
    other->Show({}, 0);
    t.step();
    EXPECT_TRUE(log.contains("has no controller of its kind"));
    made->Destroy();
    other->Destroy();
    t.step();
  }
  // Valid steps run from 0 to the count minus 1. Outside that range the result is null, so callers
  // have to check it.
  EXPECT_EQ(MakeFirstGamePlayTutorialPresentation(-1), nullptr);
  EXPECT_EQ(MakeFirstGamePlayTutorialPresentation(FirstGamePlayTutorialStepCount), nullptr);
  EXPECT_NE(MakeFirstGamePlayTutorialPresentation(FirstGamePlayTutorialStepCount - 1), nullptr);
}

// The rewards bar's step: its reward with an animator (off until a tutorial
// plays a copy), under the step's own animator.
struct RewardsBarStep {
  // Everything is created under the canvas, which owns it. The struct's raw pointers are valid as
  // long as those objects are, and it has nothing to clean up.
  explicit RewardsBarStep(engine::GameObject& canvas) {
    step = &engine::GameObject::create("Step1", &canvas);
    step->transform().setSize({230, 130});
    step->transform().setAnchoredPosition({-100, 600});
    reward = &engine::ui::createImage(*step, "Reward").gameObject();
    reward->transform().setSize({100, 110});
    // Off here, so that finding the copy's animator enabled shows that the controller switched it
    // on.
    reward->addComponent<engine::ui::Animator>().setEnabled(false);
    auto& handler = step->addComponent<Modules::GameProgress::Rewards::RewardsBarStepPrefabHandler>();
    handler.reward = reward;
    stepAnimator = &step->addComponent<Modules::GameProgress::Rewards::RewardsBarStepPrefabAnimator>();
    stepAnimator->handler = &handler;
    stepAnimator->itemsInfluencedByAnimations = {reward};
    // Starts inactive and is found by name in the copy later: seeing it active there shows that
    // the copy brought its children along and that the controller turned this one on.
    engine::GameObject::create("quote", reward).setActive(false);
  }
  engine::GameObject* step = nullptr;
  engine::GameObject* reward = nullptr;
  Modules::GameProgress::Rewards::RewardsBarStepPrefabAnimator* stepAnimator = nullptr;
};

// The object must have an Image; there is no check for a missing one.
float alpha(const engine::GameObject& object) { return object.getComponent<engine::ui::Image>()->color().a; }

TEST_F(StepControllers, TheRewardsBarStepRingsACopyOfTheRewardAndKeepsItOnTheRewardAsTheBarMoves) {
  RewardsBarStep bar(*canvas);
  t.step();
  auto& shown = present<SecondGamePlayTutorialStep15Prefab>("", bar.reward);
  SecondGamePlayTutorialStep15Prefab* controller = shown.prefabController.get();
  ASSERT_NE(controller, nullptr);
  engine::GameObject* copy = controller->clonedRect.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, bar.reward);
  // The copy plays the ready-to-claim look; the bar's own reward is see-through under it.
  ASSERT_TRUE(controller->rewardAnimator);
  EXPECT_TRUE(controller->rewardAnimator->enabled());
  EXPECT_EQ(controller->rewardAnimator->currentState(), SecondGamePlayTutorialStep15Prefab::ReadyToClaimState);
  // Hidden through its alpha and not deactivated: the reward keeps its place in the bar, where the
  // ring and the copy go on following it.
  EXPECT_EQ(alpha(*bar.reward), 0);
  // The ring is the reward's width over the ring's, plus its own margin.
  EXPECT_NEAR(controller->highLighterManager->targetScale.x, 100.0f / 200.0f + 0.02f, 1e-5);
  EXPECT_FALSE(active(controller->container)) << "no message, no speech box";

  // The bar slides: ring and copy follow the reward, the copy's bubble shows.
  bar.step->transform().setAnchoredPosition({150, 420});
  // A single step has to be enough, so ring and copy take the reward's position directly and do
  // not glide after it. Positions are compared, not anchored offsets, because the three objects
  // have different parents.
  t.step();
  const engine::Vec3 at = bar.reward->transform().position();
  const engine::Vec3 ringAt = controller->highlighter->transform().position();
  const engine::Vec3 copyAt = copy->transform().position();
  EXPECT_NEAR(ringAt.x, at.x, 1e-3);
  EXPECT_NEAR(ringAt.y, at.y, 1e-3);
  EXPECT_NEAR(copyAt.x, at.x, 1e-3);
  EXPECT_NEAR(copyAt.y, at.y, 1e-3);
  EXPECT_TRUE(copy->findChild("quote")->activeSelf());

  // The tap gives the bar its reward back, then tells the step.
  t.runFor(0.4);
  // The tap is made on the ring, not on the button that covers the whole screen.
  ASSERT_TRUE(click(t, *controller->highlighter));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(alpha(*bar.reward), 1);
}

TEST_F(StepControllers, TheRewardsBarStepWithoutWhatItCopiesWarnsAndStillTakesTheTap) {
  SecondGamePlayTutorialStep15Prefab* controller =
      present<SecondGamePlayTutorialStep15Prefab>("با بردن بازی‌ها صندوقچه می‌گیری").prefabController.get();
  ASSERT_NE(controller, nullptr);
  // Made after the overlay was shown without a target; the controller does not know this bar,
  // which only supplies a valid source for the second call below.
  RewardsBarStep bar(*canvas);
  engine::LogCapture log;
  // Either argument missing gives null and one warning, so the two calls add up to 2.
  EXPECT_EQ(controller->CloneUIObject(nullptr, &controller->gameObject()), nullptr);
  EXPECT_EQ(controller->CloneUIObject(&bar.reward->transform(), nullptr), nullptr);
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 2u);
  EXPECT_TRUE(log.contains("Original object or target parent not assigned.", engine::LogLevel::Warning));
  // Without a target the step is a message with a tap anywhere; nothing follows anything.
  EXPECT_FALSE(controller->clonedRect);
  EXPECT_TRUE(active(controller->container));
  t.runFor(0.5);
  ASSERT_TRUE(click(t, *controller->globalButton));
  EXPECT_EQ(taps, 1);
}

// A ring that cannot be made leaves the reward lifted and a tap anywhere
// that gives the bar its reward back and goes on.
TEST_F(StepControllers, TheRewardsBarStepWithoutItsRingGoesOnWithATapAnywhere) {
  RewardsBarStep bar(*canvas);
  t.step();
  SecondGamePlayTutorialStep15Prefab* controller =
      present<SecondGamePlayTutorialStep15Prefab>().prefabController.get();
  ASSERT_NE(controller, nullptr);
  // The first showing, without a target, only serves to get a live controller. Its ring's name is
  // then replaced by one that does not exist, and Show is called again directly with the reward as
  // target.
  controller->highlighterPrefab = "NoSuchRing";
  {
    engine::LogCapture log;
    controller->Show([this] { ++taps; }, "", bar.reward, MessageImpressionType::Happy);
    // Just the missing ring may warn; lifting the reward out has to go through quietly.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u);
  }
  ASSERT_TRUE(controller->clonedRect) << "the reward is still lifted out of the dark";
  EXPECT_EQ(alpha(*bar.reward), 0);
  t.runFor(0.5);
  ASSERT_TRUE(active(&controller->globalButton->gameObject()));
  ASSERT_TRUE(click(t, *controller->globalButton));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(alpha(*bar.reward), 1) << "the bar's reward shows again";
}

TEST_F(StepControllers, TheThirdTutorialsSecondControllerMakesItsCopyInert) {
  engine::GameObject& card = engine::ui::createButton(*canvas, "KeyLimiter", "").gameObject();
  card.transform().setSize({200, 260});
  engine::ui::createImage(card, "Icon").transform().setSize({120, 120});
  t.step();
  auto& shown = present<ThirdGamePlayTutorialStep1Prefab>("", &card);
  ASSERT_NE(shown.prefabController.get(), nullptr);
  engine::GameObject& copy = *shown.prefabController->targetCopy;
  // The copy brings the card's Button component along, and it must not react as the real card
  // would.
  EXPECT_FALSE(copy.getComponent<engine::ui::Button>()->interactable());
  // The card is 200 wide: over a ring width of 200 that is 1, plus a margin of 0.04. The rewards
  // bar's step uses 0.02 instead.
  EXPECT_NEAR(shown.prefabController->highLighterManager->targetScale.x, 1.04f, 1e-5);
  // The card's icon drawn over the ring's centre does not take the tap.
  t.runFor(0.5);
  ASSERT_TRUE(click(t, *shown.prefabController->highlighter));
  EXPECT_EQ(taps, 1);
}

}  // namespace
