#pragma once
// The chests-first tutorial, run on the main menu right after the first
// gameplay tutorial: step 0 lifts the rewards bar's first reward out of the
// dark and explains it, step 1 rings the play button (which then starts
// the second tutorial match). Completing step 0 stores a flag, so that
// after a relaunch the tutorial resumes at step 1. Each completion that
// leaves the manager on or past its last step announces
// "ChestsFirstTutorialFinishEvent" on the event bus: once when step 0 is
// done (step 1 then runs) and once when step 1 is done.

#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventBus.h"
#include "tutorials/TarnwickSimpleTutorialManager.h"
#include "tutorials/TarnwickTutorialFactory.h"

namespace engine {
class PreferenceStore;
}

// A step of either chest tutorial: its task is always done, so a tap on
// its overlay completes it; there is nothing to skip.
class ChestsFirstTutorialStep : public TarnwickSimpleTutorialStep {
 public:
  using TarnwickSimpleTutorialStep::TarnwickSimpleTutorialStep;
  bool CheckIsTaskDone() override { return true; }
  void SkipStep() override {}
};

// What the two chest tutorials' managers share: Instance, the first manager
// of the class constructed in the process (later ones do not replace it);
// IsActive until passed; and the finish event on the event bus after each
// completion that leaves the manager on or past its last step.
template <typename Self, typename Step>
class ChestsTutorialManager : public TarnwickSimpleTutorialManager<Step> {
 public:
  using Base = TarnwickSimpleTutorialManager<Step>;
  ChestsTutorialManager(std::vector<std::unique_ptr<Step>> steps, std::string saveKey,
                        engine::PreferenceStore* preferences, const char* finishEvent)
      : Base(std::move(steps), std::move(saveKey), preferences), finishEvent_(finishEvent) {
    if (!instance_) instance_ = this;
  }
  ~ChestsTutorialManager() override {
    if (instance_ == this) instance_ = nullptr;
  }

  static Self* Instance() { return static_cast<Self*>(instance_); }
  bool IsActive() const { return !this->isPassed; }

  void CompleteCurrentStep() override {
    if (!this->current()) return;  // passed: nothing to complete, nothing to announce
    BeforeCompletion();
    Base::CompleteCurrentStep();
    if (this->currentStepIndex >= this->count() - 1) engine::EventBus::current().trigger(finishEvent_, "");
  }

 protected:
  // Runs before each completion, even one that an automatic wait ignores.
  virtual void BeforeCompletion() {}

 private:
  const char* finishEvent_;
  static inline ChestsTutorialManager* instance_ = nullptr;
};

class ChestsFirstTutorialManager : public ChestsTutorialManager<ChestsFirstTutorialManager, ChestsFirstTutorialStep> {
 public:
  enum class ChestsFirstTutorialState {
    IntroduceChestsRewardsBar = 0,
    ClickOnFooterCosmeticButton = 1,
    GuideToClickOnChest = 2,
    ExplainNeededKeys = 3,
    GuideToMainButton = 4,
  };
  static constexpr const char* SaveKey = "ChestsFirstTutorialUniqueKey";
  static constexpr const char* ChestsFirstTutorialFinishEvent = "ChestsFirstTutorialFinishEvent";

  ChestsFirstTutorialManager(std::vector<std::unique_ptr<ChestsFirstTutorialStep>> steps, std::string saveKey,
                             engine::PreferenceStore* preferences = nullptr)
      : ChestsTutorialManager(std::move(steps), std::move(saveKey), preferences, ChestsFirstTutorialFinishEvent) {}

  // The stored rewards-bar flag, as last read or written.
  bool isChestRewardsBarStepPassed = false;

  ChestsFirstTutorialState CurrentTutorialState() const {
    return static_cast<ChestsFirstTutorialState>(currentStepIndex);
  }
  // Reads the stored rewards-bar flag (absent: 0) into isChestRewardsBarStepPassed.
  bool IsChestRewardsBarStepPassed();
  std::string RewardsBarStepKey() const { return saveKey + "_isChestRewardsBarStepPassed"; }

  // Passed: ends at once. Otherwise starts step 1 when the rewards-bar
  // step was passed in an earlier run, else step 0.
  void Start() override;

 protected:
  // Completing step 0 stores the rewards-bar flag.
  void BeforeCompletion() override;
};
using ChestsFirstTutorialState = ChestsFirstTutorialManager::ChestsFirstTutorialState;

// The tutorial's editor data: entry k of each list configures step k and
// its presentation; the factory uses entries 0 and 4.
using ChestsFirstTutorialStepConfigurer = TarnwickTutorialStepConfigurer<>;
using ChestsFirstTutorialStepPresentationConfigurer = TarnwickTutorialStepPresentationConfigurer<>;
class ChestsFirstTutorialConfigurerService : public TarnwickTutorialConfigurerService {
 public:
  // The game's own configuration of the tutorial.
  static ChestsFirstTutorialConfigurerService Default();
};

class ChestsFirstTutorialManagerFactory : public TarnwickTutorialManagerFactory<ChestsFirstTutorialStep> {
 public:
  // The configurer entry of each step, in step order.
  static constexpr std::size_t StepEntries[] = {0, 4};

  explicit ChestsFirstTutorialManagerFactory(ChestsFirstTutorialConfigurerService configurerService,
                                             engine::PreferenceStore* preferences = nullptr)
      : configurerService_(std::move(configurerService)), preferences_(preferences) {}
  // The two steps (the rewards-bar step, the play-button step), the manager
  // over them with its save key, set up.
  std::unique_ptr<TarnwickTutorialManager<ChestsFirstTutorialStep>> CreateManager() override;

 private:
  ChestsFirstTutorialConfigurerService configurerService_;
  engine::PreferenceStore* preferences_;
};
