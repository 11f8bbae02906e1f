#pragma once
// The two chest tutorials: the chests-first tutorial on the main menu (the
// rewards-bar chest, then the play button) and the chests-second tutorial on
// the chest view (the chest's unlock button). The tutorial master creates
// each once, when its screen announces it, and the screen drives it through
// its Instance.

#include <memory>
#include <vector>

#include "tutorials/TutorialManagerFactoryOf.h"

// A chest tutorial's step: every tap on it completes it. A step without a
// presentation shows nothing and tells the server nothing when it starts.
class ChestsTutorialStep : public TarnwickSimpleTutorialStep {
 public:
  ChestsTutorialStep() : TarnwickSimpleTutorialStep(nullptr) {}
  bool CheckIsTaskDone() override { return true; }
  void SkipStep() override {}
  bool CheckCanBeShown() override { return presentation != nullptr; }
};
using ChestsFirstTutorialStep = ChestsTutorialStep;
using ChestsSecondTutorialStep = ChestsTutorialStep;

class ChestsFirstTutorialManager
    : public InstancedTutorialManager<ChestsFirstTutorialManager, ChestsFirstTutorialStep> {
 public:
  static constexpr const char* SaveKey = "ChestsFirstTutorialUniqueKey";
  static constexpr std::size_t StepCount = 2;

  ChestsFirstTutorialManager(std::vector<std::unique_ptr<ChestsFirstTutorialStep>> steps,
                             engine::PreferenceStore* preferences)
      : InstancedTutorialManager(std::move(steps), SaveKey, preferences) {}
};

class ChestsSecondTutorialManager
    : public InstancedTutorialManager<ChestsSecondTutorialManager, ChestsSecondTutorialStep> {
 public:
  static constexpr const char* SaveKey = "ChestsSecondTutorialUniqueKey";
  static constexpr std::size_t StepCount = 1;

  ChestsSecondTutorialManager(std::vector<std::unique_ptr<ChestsSecondTutorialStep>> steps,
                              engine::PreferenceStore* preferences)
      : InstancedTutorialManager(std::move(steps), SaveKey, preferences) {
    tutorialSteps.front()->CanProceedToNextStep = false;
  }
};

class ChestsFirstTutorialManagerFactory
    : public TutorialManagerFactoryOf<ChestsFirstTutorialManager, ChestsFirstTutorialStep> {
 public:
  using TutorialManagerFactoryOf::TutorialManagerFactoryOf;
};
class ChestsSecondTutorialManagerFactory
    : public TutorialManagerFactoryOf<ChestsSecondTutorialManager, ChestsSecondTutorialStep> {
 public:
  using TutorialManagerFactoryOf::TutorialManagerFactoryOf;
};
