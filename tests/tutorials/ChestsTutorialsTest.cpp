// The two chest tutorials on the manual clock: their steps, stored flags
// and finish events over a relaunch, and what their overlays show (the
// lifted rewards-bar reward, the ring on its target, the speech box).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/events/EventBus.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/RewardsBarPrefabHandler.h"
#include "tutorials/ChestsFirstTutorialManager.h"
#include "tutorials/ChestsSecondTutorialManager.h"
#include "tutorials/ChestsTutorialStepPrefabs.h"

namespace {

using engine::GameObject;
using Modules::GameProgress::Rewards::RewardsBarPrefabHandler;

// Plays the two chest tutorials from start to stored flag on a manual clock. Starting a manager
// raises OnStepChanged, the test's handler answers with the target object, and after a delay the
// step's overlay shows a ring or a full-screen button whose tap completes the step. The tests then
// compare three things that must agree: the overlay under the canvas, the finish events received,
// and the flags as a newly opened store reads them from disk. The managers keep their flags in the
// fixture's prefs, so a value set there before a manager is made acts as an earlier run.
constexpr const char* kPassed = "ChestsFirstTutorialUniqueKey_IsPassed";
constexpr const char* kRewardsBarStep = "ChestsFirstTutorialUniqueKey_isChestRewardsBarStepPassed";
constexpr const char* kSecondPassed = "ChestsSecondTutorialUniqueKey_IsPassed";
// Past every step's show delay and the ring's first growth.
constexpr double kShown = 1.5;

// Owns a canvas with a real rewards bar and a plain object in place of the play button, and
// records step changes and finish events for the tests to compare. Each test makes its own
// manager, so it can prepare the stored flags first.
class ChestsTutorials : public testing::Test {
 protected:
  ChestsTutorials() {
    engine::Resources& resources = engine::Resources::current();
    // The templates have to be registered before the bar is instantiated by name below and before
    // a step asks for its overlay.
    ChestsTutorialStepPrefabs::AddTemplates(resources);
    RewardsBarPrefabHandler::AddTemplate(resources);
    canvas = &engine::ui::Canvas::createRoot("Canvas").gameObject();
    bar = resources.instantiate(Modules::GameProgress::Rewards::RewardsBarPresentation::TemplateName, canvas)
              ->getComponent<RewardsBarPrefabHandler>();
    playButton = &GameObject::create("PlayButtonHolder", canvas);
    // The width of 400 is what the ring's expected scale in the play-button step is worked out
    // from.
    playButton->transform().setSize({400, 200});
    playButton->transform().setAnchoredPosition({0, -600});
    for (const char* event : {ChestsFirstTutorialManager::ChestsFirstTutorialFinishEvent,
                              ChestsSecondTutorialManager::ChestsSecondTutorialFinishEvent}) {
      hooks.push_back(engine::EventBus::current().subscribe(event, [this, event](std::string_view) {
        finishEvents.push_back(event);
        // What is stored when the event goes out.
        passedAtEvent.push_back(relaunchedStore().getInt(kSecondPassed, 0));
      }));
    }
  }
  ~ChestsTutorials() override {
    // The handlers capture this and write to its vectors, so they are cut off before the members
    // are destroyed.
    for (auto& hook : hooks) hook.disconnect();
  }

  // A store read afresh from the data folder, as the next run reads it.
  engine::PreferenceStore relaunchedStore() { return engine::PreferenceStore(folder.path()); }

  // The chests-first tutorial as the master makes it, with the main menu's targets.
  ChestsFirstTutorialManager& makeFirst() {
    // The fixture keeps ownership and the caller gets a reference, which is valid until first is
    // reset or replaced.
    first = ChestsFirstTutorialManagerFactory(ChestsFirstTutorialConfigurerService::Default(), &prefs).CreateManager();
    auto& manager = static_cast<ChestsFirstTutorialManager&>(*first);
    manager.OnStepChanged += [this, &manager](int step) {
      changes.push_back(step);
      // The manager does not know its targets; it learns them here, as the step is announced. Step
      // 0 gets the first reward of the bar, a later step gets the play button.
      manager.SetCurrentStepTargetObject(step == 0 ? bar->GetRewardsBarTutorialObjetcs(0) : playButton);
    };
    return manager;
  }

  // The overlay shown now (the active one under the canvas), or none.
  GameObject* overlay(const char* name) {
    for (const auto& child : canvas->children()) {
      // A destroyed object can stay among the children until the engine steps, so pending ones are
      // skipped. That lets a test check that the overlay is gone right after a tap.
      if (child->name() == name && child->activeSelf() && !child->destroyPending()) return child.get();
    }
    return nullptr;
  }
  // The ring made for the step's target on `shown`.
  ChestsFirstTutorialHighliterRing* ring(GameObject& shown) {
    auto* controller = shown.getComponent<TutorialStepPrefab>();
    // Null when the step has no controller, no highlighter, or a highlighter of another kind, so
    // callers check the result before using it.
    return controller && controller->highlighter ? controller->highlighter->getComponent<ChestsFirstTutorialHighliterRing>()
                                                 : nullptr;
  }
  // Alpha of the bar's own icon, not of the copy: 0 while the reward is lifted onto the overlay, 1
  // otherwise.
  float rewardAlpha() { return bar->rewardsBarStepPrefabHandlers[0]->rewardIcon->color().a; }

  // The order of these members matters: prefs opens the folder's path, so folder comes first, and
  // the engine comes before the manager, so the manager is destroyed while the engine still
  // exists.
  engine::testing::ScratchFolder folder;
  engine::testing::TestEngine t;
  engine::PreferenceStore prefs{folder.path()};
  GameObject* canvas = nullptr;
  RewardsBarPrefabHandler* bar = nullptr;
  GameObject* playButton = nullptr;
  std::unique_ptr<TarnwickTutorialManager<ChestsFirstTutorialStep>> first;
  std::vector<int> changes;
  std::vector<std::string> finishEvents;
  std::vector<int> passedAtEvent;
  std::vector<engine::Connection> hooks;
};

TEST_F(ChestsTutorials, AFirstRunLiftsTheBarsRewardThenRingsPlayAndStoresBothFlags) {
  ChestsFirstTutorialManager& tutorial = makeFirst();
  EXPECT_EQ(ChestsFirstTutorialManager::Instance(), &tutorial);
  tutorial.Start();
  t.runFor(kShown);
  ASSERT_EQ(changes, std::vector<int>{0});

  GameObject* step0 = overlay(ChestsFirstTutorialStep0Prefab::TemplateName);
  ASSERT_TRUE(step0) << "the rewards-bar step's overlay is up";
  auto& lifting = *step0->getComponent<ChestsFirstTutorialStep0Prefab>();
  ASSERT_TRUE(lifting.clonedRect) << "a copy of the bar's reward is lifted out of the dark";
  // The lifted object must be a copy. Moving the original would take the reward out of the bar's
  // own layout.
  EXPECT_NE(&lifting.clonedRect->gameObject(), bar->GetRewardsBarTutorialObjetcs(0));
  ASSERT_TRUE(lifting.rewardAnimator);
  EXPECT_EQ(lifting.rewardAnimator->currentState(), ChestsFirstTutorialStep0Prefab::AnimationReadyToClaimName);
  EXPECT_FLOAT_EQ(rewardAlpha(), 0) << "the bar's own reward is hidden under its copy";
  ChestsFirstTutorialHighliterRing* ring0 = ring(*step0);
  ASSERT_TRUE(ring0);
  const float rewardWidth = bar->GetRewardsBarTutorialObjetcs(0)->transform().rect().width;
  // The ring's scale is the target's width divided by 200, plus a small margin of 0.02 in this
  // step. The play-button step below uses 0.04.
  EXPECT_NEAR(ring0->targetScale.x, rewardWidth / 200 + 0.02f, 1e-4);
  EXPECT_TRUE(ring0->button->interactable());
  ChestsFirstTutorialStepMessageBox* box = lifting.messageBoxManager.get();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->messageBox->gameObject().activeInHierarchy());
  EXPECT_EQ(box->messageText->text(),
            ChestsFirstTutorialConfigurerService::Default().presentationConfigurers[0].message);

  // The copy follows the bar when the bar moves.
  bar->transform().setAnchoredPosition(bar->transform().anchoredPosition() + engine::Vec2{0, 80});
  // One frame is enough: the copy takes its place from the bar again while the overlay is up,
  // rather than once when it is made.
  t.step();
  EXPECT_NEAR(lifting.clonedRect->position().y, bar->GetRewardsBarTutorialObjetcs(0)->transform().position().y, 0.01);

  // Calls the handler directly, and no frame runs before the checks below, so the flag, the event
  // and the removed overlay must all be in place when the tap returns.
  ring0->button->onClick();
  EXPECT_FLOAT_EQ(rewardAlpha(), 1) << "the bar's reward shows again";
  EXPECT_EQ(relaunchedStore().getInt(kRewardsBarStep, 0), 1);
  // The bar step has a flag of its own. The flag for the whole tutorial waits for the last step,
  // so a relaunch in between can resume at the play button.
  EXPECT_EQ(relaunchedStore().getInt(kPassed, 0), 0);
  EXPECT_EQ(finishEvents.size(), 1u) << "announced when step 0 is done";
  EXPECT_EQ(tutorial.currentStepIndex, 1);
  EXPECT_FALSE(overlay(ChestsFirstTutorialStep0Prefab::TemplateName));

  t.runFor(kShown);
  EXPECT_EQ(changes, (std::vector<int>{0, 1}));
  GameObject* step1 = overlay(ChestsFirstTutorialStepPrefab::TemplateName);
  ASSERT_TRUE(step1) << "the play button's overlay is up";
  ChestsFirstTutorialHighliterRing* ring1 = ring(*step1);
  ASSERT_TRUE(ring1);
  // 400 / 200 + 0.04 = 2.04, from the size the fixture gave the play button.
  EXPECT_NEAR(ring1->targetScale.x, 400.f / 200 + 0.04f, 1e-4);
  EXPECT_NEAR(ring1->transform().position().y, playButton->transform().position().y, 0.01);
  ring1->button->onClick();
  EXPECT_EQ(relaunchedStore().getInt(kPassed, 0), 1);
  EXPECT_EQ(finishEvents.size(), 2u) << "announced again when the tutorial is done";
  EXPECT_FALSE(tutorial.IsActive());
  EXPECT_FALSE(overlay(ChestsFirstTutorialStepPrefab::TemplateName));

  // A passed tutorial has nothing to complete and announces nothing more.
  tutorial.CompleteCurrentStep();
  EXPECT_EQ(finishEvents.size(), 2u);
}

TEST_F(ChestsTutorials, ARelaunchAfterTheBarStepStartsAtThePlayButton) {
  // Stands for a run that ended after the bar step: that step's flag is stored, the one for the
  // whole tutorial is not.
  prefs.setInt(kRewardsBarStep, 1);
  prefs.save();
  ChestsFirstTutorialManager& tutorial = makeFirst();
  tutorial.Start();
  t.runFor(kShown);
  // Step 0 is not announced at all. The first change is already 1, so the handler is asked for the
  // play button straight away.
  EXPECT_EQ(changes, std::vector<int>{1});
  EXPECT_FALSE(overlay(ChestsFirstTutorialStep0Prefab::TemplateName));
  GameObject* step1 = overlay(ChestsFirstTutorialStepPrefab::TemplateName);
  ASSERT_TRUE(step1 && ring(*step1));
  ring(*step1)->button->onClick();
  // One event here against two in a full run, because the event tied to the bar step went out in
  // the earlier run.
  EXPECT_EQ(finishEvents.size(), 1u);
  EXPECT_EQ(relaunchedStore().getInt(kPassed, 0), 1);
}

TEST_F(ChestsTutorials, APassedTutorialShowsNothingAndAnnouncesNothing) {
  prefs.setInt(kPassed, 1);
  prefs.save();
  ChestsFirstTutorialManager& tutorial = makeFirst();
  tutorial.Start();
  t.runFor(kShown);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(overlay(ChestsFirstTutorialStep0Prefab::TemplateName));
  EXPECT_FALSE(tutorial.IsActive());
  tutorial.CompleteCurrentStep();
  EXPECT_TRUE(finishEvents.empty());
  // The flag for the whole tutorial is enough by itself. Neither starting nor completing fills in
  // the missing flag of the bar step.
  EXPECT_EQ(relaunchedStore().getInt(kRewardsBarStep, 0), 0);
}

TEST_F(ChestsTutorials, TheChestViewsNextStepCallChangesNothing) {
  ChestsFirstTutorialManager& tutorial = makeFirst();
  tutorial.Start();
  t.runFor(kShown);
  // Asking for the next step does not complete the shown one: the index stays 0 and the overlay
  // stays up. Moving on takes CompleteCurrentStep.
  tutorial.StartNextStep();  // step 0 still shown: not completed
  EXPECT_EQ(tutorial.currentStepIndex, 0);
  EXPECT_TRUE(overlay(ChestsFirstTutorialStep0Prefab::TemplateName));
  tutorial.CompleteCurrentStep();
  // Completion has already moved the tutorial to step 1, so this extra call must neither run past
  // the end nor announce the step again. The list of changes stays 0, 1.
  tutorial.StartNextStep();  // at the last step
  t.runFor(kShown);
  EXPECT_EQ(tutorial.currentStepIndex, 1);
  EXPECT_EQ(changes, (std::vector<int>{0, 1}));
  EXPECT_TRUE(overlay(ChestsFirstTutorialStepPrefab::TemplateName));
}

TEST_F(ChestsTutorials, TheSecondTutorialEndsOnceWithItsFlagStoredAsItAnnounces) {
  GameObject& unlock = GameObject::create("UnlockButton", canvas);
  unlock.transform().setSize({300, 120});
  auto second = ChestsSecondTutorialManagerFactory(ChestsSecondTutorialConfigurerService::Default(), &prefs).CreateManager();
  auto& tutorial = static_cast<ChestsSecondTutorialManager&>(*second);
  EXPECT_EQ(ChestsSecondTutorialManager::Instance(), &tutorial);
  // The same target whatever the step, since this test rings nothing but the unlock button.
  tutorial.OnStepChanged += [&](int) { tutorial.SetCurrentStepTargetObject(&unlock); };
  tutorial.Start();
  t.runFor(kShown);
  GameObject* shown = overlay(ChestsSecondTutorialStepPrefab::TemplateName);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->getComponent<ChestsSecondTutorialStepPrefab>());
  ChestsFirstTutorialHighliterRing* ringed = ring(*shown);
  // The lookup asks for the base ring type and also finds a derived one. The cast tells whether
  // the second tutorial brought its own ring or fell back to the first one's.
  ASSERT_TRUE(dynamic_cast<ChestsSecondTutorialHighliterRing*>(ringed)) << "the tutorial's own ring";
  EXPECT_NEAR(ringed->targetScale.x, 300.f / 200 + 0.04f, 1e-4);
  // The target is 300 by 120 and the ring is 200 wide, so its height becomes 200 * 120 / 300 = 80,
  // the same proportions. The scale of 300 / 200 + 0.04 = 1.54 then brings it to the target's
  // size.
  EXPECT_NEAR(ringed->transform().rect().height, 200.f * 120 / 300, 0.01) << "the ring takes the target's shape";

  ringed->button->onClick();
  ringed->button->onClick();  // the overlay goes with the first tap
  // With the two taps this is the third attempt to complete the step. One event in the list shows
  // that the later ones were ignored.
  tutorial.CompleteCurrentStep();
  EXPECT_EQ(finishEvents, std::vector<std::string>{ChestsSecondTutorialManager::ChestsSecondTutorialFinishEvent});
  // The store on disk already held 1 when the event arrived, so a listener that reads the flag
  // sees the tutorial as passed.
  EXPECT_EQ(passedAtEvent, std::vector<int>{1});
  EXPECT_FALSE(tutorial.IsActive());
  t.step();
  EXPECT_FALSE(overlay(ChestsSecondTutorialStepPrefab::TemplateName));
}

// What a step shows for each kind of configuration.
TEST_F(ChestsTutorials, AStepShowsItsTargetItsMessageOrItsTemplate) {
  // One configuration of a step and what its overlay must then show. The four flags are listed
  // separately because a message decides about the speech box while the target decides about the
  // ring.
  struct Case {
    const char* name;
    bool target;
    std::string message;
    bool ringed;          // a ring made for the target
    bool globalButton;    // a tap anywhere completes the step
    bool speechBox;
    bool templateRing;    // the template's own ring
  };
  // A target gets a ring with or without a message. Without a target, a real message turns the
  // whole screen into the button. A message of two spaces counts neither as text nor as empty: the
  // speech box shows, and the template's own ring takes the tap.
  const Case cases[] = {
      {"target and message", true, "این دکمه رو بزن", true, false, true, false},
      {"target, no message", true, "", true, false, false, false},
      {"message, no target", false, "یه پیام", false, true, true, false},
      {"blank message, no target", false, "  ", false, false, true, true},
  };
  GameObject& target = GameObject::create("Target", canvas);
  target.transform().setSize({200, 100});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChestsSecondTutorialConfigurerService service = ChestsSecondTutorialConfigurerService::Default();
    // Changes a copy of the default configuration, so the next case starts from the defaults
    // again.
    service.presentationConfigurers[0].message = c.message;
    auto made = ChestsSecondTutorialManagerFactory(service, &prefs).CreateManager();
    // Captures made and c by reference. Both outlive the handler's use, because the manager is
    // reset before the loop's turn ends.
    made->OnStepChanged += [&](int) { made->SetCurrentStepTargetObject(c.target ? &target : nullptr); };
    made->Start();
    t.runFor(kShown);
    GameObject* shown = overlay(ChestsSecondTutorialStepPrefab::TemplateName);
    ASSERT_TRUE(shown);
    auto& controller = *shown->getComponent<ChestsSecondTutorialStepPrefab>();
    // The name tells the two rings apart: one is made for the target, the other is part of the
    // step's template. A check for null alone would mix up the first and last cases.
    EXPECT_EQ(controller.highlighter && controller.highlighter->name() == ChestsTutorialStepPrefabs::RingTemplateName,
              c.ringed);
    EXPECT_EQ(controller.globalButton->gameObject().activeSelf(), c.globalButton);
    EXPECT_EQ(controller.container->activeSelf(), c.speechBox);
    EXPECT_EQ(controller.highlighter && controller.highlighter->name() == TutorialStepPrefab::RingTemplateName &&
                  controller.highlighter->activeSelf(),
              c.templateRing);
    EXPECT_TRUE(controller.blackBackground->activeSelf());
    // Whatever it shows, one tap on it completes the step.
    engine::ui::Button* tap = c.globalButton ? controller.globalButton.get()
                                              : controller.highlighter->getComponent<engine::ui::Button>();
    tap->onClick();
    EXPECT_TRUE(made->isPassed) << "the tap completed the step";
    // The manager goes first and its flag is cleared after it, otherwise the next case's manager
    // would find the tutorial already passed. The step then lets the old overlay go, so overlay()
    // finds the new one.
    made.reset();
    prefs.setInt(kSecondPassed, 0);
    t.step();
  }
}

// A step whose ring cannot be made does not leave the player under the
// dark: a tap anywhere goes on.
TEST_F(ChestsTutorials, AStepWhoseRingIsMissingGoesOnWithATapAnywhere) {
  // The timing is the point here. One frame brings up the overlay, the ring's prefab name is
  // replaced while the show delay still runs, and only then does the clock pass the delay, so the
  // step looks for a ring that cannot be found. Returns null when there is no overlay or when the
  // global button did not come on.
  const auto loseRing = [this](const char* name) -> TutorialStepPrefab* {
    t.step();
    GameObject* shown = overlay(name);
    if (!shown) return nullptr;
    auto* controller = shown->getComponent<TutorialStepPrefab>();
    controller->highlighterPrefab = "NoSuchRing";
    t.runFor(kShown);
    return controller->globalButton->gameObject().activeSelf() ? controller : nullptr;
  };

  ChestsFirstTutorialManager& first = makeFirst();
  first.Start();
  TutorialStepPrefab* lifting = loseRing(ChestsFirstTutorialStep0Prefab::TemplateName);
  ASSERT_TRUE(lifting) << "the rewards-bar step takes a tap anywhere";
  // The missing ring must not cancel the rest of the step: the copy is still lifted, so the bar's
  // own icon is hidden and has to come back on the tap.
  EXPECT_FLOAT_EQ(rewardAlpha(), 0) << "the reward is still lifted out of the dark";
  lifting->globalButton->onClick();
  EXPECT_EQ(first.currentStepIndex, 1);
  EXPECT_FLOAT_EQ(rewardAlpha(), 1) << "the bar's reward shows again";

  GameObject& unlock = GameObject::create("UnlockButton", canvas);
  unlock.transform().setSize({300, 120});
  auto second = ChestsSecondTutorialManagerFactory(ChestsSecondTutorialConfigurerService::Default(), &prefs).CreateManager();
  second->OnStepChanged += [&](int) { second->SetCurrentStepTargetObject(&unlock); };
  second->Start();
  // The first tutorial is still at its play-button step here. The overlays are looked up by
  // template name, so the two do not get mixed up.
  TutorialStepPrefab* ringing = loseRing(ChestsSecondTutorialStepPrefab::TemplateName);
  ASSERT_TRUE(ringing) << "the unlock-button step takes a tap anywhere";
  ringing->globalButton->onClick();
  EXPECT_TRUE(second->isPassed);
}

TEST_F(ChestsTutorials, AStepLeftBeforeItsShowDelayShowsNothing) {
  ChestsFirstTutorialManager& tutorial = makeFirst();
  tutorial.Start();
  t.step();
  ASSERT_TRUE(overlay(ChestsFirstTutorialStep0Prefab::TemplateName)) << "the overlay waits for the delay";
  first.reset();  // the manager goes with its steps while the step waits
  // Runs past the moment at which the step would have shown itself. A wait that outlived its
  // manager would act here, on a step that is gone.
  t.runFor(kShown);
  EXPECT_FALSE(overlay(ChestsFirstTutorialStep0Prefab::TemplateName));
  EXPECT_FLOAT_EQ(rewardAlpha(), 1) << "nothing was lifted off the bar";
}

}  // namespace
