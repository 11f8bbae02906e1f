// The step tutorials' manager and steps, on the manual clock, with a
// presentation and server notices that write down what they were asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "tutorials/TarnwickSimpleTutorialManager.h"

namespace {

using Journal = std::vector<std::string>;

// Stands in for a step's overlay and writes to a journal shared with the steps and the manager's
// events. Because all of them append to one list, a test can check the order between them, not
// just that each call happened.
class RecordingPresentation : public TarnwickTutorialStepPresentationBase {
 public:
  RecordingPresentation(Journal& journal, int index) : journal_(journal), index_(index) {}
  void Show(const std::string&, int delay) override {
    // The delay is written only when it is not zero, so a plain show reads "show 0".
    journal_.push_back("show " + std::to_string(index_) + (delay ? " after " + std::to_string(delay) : ""));
    shown = true;
  }
  void HideMessage() override {}
  void ShowNextButton() override {}
  // Writes an entry only if the overlay was up. Destroying one that was never shown, or destroying
  // it twice, leaves no trace in the journal.
  void Destroy() override {
    if (shown) journal_.push_back("removed " + std::to_string(index_));
    shown = false;
  }
  bool shown = false;

 private:
  Journal& journal_;
  int index_;
};

// The defaults describe a step that may start and show, waits for a tap and then lets the next one
// begin. Each test case changes only what it is about.
struct StepSetup {
  // In milliseconds; 0 means the step waits for the player's tap.
  int autoProceedDelay = 0;
  bool canStart = true;
  bool canShow = true;
  bool canProceed = true;
  bool throwsOnStart = false;
};

// A real step with its conditions set by the test and its server notices turned into journal
// entries. Showing, waiting and completing stay with the base class, which is what the tests
// exercise.
class RecordingStep : public TarnwickSimpleTutorialStep {
 public:
  RecordingStep(Journal& journal, int index, const StepSetup& setup)
      : TarnwickSimpleTutorialStep(std::make_unique<RecordingPresentation>(journal, index)),
        journal_(journal),
        index_(index),
        setup_(setup) {
    Configure(setup.autoProceedDelay, 0);
    // When false, completing the step does not start the next one; the manager then waits for
    // StartNextStep.
    CanProceedToNextStep = setup.canProceed;
  }
  bool CheckIsTaskDone() override { return true; }
  void SkipStep() override {}
  bool CheckICanBeStarted() override { return setup_.canStart; }
  bool CheckCanBeShown() override { return setup_.canShow; }
  void StartStep() override {
    // Thrown before the base class starts the step, so a failing step neither shows an overlay nor
    // reports itself busy.
    if (setup_.throwsOnStart) throw std::runtime_error("no overlay");
    TarnwickSimpleTutorialStep::StartStep();
  }
  // The cast holds because the constructor always hands the base class a RecordingPresentation.
  RecordingPresentation& shown() { return static_cast<RecordingPresentation&>(*presentation); }

 protected:
  void SendBusy() override { journal_.push_back("busy " + std::to_string(index_)); }
  void SendProceed() override { journal_.push_back("proceed " + std::to_string(index_)); }

 private:
  Journal& journal_;
  int index_;
  StepSetup setup_;
};

class RecordingManager : public TarnwickSimpleTutorialManager<RecordingStep> {
 public:
  // The key given here gets the suffix _IsPassed in the store, and storedFlag reads it by that
  // full name.
  RecordingManager(std::vector<std::unique_ptr<RecordingStep>> steps, engine::PreferenceStore* prefs, bool proceeds)
      : TarnwickSimpleTutorialManager(std::move(steps), "TestTutorialUniqueKey", prefs), proceeds_(proceeds) {}

 protected:
  // Decides whether completing a step sends "proceed". The "busy" notice is sent either way, as
  // the last case of the table shows.
  bool NeedToProceedTutorial() const override { return proceeds_; }

 private:
  bool proceeds_;
};

// Runs a tutorial against a preference store in its own temporary directory, named by process id
// and test so that parallel runs don't share flags. A parameterized test's name contains a slash,
// so the directory can be nested.
struct TutorialFramework : ::testing::Test {
  TutorialFramework()
      : dir_(std::filesystem::temp_directory_path() /
             ("tutorial-framework-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clears what an earlier run with the same process id may have left, since a stored flag would
    // make the tutorial count as passed.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    prefs = std::make_unique<engine::PreferenceStore>(dir_);
  }
  ~TutorialFramework() override {
    // The steps hold references to the journal, which is declared last and so would be destroyed
    // before the manager. Resetting the manager here lets the steps go while the journal, the
    // store and the engine still exist.
    manager.reset();
    std::filesystem::remove_all(dir_);
  }

  // Builds the tutorial as a factory does (steps, manager, Setup) and
  // writes down its events.
  RecordingManager& build(const std::vector<StepSetup>& setups, bool proceeds = true) {
    std::vector<std::unique_ptr<RecordingStep>> steps;
    for (std::size_t i = 0; i < setups.size(); ++i) {
      steps.push_back(std::make_unique<RecordingStep>(journal, static_cast<int>(i), setups[i]));
    }
    manager = std::make_unique<RecordingManager>(std::move(steps), prefs.get(), proceeds);
    manager->Setup();
    // Listeners are added after Setup and before the test calls Start, so the journal begins with
    // the first step's own events.
    manager->OnStepChanged += [this](int i) { journal.push_back("changed " + std::to_string(i)); };
    manager->OnStepCompleted += [this](int i) { journal.push_back("completed " + std::to_string(i)); };
    manager->OnTutorialFinished += [this] { journal.push_back("finished"); };
    return *manager;
  }
  // An index out of range throws from at() instead of reading past the steps; a negative one
  // becomes a huge unsigned value and throws as well.
  RecordingStep& step(int i) { return *manager->tutorialSteps.at(static_cast<std::size_t>(i)); }
  // The player's tap on a step's overlay.
  void tap(int i) { step(i).HandleUserClickedButton(); }
  // Opens a second store on the same directory, so it sees what was really saved and not what the
  // manager's store only holds in memory.
  int storedFlag() { return engine::PreferenceStore(dir_).getInt("TestTutorialUniqueKey_IsPassed", 0); }

  engine::testing::TestEngine t;
  std::filesystem::path dir_;
  std::unique_ptr<engine::PreferenceStore> prefs;
  std::unique_ptr<RecordingManager> manager;
  Journal journal;
};

// One scenario: the steps to build, what the player and the screen do, and the complete journal
// and stored flag expected afterwards.
struct FrameworkCase {
  const char* name;
  std::vector<StepSetup> steps;
  bool passedBefore = false;
  bool proceeds = true;
  std::function<void(TutorialFramework&)> play;
  Journal expected;
  int flag;
};

const StepSetup kTap{};
const StepSetup kAuto1500{.autoProceedDelay = 1500};
const StepSetup kCannotStart{.canStart = false};
const StepSetup kCannotShow{.canShow = false};
const StepSetup kWaitsForScreen{.canProceed = false};

// The "--" entries are written by the scenarios themselves. They split the journal, so an expected
// list shows on which side of a wait or call each event fell.
const FrameworkCase kCases[] = {
    {"APassedTutorialShowsAndSendsNothingAndStoresItsFlagAgain", {kTap, kTap}, true, true,
     [](TutorialFramework& f) { f.manager->Start(); }, {}, 1},
    {"AStepWithoutDelayWaitsForTheTap", {kTap, kTap}, false, true,
     [](TutorialFramework& f) {
       f.manager->Start();
       // Five seconds without a tap must add nothing: the marker comes directly after "busy 0".
       f.t.runFor(5);
       f.journal.push_back("--");
       f.tap(0);
     },
     {"changed 0", "show 0", "busy 0", "--", "proceed 0", "removed 0", "completed 0", "changed 1", "show 1", "busy 1"},
     0},
    {"AStepWithADelayCompletesByItselfAndIgnoresTapsMeanwhile", {kAuto1500, kTap}, false, true,
     [](TutorialFramework& f) {
       f.manager->Start();
       f.t.runFor(1.4);
       // At 1.4 s the automatic wait of 1.5 s still runs, so neither this tap nor the direct
       // completion may count. The 0.2 s after the marker takes the clock to 1.6 s, and the step
       // then completes once.
       f.tap(0);
       f.manager->CompleteCurrentStep();
       f.journal.push_back("--");
       f.t.runFor(0.2);
     },
     {"changed 0", "show 0", "busy 0", "--", "proceed 0", "removed 0", "completed 0", "changed 1", "show 1", "busy 1"},
     0},
    {"AStepThatCannotStartRaisesAndShowsNothing", {kCannotStart, kTap}, false, true,
     [](TutorialFramework& f) { f.manager->Start(); }, {}, 0},
    {"AStepThatCannotBeShownIsAnnouncedButShowsAndSendsNothing", {kCannotShow, kTap}, false, true,
     [](TutorialFramework& f) { f.manager->Start(); }, {"changed 0"}, 0},
    {"AStepThatWaitsForItsScreenGoesOnOnlyWhenAsked", {kWaitsForScreen, kTap}, false, true,
     [](TutorialFramework& f) {
       f.manager->Start();
       f.tap(0);
       f.journal.push_back("--");
       // The tap completed step 0 but left it current. Only this call brings up step 1, which is
       // why "changed 1" comes after the marker.
       f.manager->StartNextStep();
     },
     {"changed 0", "show 0", "busy 0", "proceed 0", "removed 0", "completed 0", "--", "changed 1", "show 1", "busy 1"},
     0},
    {"StartNextStepOnAStepNotCompletedDoesNothing", {kTap, kTap}, false, true,
     [](TutorialFramework& f) {
       f.manager->Start();
       f.journal.clear();
       // Step 0 still waits for its tap, so there is no completed step to go on from.
       f.manager->StartNextStep();
     },
     {}, 0},
    {"CompletingTheLastStepFinishesOnceAndStoresTheFlag", {kTap}, false, true,
     [](TutorialFramework& f) {
       f.manager->Start();
       f.journal.clear();
       f.tap(0);
     },
     {"proceed 0", "removed 0", "completed 0", "finished"}, 1},
    {"FinishingWithTheLastStepStartsItAtOnceAndFinishesTwice", {kTap, kTap, kTap}, false, true,
     [](TutorialFramework& f) {
       f.manager->Start();
       f.journal.clear();
       // The event is raised before the current overlay goes, and step 1 is skipped without being
       // announced. The tap on step 2 then completes the tutorial in the normal way, which raises
       // "finished" a second time and stores the flag.
       f.manager->FinishTutorial(true);
       f.tap(2);
     },
     {"finished", "removed 0", "changed 2", "show 2", "busy 2", "proceed 2", "removed 2", "completed 2", "finished"},
     1},
    {"FinishingWhileTheLastStepShowsOnlyRaisesTheEvent", {kTap, kTap}, false, true,
     [](TutorialFramework& f) {
       f.manager->Start();
       f.tap(0);
       f.journal.clear();
       // The tap has already made step 1, the last, current. Its overlay stays up and the flag
       // stays 0 because the player has not completed it.
       f.manager->FinishTutorial(true);
     },
     {"finished"}, 0},
    {"FinishingWithoutTheLastStepStoresTheFlag", {kTap, kTap}, false, true,
     [](TutorialFramework& f) {
       f.manager->Start();
       f.journal.clear();
       // The flag is stored at once, although step 1 never ran and step 0 was removed without
       // being completed.
       f.manager->FinishTutorial(false);
     },
     {"finished", "removed 0"}, 1},
    {"GoingToTheCurrentStepDoesNothingAndAnotherRestartsEvenWhenCompleted", {kTap, kTap, kTap}, false, true,
     [](TutorialFramework& f) {
       f.manager->Start();
       f.tap(0);
       f.journal.clear();
       // The tap made step 1 current, so this call adds nothing. The jump back to step 0 removes
       // overlay 1 without "proceed 1" or "completed 1", since leaving a step is not completing
       // it.
       f.manager->GoToAndStartStep(1);
       f.journal.push_back("--");
       f.manager->GoToAndStartStep(0);
     },
     {"--", "removed 1", "changed 0", "show 0", "busy 0"}, 0},
    {"ATutorialThatDoesNotProceedSendsNoProceed", {kTap, kTap}, false, false,
     [](TutorialFramework& f) {
       f.manager->Start();
       f.journal.clear();
       f.tap(0);
     },
     {"removed 0", "completed 0", "changed 1", "show 1", "busy 1"}, 0},
};

// GoogleTest picks this up by overload, so a failure names the case instead of dumping the bytes
// of the struct.
void PrintTo(const FrameworkCase& c, std::ostream* out) { *out << c.name; }

class TutorialFrameworkCases : public TutorialFramework, public ::testing::WithParamInterface<FrameworkCase> {};

TEST_P(TutorialFrameworkCases, Plays) {
  const FrameworkCase& c = GetParam();
  if (c.passedBefore) {
    prefs->setInt("TestTutorialUniqueKey_IsPassed", 1);
    // Saved before the manager is built, so the flag is already in the directory when the tutorial
    // is set up.
    prefs->save();
  }
  build(c.steps, c.proceeds);
  c.play(*this);
  // Compares the whole list, so an extra, missing or misplaced event fails the case.
  EXPECT_EQ(journal, c.expected);
  EXPECT_EQ(storedFlag(), c.flag);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EdgeCases, TutorialFrameworkCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FrameworkCase>& info) { return std::string(info.param.name); });

// Step 0 would complete itself at 1.5 s, but the jump comes at 0.5 s and the clock then runs to
// 2.5 s. Neither step 0 nor step 2 may be completed by the old wait; -1 in LastDelayedStepIndex
// means no wait is running.
TEST_F(TutorialFramework, AJumpDuringAnAutomaticWaitCompletesNeitherStep) {
  auto& tutorial = build({kAuto1500, kTap, kTap});
  tutorial.Start();
  t.runFor(0.5);
  tutorial.GoToAndStartStep(2);
  EXPECT_EQ(tutorial.LastDelayedStepIndex, -1) << "the jump ended the wait";
  journal.clear();
  t.runFor(2);
  EXPECT_TRUE(journal.empty()) << ::testing::PrintToString(journal);
  EXPECT_EQ(tutorial.currentStepIndex, 2);
  EXPECT_NE(step(2).state, StepState::IsCompleted);
  // The step jumped to takes its tap at once.
  tap(2);
  EXPECT_EQ(storedFlag(), 1);
}

// The wait of step 0 would have ended at 1.5 s. At 2.5 s the last step must still be up with no
// flag stored, so the old wait did not complete it in the player's place.
TEST_F(TutorialFramework, AFinishDuringAnAutomaticWaitPlaysTheLastStepUntilItsTap) {
  auto& tutorial = build({kAuto1500, kTap, kTap});
  tutorial.Start();
  t.runFor(0.5);
  tutorial.FinishTutorial(true);
  t.runFor(2);
  EXPECT_EQ(tutorial.currentStepIndex, 2);
  EXPECT_TRUE(step(2).shown().shown);
  EXPECT_EQ(storedFlag(), 0);
  tap(2);
  EXPECT_EQ(storedFlag(), 1);
}

TEST_F(TutorialFramework, AWaitThatEndsAfterTheNextOneBeganLeavesTheNextOnesGuard) {
  // Step 0 waits; a jump to step 1, which waits too, then back: only step
  // 1's own wait may clear the guard and complete step 1.
  auto& tutorial = build({kAuto1500, kAuto1500, kTap});
  tutorial.Start();
  t.runFor(1.0);
  tutorial.GoToAndStartStep(1);
  EXPECT_EQ(tutorial.LastDelayedStepIndex, 1);
  t.runFor(0.7);  // step 0's wait would have ended here
  EXPECT_EQ(tutorial.LastDelayedStepIndex, 1);
  EXPECT_EQ(tutorial.currentStepIndex, 1);
  EXPECT_NE(step(1).state, StepState::IsCompleted);
  // The clock now stands at 2.7 s. Step 1's wait began at 1.0 s and so ended at 2.5 s, which
  // completes it, frees the guard and moves on to step 2.
  t.runFor(1.0);
  EXPECT_EQ(step(1).state, StepState::IsCompleted);
  EXPECT_EQ(tutorial.currentStepIndex, 2);
  EXPECT_EQ(tutorial.LastDelayedStepIndex, -1);
}

// The exception is caught and logged inside the manager and does not leave Start. The failed step
// stays current with no wait left behind, so completing it still leads to step 1 and the tutorial
// can be finished.
TEST_F(TutorialFramework, AStepWhoseStartFailsIsLoggedAndCanStillBeCompleted) {
  engine::LogCapture log;
  auto& tutorial = build({StepSetup{.throwsOnStart = true}, kTap});
  tutorial.Start();
  EXPECT_TRUE(log.contains("no overlay", engine::LogLevel::Error));
  EXPECT_EQ(tutorial.LastDelayedStepIndex, -1);
  tutorial.CompleteCurrentStep();
  EXPECT_EQ(tutorial.currentStepIndex, 1);
  tap(1);
  EXPECT_EQ(storedFlag(), 1);
}

TEST_F(TutorialFramework, AJumpRemovesTheOverlayItLeaves) {
  auto& tutorial = build({kTap, kTap, kTap});
  tutorial.Start();
  ASSERT_TRUE(step(0).shown().shown);
  tutorial.GoToAndStartStep(1);
  EXPECT_FALSE(step(0).shown().shown);
  EXPECT_TRUE(step(1).shown().shown);
  // Leaving for the last step must clear the overlay just as a jump does, or two overlays would be
  // up together.
  tutorial.FinishTutorial(true);
  EXPECT_FALSE(step(1).shown().shown);
  EXPECT_TRUE(step(2).shown().shown);
}

TEST_F(TutorialFramework, AManagerGoneDuringAWaitIsNotTouchedByIt) {
  build({kAuto1500, kTap}).Start();
  manager.reset();
  t.runFor(2);  // the ended wait finds no manager (ASan would tell)
  // There is nothing to compare: the test passes if the wait runs out without touching the
  // destroyed manager.
  SUCCEED();
}

}  // namespace
