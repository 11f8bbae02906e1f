// The gameplay tutorials' managers and the master that creates them on the
// match screen's announcements.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/PlayerPrefsUtility.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "tutorials/IChestsTutorialHosts.h"
#include "tutorials/IGamePlayTutorialHost.h"
#include "tutorials/TutorialMasterManager.h"

namespace {

// A screen that hosts the tutorials and writes down what it heard.
class RecordingHost : public engine::Behaviour,
                      public IGamePlayTutorialHost,
                      public IChestsFirstTutorialHost,
                      public IChestsSecondTutorialHost {
 public:
  // One list for all five tutorials, so the order between them can be checked. The prefix tells
  // them apart: 1, 2 and 3 for gameplay, c1 and c2 for chests.
  std::vector<std::string> heard;
  void HandleChestsFirstTutorialStepChanged(int i) override { heard.push_back("c1 changed " + std::to_string(i)); }
  void HandleChestsSecondTutorialStepChanged(int i) override { heard.push_back("c2 changed " + std::to_string(i)); }
  void HandleFirstGamePlayTutorialStepChanged(int i) override { heard.push_back("1 changed " + std::to_string(i)); }
  void HandleFirstGamePlayTutorialStepCompleted(int i) override { heard.push_back("1 completed " + std::to_string(i)); }
  void HandleFirstGamePlayTutorialFinished() override { heard.push_back("1 finished"); }
  void HandleSecondGamePLayTutorialStepChanged(int i) override { heard.push_back("2 changed " + std::to_string(i)); }
  void HandleSecondGamePlayTutorialStepCompleted(int i) override { heard.push_back("2 completed " + std::to_string(i)); }
  void HandleSecondGamePlayTutorialFinished() override { heard.push_back("2 finished"); }
  void HandleThirdGamePLayTutorialStepChanged(int i) override { heard.push_back("3 changed " + std::to_string(i)); }
  void HandleThirdGamePlayTutorialStepCompleted(int i) override { heard.push_back("3 completed " + std::to_string(i)); }
  void HandleThirdGamePlayTutorialFinished() override { heard.push_back("3 finished"); }
};

using Heard = std::vector<std::string>;

// Sets up the store, a screen that listens and the master, but does not start the master. Each
// test calls StartTutorials itself, because what is announced before that call must be lost.
struct Tutorials : ::testing::Test {
  Tutorials()
      : dir_(std::filesystem::temp_directory_path() /
             ("tutorials-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    prefs = std::make_unique<engine::PreferenceStore>(dir_);
    // The utility reaches the store through a global pointer, so it has to be set before the
    // master or a test asks for a flag.
    PlayerPrefsUtility::SetStore(prefs.get());
    host = &engine::GameObject::create("GamePanel").addComponent<RecordingHost>();
    master = TutorialMasterManager::Instance();
  }
  ~Tutorials() override {
    // The members are destroyed only after this body, so the global pointer is cleared while the
    // store still exists and never dangles into the next test.
    PlayerPrefsUtility::SetStore(nullptr);
    std::filesystem::remove_all(dir_);
  }
  void announce(const char* event) { engine::EventBus::current().trigger(event); }
  // Reads through a new store on the same directory, so the result is what was saved and not what
  // is only held in memory.
  int storedFlag(const char* key) { return engine::PreferenceStore(dir_).getInt(key, 0); }

  engine::testing::TestEngine t;
  std::filesystem::path dir_;
  std::unique_ptr<engine::PreferenceStore> prefs;
  RecordingHost* host = nullptr;
  TutorialMasterManager* master = nullptr;
};

// The master is started twice and two of the events are announced twice after it. Each tutorial
// must still report its first step exactly once, so neither a repeated start nor a repeated event
// doubles anything.
TEST_F(Tutorials, EachAnnouncementCreatesItsTutorialOnceWithTheScreensHandlers) {
  announce(TutorialMasterManager::GamePanelStartEvent);
  EXPECT_EQ(FirstGamePlayTutorialManager::Instance(), nullptr);  // not started yet

  master->StartTutorials();
  master->StartTutorials();
  announce(TutorialMasterManager::GamePanelStartEvent);
  announce(TutorialMasterManager::GamePanelStartEvent);
  announce(TutorialMasterManager::SecondGamePlayTutorialStartEvent);
  announce(TutorialMasterManager::ThirdGamePlayTutorialStartEvent);
  announce(TutorialMasterManager::ThirdGamePlayTutorialStartEvent);
  EXPECT_EQ(host->heard, (Heard{"1 changed 0", "2 changed 0", "3 changed 0"}));
  ASSERT_NE(FirstGamePlayTutorialManager::Instance(), nullptr);
  // The static instance and the master's own pointer must be the same object, since the master
  // owns the manager.
  EXPECT_EQ(FirstGamePlayTutorialManager::Instance(), master->firstGamePlayTutorialManager.get());

  host->heard.clear();
  // The third tutorial has a single step, so completing it also finishes the tutorial and stores
  // its flag.
  ThirdGamePlayTutorialManager::Instance()->CompleteCurrentStep();
  EXPECT_EQ(host->heard, (Heard{"3 completed 0", "3 finished"}));
  EXPECT_EQ(storedFlag(TutorialMasterManager::ThirdGamePlayTutorialKey), 1);
  EXPECT_TRUE(master->IsThirdGamePlayTutorialPassed());
  EXPECT_FALSE(master->IsFirstGamePlayTutorialPassed());
}

TEST_F(Tutorials, AScreenGoneBeforeTheTutorialHearsNothing) {
  master->StartTutorials();
  announce(TutorialMasterManager::GamePanelStartEvent);
  engine::Engine::current().destroy(host->gameObject());
  // Lets a frame pass so that the screen is really gone before the tutorial raises its next
  // events.
  t.step();
  FirstGamePlayTutorialManager::Instance()->CompleteCurrentStep();  // no handler runs on the freed screen
  EXPECT_EQ(FirstGamePlayTutorialManager::Instance()->currentStepIndex, 1);
}

// A passed tutorial still gets a manager, but one without steps.
TEST_F(Tutorials, APassedTutorialStartsNothingAndStoresItsFlagAgain) {
  prefs->setInt(TutorialMasterManager::SecondGamePlayTutorialKey, 1);
  master->StartTutorials();
  announce(TutorialMasterManager::SecondGamePlayTutorialStartEvent);
  EXPECT_TRUE(host->heard.empty());
  auto* tutorial = SecondGamePlayTutorialManager::Instance();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(tutorial->isPassed);
  EXPECT_TRUE(tutorial->tutorialSteps.empty());
  // With no steps, index 2 points at nothing and there is no current step to complete. All three
  // calls must return quietly and raise no event.
  tutorial->GoToAndStartStep(2);
  tutorial->StartNextStep();
  tutorial->CompleteCurrentStep();
  EXPECT_TRUE(host->heard.empty());
  EXPECT_EQ(storedFlag(TutorialMasterManager::SecondGamePlayTutorialKey), 1);
}

TEST_F(Tutorials, TheFirstTutorialWaitsAfterItsTenthStepAndFinishesWithItsLast) {
  master->StartTutorials();
  announce(TutorialMasterManager::GamePanelStartEvent);
  auto& tutorial = *FirstGamePlayTutorialManager::Instance();
  EXPECT_EQ(tutorial.tutorialSteps.size(), 18u);
  tutorial.StartNextStep();  // the current step is not completed: nothing
  EXPECT_EQ(tutorial.currentStepIndex, 0);
  // Eleven calls: the first ten complete steps 0 to 9 and each starts the next. The eleventh
  // completes step 10, which does not lead on by itself, so the index stays at 10 until
  // StartNextStep is called.
  for (int i = 0; i <= 10; ++i) tutorial.CompleteCurrentStep();
  EXPECT_EQ(tutorial.currentStepIndex, 10);
  EXPECT_EQ(tutorial.CurrentTutorialState(), FirstGamePlayTutorialState::InGameSendWord2);
  tutorial.StartNextStep();
  EXPECT_EQ(tutorial.currentStepIndex, 11);

  // Going to the current step does nothing; another step restarts even when completed.
  host->heard.clear();
  tutorial.GoToAndStartStep(11);
  EXPECT_TRUE(host->heard.empty());
  // Step 3 was completed in the loop above and starts again all the same. Step 11 is left without
  // a "completed" event.
  tutorial.GoToAndStartStep(3);
  EXPECT_EQ(host->heard, (Heard{"1 changed 3"}));

  // Finishing with the last step: it starts at once, and its completion ends the tutorial.
  host->heard.clear();
  tutorial.FinishTutorial(true);
  // With 18 steps the last index is 17. The finish event comes before the last step is announced,
  // and the flag stays 0 until that step is completed.
  EXPECT_EQ(host->heard, (Heard{"1 finished", "1 changed 17"}));
  EXPECT_EQ(storedFlag(TutorialMasterManager::FirstGamePlayTutorialKey), 0);
  tutorial.FinishTutorial(true);  // the last step is showing: only the event
  tutorial.CompleteCurrentStep();
  // The finish event is heard three times: once for each FinishTutorial call and once when the
  // last step is completed. Handlers must therefore cope with hearing it more than once.
  EXPECT_EQ(host->heard, (Heard{"1 finished", "1 changed 17", "1 finished", "1 completed 17", "1 finished"}));
  EXPECT_EQ(storedFlag(TutorialMasterManager::FirstGamePlayTutorialKey), 1);
}

// A target is set for the current step only. Completing the step moves on to one that has none, so
// a target never carries over, and setting null is allowed.
TEST_F(Tutorials, TheTargetBelongsToTheCurrentStep) {
  master->StartTutorials();
  announce(TutorialMasterManager::SecondGamePlayTutorialStartEvent);
  auto& tutorial = *SecondGamePlayTutorialManager::Instance();
  auto& key = engine::GameObject::create("Key");
  tutorial.SetCurrentStepTargetObject(&key);
  EXPECT_EQ(tutorial.CurrentStepTarget(), &key);
  tutorial.CompleteCurrentStep();
  EXPECT_EQ(tutorial.CurrentStepTarget(), nullptr);
  tutorial.SetCurrentStepTargetObject(nullptr);
  EXPECT_EQ(tutorial.CurrentStepTarget(), nullptr);
}

// Each tutorial by its start event: the manager the master made, its
// passed flag, and what its screen hears when it starts.
struct Kind {
  const char* event;
  const char* flag;
  // The managers have unrelated types, so the address is passed as void* and used only to test for
  // null and to compare identity. The lambdas in the table capture nothing, which lets them
  // convert to this plain function pointer.
  void* (*instance)();
  const char* firstHeard;
};

// Ties each announcement to its flag, its manager and the screen's first entry. A new tutorial
// gets both parameterized tests below by adding a row.
const Kind kKinds[] = {
    {TutorialMasterManager::GamePanelStartEvent, TutorialMasterManager::FirstGamePlayTutorialKey,
     [] { return static_cast<void*>(FirstGamePlayTutorialManager::Instance()); }, "1 changed 0"},
    {TutorialMasterManager::MainMenuPanelStartEvent, TutorialMasterManager::ChestsFirstTutorialKey,
     [] { return static_cast<void*>(ChestsFirstTutorialManager::Instance()); }, "c1 changed 0"},
    {TutorialMasterManager::SecondGamePlayTutorialStartEvent, TutorialMasterManager::SecondGamePlayTutorialKey,
     [] { return static_cast<void*>(SecondGamePlayTutorialManager::Instance()); }, "2 changed 0"},
    {TutorialMasterManager::ThirdGamePlayTutorialStartEvent, TutorialMasterManager::ThirdGamePlayTutorialKey,
     [] { return static_cast<void*>(ThirdGamePlayTutorialManager::Instance()); }, "3 changed 0"},
    {TutorialMasterManager::ChestsSecondTutorialStartEvent, TutorialMasterManager::ChestsSecondTutorialKey,
     [] { return static_cast<void*>(ChestsSecondTutorialManager::Instance()); }, "c2 changed 0"},
};

// Makes GoogleTest report the event name when a row fails, not the raw bytes of its pointers.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.event; }

// Adds the table row to the same fixture, so the plain tests and the parameterized ones share one
// setup.
struct EachTutorial : Tutorials, ::testing::WithParamInterface<Kind> {};

TEST_P(EachTutorial, AnEventBeforeTheStartIsLostAndTwoAfterItMakeOneManager) {
  const Kind& kind = GetParam();
  announce(kind.event);
  // A frame runs after each announcement, so a manager whose creation is put off to the next frame
  // would be noticed too.
  t.step();
  EXPECT_EQ(kind.instance(), nullptr) << "announced before the start";
  master->StartTutorials();
  announce(kind.event);
  t.step();
  void* made = kind.instance();
  ASSERT_NE(made, nullptr);
  announce(kind.event);
  t.step();
  // The same address as before shows that the second announcement neither replaced nor rebuilt the
  // manager.
  EXPECT_EQ(kind.instance(), made);
  EXPECT_EQ(host->heard, (Heard{kind.firstHeard}));
}

TEST_P(EachTutorial, APassedTutorialDestroysItselfAtOnceAndShowsNothing) {
  const Kind& kind = GetParam();
  // Set before the start, so the manager finds the tutorial already passed when the event creates
  // it. The manager can still be reached, but the screen hears nothing.
  prefs->setInt(kind.flag, 1);
  master->StartTutorials();
  announce(kind.event);
  t.step();
  ASSERT_NE(kind.instance(), nullptr);
  EXPECT_TRUE(host->heard.empty());
  EXPECT_EQ(storedFlag(kind.flag), 1);
}

// The event string becomes part of the test name, so every event in the table has to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Master, EachTutorial, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.event); });

// A flag missing from the store reads as not passed, which is the state of a new player.
TEST_F(Tutorials, WithNoFlagsStoredNoTutorialIsPassed) {
  EXPECT_FALSE(master->IsFirstGamePlayTutorialPassed());
  EXPECT_FALSE(master->IsSecondGamePlayTutorialPassed());
  EXPECT_FALSE(master->IsThirdGamePlayTutorialPassed());
  EXPECT_FALSE(master->IsChestsFirstTutorialPassed());
  EXPECT_FALSE(master->IsChestsSecondTutorialPassed());
}

// A master whose chests-first creation fails a given number of times.
class FailingMaster : public TutorialMasterManager {
 public:
  // The first attempts up to this number throw; the one after them succeeds.
  int failures = 0;
  int attempts = 0;

 protected:
  std::unique_ptr<TarnwickTutorialManager<ChestsFirstTutorialStep>> MakeChestsFirstTutorialManager() override {
    // Counted before the throw, so failed attempts are included in the total.
    ++attempts;
    if (attempts <= failures) throw std::runtime_error("no configurer data");
    return TutorialMasterManager::MakeChestsFirstTutorialManager();
  }
};

// The fixture's own master is never started here, so only the failing one answers the event. With
// 2 failures the third attempt succeeds, giving 2 + 1 = 3 attempts and no error. With 5 failures
// it stops after 3, leaves no manager and logs that it has given up.
TEST_F(Tutorials, TheChestsFirstCreationIsTriedThreeTimesAtMostThenLogged) {
  for (const int failures : {2, 5}) {
    // A new capture for each round, so an error from one round cannot be counted in the other.
    engine::LogCapture log;
    auto& failing = engine::GameObject::create("FailingMaster").addComponent<FailingMaster>();
    failing.failures = failures;
    failing.StartTutorials();
    announce(TutorialMasterManager::MainMenuPanelStartEvent);
    t.step();
    t.step();
    const bool made = failures < TutorialMasterManager::ChestsFirstCreationAttempts;
    EXPECT_EQ(failing.attempts, made ? failures + 1 : TutorialMasterManager::ChestsFirstCreationAttempts);
    EXPECT_EQ(ChestsFirstTutorialManager::Instance() != nullptr, made);
    EXPECT_EQ(log.contains("given up", engine::LogLevel::Error), !made);
    // The failing master goes before the next round begins. Otherwise it would hear the second
    // announcement, and the manager it made would still be found when none is expected.
    engine::Engine::current().destroy(failing.gameObject());
    t.step();
  }
}

}  // namespace
