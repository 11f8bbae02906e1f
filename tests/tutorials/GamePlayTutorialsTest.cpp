// The three gameplay tutorials as their factories build them: which steps go
// on by themselves, the second tutorial's lost-life warning and key-step
// flag, and the finish events of the second and third.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/PlayerPrefsUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "tutorials/FirstGamePlayTutorialStepPrefabs.h"
#include "tutorials/GamePlayTutorialManagers.h"
#include "tutorials/IGamePlayTutorialHost.h"
#include "tutorials/SecondGamePlayTutorialStep15Prefab.h"
#include "tutorials/TutorialStepPresentation.h"

namespace {

// The match screen as far as the lost-life warning asks it.
class HealthHost : public engine::Behaviour, public IGamePlayTutorialHost {
 public:
  // Flipped by the life warning test. The factories are not handed this host, so the warning step
  // has to reach it through the scene and ask IsMainUserOutOfHealth when it starts.
  bool outOfHealth = false;
  void HandleFirstGamePlayTutorialStepChanged(int) override {}
  void HandleFirstGamePlayTutorialStepCompleted(int) override {}
  void HandleFirstGamePlayTutorialFinished() override {}
  void HandleSecondGamePLayTutorialStepChanged(int) override {}
  void HandleSecondGamePlayTutorialStepCompleted(int) override {}
  void HandleSecondGamePlayTutorialFinished() override {}
  void HandleThirdGamePLayTutorialStepChanged(int) override {}
  void HandleThirdGamePlayTutorialStepCompleted(int) override {}
  void HandleThirdGamePlayTutorialFinished() override {}
  bool IsMainUserOutOfHealth() const override { return outOfHealth; }
};

// Gives each test its own preference folder, a host in the scene and a record of finish events.
// The folder's name holds the process id and the test's name, so tests running in parallel do not
// read each other's progress.
struct GamePlayTutorials : ::testing::Test {
  GamePlayTutorials()
      : dir_(std::filesystem::temp_directory_path() /
             ("gameplay-tutorials-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clears what an earlier run with the same process id may have left; stored progress would
    // change how a tutorial starts.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    prefs = std::make_unique<engine::PreferenceStore>(dir_);
    // The utility keeps a plain pointer to the fixture's store, so the destructor sets it back to
    // null before `prefs` itself is destroyed.
    PlayerPrefsUtility::SetStore(prefs.get());
    host = &engine::GameObject::create("GamePanel").addComponent<HealthHost>();
    // The second and third tutorials' finish events are recorded in order of arrival. `event` is
    // captured by value because the loop variable changes.
    for (const char* event : {SecondGamePlayTutorialManager::FinishEvent, ThirdGamePlayTutorialManager::FinishEvent}) {
      hooks.push_back(engine::EventBus::current().subscribe(event, [this, event](std::string_view) {
        finished.push_back(event);
      }));
    }
  }
  ~GamePlayTutorials() override {
    // The handlers hold `this`, so they are disconnected before the fixture's members go away.
    for (auto& hook : hooks) hook.disconnect();
    PlayerPrefsUtility::SetStore(nullptr);
    std::filesystem::remove_all(dir_);
  }
  // Opens a new store on the folder instead of asking `prefs`, so it sees what has really been
  // written to disk. A key that was never stored reads as 0.
  int stored(const std::string& key) { return engine::PreferenceStore(dir_).getInt(key, 0); }
  // Counts over everything captured since the test began. To judge one action, take the count
  // before and after it.
  int logged(const std::string& fragment) const {
    return static_cast<int>(std::count_if(log.entries().begin(), log.entries().end(), [&](const auto& entry) {
      return entry.message.find(fragment) != std::string::npos;
    }));
  }
  // Managers made by the same test share `prefs`, so one created later finds what an earlier one
  // stored; the relaunch test relies on that.
  std::unique_ptr<SecondGamePlayTutorialManager> second() {
    return SecondGamePlayTutorialManagerFactory(nullptr, prefs.get()).Create();
  }

  // Declared first, so the engine is created before the other members and destroyed after them.
  engine::testing::TestEngine t;
  engine::LogCapture log;
  std::filesystem::path dir_;
  std::unique_ptr<engine::PreferenceStore> prefs;
  HealthHost* host = nullptr;
  std::vector<engine::Connection> hooks;
  std::vector<std::string> finished;
};

// Collects the flags in step order, so a whole tutorial is compared at once and a missing or extra
// step fails too.
template <typename Manager>
std::vector<bool> goesOnByItself(const Manager& manager) {
  std::vector<bool> flags;
  for (const auto& step : manager.tutorialSteps) flags.push_back(step->CanProceedToNextStep);
  return flags;
}

TEST_F(GamePlayTutorials, EachTutorialWaitsForItsScreenAfterTheStepsThatSaySo) {
  auto first = FirstGamePlayTutorialManagerFactory(nullptr, prefs.get()).Create();
  // The first tutorial has 18 steps, and just the one at index 10 waits for something outside the
  // tutorial.
  std::vector<bool> expected(18, true);
  expected[10] = false;  // the opponent's second word moves it on
  EXPECT_EQ(goesOnByItself(*first), expected);
  // In the second: the second message, the warning, the submit step (the
  // rest of the match) and the menu's last step wait.
  EXPECT_EQ(goesOnByItself(*second()),
            (std::vector<bool>{true, false, false, true, true, true, true, false, true, false}));
  auto third = ThirdGamePlayTutorialManagerFactory(nullptr, prefs.get()).Create();
  EXPECT_EQ(goesOnByItself(*third), std::vector<bool>{true});
}

// Whether a step is shown by a presentation that looks for controller C on its overlay.
using SeeksController = bool (*)(const TarnwickTutorialStepBase&);
// Tests the presentation's type, not the overlay, so nothing needs to be shown. Presentations of
// two different controllers are unrelated types even if the controllers share a base, so a match
// means exactly this C. A step without a presentation gives false.
template <typename C>
bool seeks(const TarnwickTutorialStepBase& step) {
  return dynamic_cast<const TutorialStepPresentation<C>*>(step.presentation.get()) != nullptr;
}

template <typename Manager>
void expectControllers(const Manager& manager, const std::vector<SeeksController>& expected) {
  // The sizes are compared first because the loop indexes both lists; the assertion leaves this
  // helper if they differ.
  ASSERT_EQ(manager.tutorialSteps.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_TRUE(expected[k](*manager.tutorialSteps[k])) << "step " << k;
  }
}

TEST_F(GamePlayTutorials, EachStepIsShownByThePresentationOfItsOwnController) {
  using Base = FirstGamePlayTutorialStepPrefab;
  // From index 9 to 11 the controller's number is one above the step's: step 9 is shown by the
  // Step10 controller, and so on.
  expectControllers(*FirstGamePlayTutorialManagerFactory(nullptr, prefs.get()).Create(),
                    {seeks<FirstGamePlayTutorialStep0Prefab>, seeks<Base>, seeks<Base>, seeks<Base>, seeks<Base>,
                     seeks<Base>, seeks<FirstGamePlayTutorialStep6Prefab>, seeks<FirstGamePlayTutorialStep7Prefab>,
                     seeks<FirstGamePlayTutorialStep8Prefab>, seeks<FirstGamePlayTutorialStep10Prefab>,
                     seeks<FirstGamePlayTutorialStep11Prefab>, seeks<FirstGamePlayTutorialStep12Prefab>, seeks<Base>,
                     seeks<Base>, seeks<Base>, seeks<Base>, seeks<Base>, seeks<Base>});
  using Second = SecondGamePlayTutorialStepPrefab;
  // Ten steps, and the one at index 8 uses the controller numbered 15, which rings the reward.
  expectControllers(*second(), {seeks<Second>, seeks<Second>, seeks<Second>, seeks<Second>, seeks<Second>,
                                seeks<Second>, seeks<Second>, seeks<Second>, seeks<SecondGamePlayTutorialStep15Prefab>,
                                seeks<Second>});
  expectControllers(*ThirdGamePlayTutorialManagerFactory(nullptr, prefs.get()).Create(),
                    {seeks<ThirdGamePlayTutorialStepPrefab>});
}

TEST_F(GamePlayTutorials, TheLifeWarningShowsOnlyWithoutHealthAndNeverTellsTheServerItIsBusy) {
  auto tutorial = second();
  std::vector<int> completed;
  // Subscribed before Start, so a completion during the start would be recorded as well.
  tutorial->OnStepCompleted += [&](int step) { completed.push_back(step); };
  tutorial->Start();
  const int busyAtStart = logged("'TutorialBusy'");
  EXPECT_GT(busyAtStart, 0) << "a plain step tells the server the player reads";
  constexpr int warning = static_cast<int>(SecondGamePlayTutorialState::PlayerLifeLostWarning);

  // With health left it completes itself quietly: the manager stays on it.
  tutorial->GoToAndStartStep(warning);
  EXPECT_EQ(tutorial->currentStepIndex, warning);
  EXPECT_EQ(tutorial->tutorialSteps[warning]->state, StepState::IsCompleted);
  EXPECT_TRUE(completed.empty());

  // Leaves the warning so that the next call enters it afresh. The count is taken after this step
  // has started, since a plain step may log its own busy message.
  tutorial->GoToAndStartStep(1);
  const int busyBefore = logged("'TutorialBusy'");
  host->outOfHealth = true;
  tutorial->GoToAndStartStep(warning);
  // Without health the warning stays open until it is completed from outside, so its state is not
  // yet completed.
  EXPECT_EQ(tutorial->tutorialSteps[warning]->state, StepState::None);
  EXPECT_EQ(logged("'TutorialBusy'"), busyBefore);
  tutorial->CompleteCurrentStep();
  EXPECT_EQ(completed, std::vector<int>{warning});
  // The warning is one of the steps that do not go on by themselves, so even a reported completion
  // leaves the index where it is.
  EXPECT_EQ(tutorial->currentStepIndex, warning);
  EXPECT_EQ(logged("'TutorialProceed'"), 0) << "the second tutorial never proceeds on a completion";
}

TEST_F(GamePlayTutorials, TheChestsMessageStoresTheKeyStepSoARelaunchedMenuResumesAtTheLastStep) {
  const std::string keyStep = std::string(SecondGamePlayTutorialManager::SaveKey) + "_IsKeyStepPassed";
  {
    auto tutorial = second();
    tutorial->Start();
    EXPECT_FALSE(tutorial->IsKeyStepPassed());
    tutorial->GoToAndStartStep(static_cast<int>(SecondGamePlayTutorialState::MainMenuChestsMessage));
    // Completing this step does three things the checks below tell apart: it stores the key step,
    // moves on to index 9 and sends the finish event. The tutorial as a whole is not yet stored as
    // passed.
    tutorial->CompleteCurrentStep();
    EXPECT_EQ(stored(keyStep), 1);
    EXPECT_EQ(tutorial->currentStepIndex, 9);
    EXPECT_EQ(finished, std::vector<std::string>{"SecondGamePlayTutorialFinishEvent"});
    EXPECT_EQ(stored("SecondGamePlayTutorialUniqueKey_IsPassed"), 0);
  }
  // The app was closed before the last step: the next run's manager starts
  // at step 0 and knows the key step was done.
  auto relaunched = second();
  // Comes from the stored value, since this manager has completed nothing itself.
  EXPECT_TRUE(relaunched->IsKeyStepPassed());
  relaunched->Start();
  relaunched->GoToAndStartStep(static_cast<int>(SecondGamePlayTutorialState::ForceUsernameChangeMessage));
  // The last step's completion is what stores the tutorial as passed. It also sends the finish
  // event again, which makes two over both runs.
  relaunched->CompleteCurrentStep();
  EXPECT_EQ(stored("SecondGamePlayTutorialUniqueKey_IsPassed"), 1);
  EXPECT_EQ(finished.size(), 2u);
}

TEST_F(GamePlayTutorials, TheThirdTutorialTellsItsFinishOnceWhenItsStepCompletes) {
  // Each call builds a new manager on the same preferences, which stands for a later run of the
  // app.
  auto make = [&] {
    return ThirdGamePlayTutorialManagerFactory(nullptr, prefs.get()).Create();
  };
  auto tutorial = make();
  tutorial->Start();
  EXPECT_TRUE(finished.empty());
  tutorial->CompleteCurrentStep();
  EXPECT_EQ(finished, std::vector<std::string>{"ThirdGamePlayTutorialFinishEvent"});
  EXPECT_EQ(stored("ThirdGamePlayTutorialUniqueKey_IsPassed"), 1);
  EXPECT_FALSE(tutorial->IsActive());
  // The tutorial is no longer active, so completing once more must not send a second event; the
  // count at the end covers this call and the later run together.
  tutorial->CompleteCurrentStep();
  // Passed: a later run's tutorial ends at its start and tells nothing.
  auto later = make();
  later->Start();
  later->CompleteCurrentStep();
  EXPECT_EQ(finished.size(), 1u);
}

}  // namespace
