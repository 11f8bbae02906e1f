#pragma once
// A guided tutorial as an ordered list of steps walked by one manager. The
// hosting screen hears each step start (OnStepChanged, before the step
// runs, so a target set there is the step's), each completion
// (OnStepCompleted) and the end (OnTutorialFinished), and drives the
// manager with SetCurrentStepTargetObject, StartNextStep, GoToAndStartStep,
// CompleteCurrentStep and FinishTutorial.
//
// When the last step completes, or the tutorial finishes without playing
// its last step, the passed flag (the save key + "_IsPassed" = 1) is stored
// and the tutorial never runs again; a tutorial already passed does nothing
// on Start() but store the flag again. After that the step list is empty and
// every step operation does nothing.
//
// T is the concrete manager (for its static Instance: the first manager of
// that class constructed, cleared when it goes).

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/storage/PreferenceStore.h"

struct TutorialStep {
  bool completed = false;
  // Cleared for a step after which the tutorial waits for the screen.
  bool CanProceedToNextStep = true;
  engine::Ref<engine::GameObject> target;
};

template <typename T>
class TarnwickSimpleTutorialManager {
 public:
  TarnwickSimpleTutorialManager(std::size_t stepCount, std::string saveKey, engine::PreferenceStore* preferences)
      : tutorialSteps(stepCount), saveKey_(std::move(saveKey)), preferences_(preferences) {
    isPassed = preferences_ && preferences_->getInt(PassedKey(), 0) != 0;
    if (!instance_) instance_ = this;
  }
  virtual ~TarnwickSimpleTutorialManager() {
    if (instance_ == this) instance_ = nullptr;
  }
  TarnwickSimpleTutorialManager(const TarnwickSimpleTutorialManager&) = delete;
  TarnwickSimpleTutorialManager& operator=(const TarnwickSimpleTutorialManager&) = delete;

  static T* Instance() { return static_cast<T*>(instance_); }

  std::vector<TutorialStep> tutorialSteps;
  int currentStepIndex = 0;
  bool isPassed = false;
  engine::Event<int> OnStepChanged;
  engine::Event<int> OnStepCompleted;
  engine::Event<> OnTutorialFinished;

  std::string PassedKey() const { return saveKey_ + "_IsPassed"; }
  // The tutorial's key step was passed in an earlier run (a preference
  // integer, non-zero).
  bool IsKeyStepPassed() const { return preferences_ && preferences_->getInt(saveKey_ + "_IsKeyStepPassed", 0) != 0; }

  void Start() {
    if (isPassed) {
      Destroy();
      return;
    }
    InternalStartStep();
  }

  void StartNextStep() {
    TutorialStep* step = current();
    if (!step || !step->completed || currentStepIndex + 1 >= static_cast<int>(tutorialSteps.size())) return;
    ++currentStepIndex;
    InternalStartStep();
  }

  void CompleteCurrentStep() {
    TutorialStep* step = current();
    if (!step) return;
    step->completed = true;
    const int index = currentStepIndex;
    const bool proceed = step->CanProceedToNextStep;
    OnStepCompleted(index);
    if (index + 1 >= static_cast<int>(tutorialSteps.size())) {
      OnTutorialFinished();
      Destroy();
      return;
    }
    if (proceed) StartNextStep();
  }

  void GoToAndStartStep(int index) {
    if (index == currentStepIndex || index < 0 || index >= static_cast<int>(tutorialSteps.size())) return;
    currentStepIndex = index;
    tutorialSteps[static_cast<std::size_t>(index)].completed = false;
    InternalStartStep();
  }

  void FinishTutorial(bool playLastStep) {
    OnTutorialFinished();
    if (tutorialSteps.empty()) return;
    if (!playLastStep) {
      Destroy();
      return;
    }
    const int last = static_cast<int>(tutorialSteps.size()) - 1;
    if (currentStepIndex == last && !tutorialSteps.back().completed) return;
    if (last == 0) {
      currentStepIndex = 0;
      tutorialSteps[0].completed = false;
      InternalStartStep();
      return;
    }
    currentStepIndex = last - 1;
    tutorialSteps[static_cast<std::size_t>(currentStepIndex)].completed = true;
    StartNextStep();
  }

  void SetCurrentStepTargetObject(engine::GameObject* target) {
    if (TutorialStep* step = current()) step->target = target;
  }
  engine::GameObject* CurrentStepTarget() const {
    const TutorialStep* step = current();
    return step ? step->target.get() : nullptr;
  }

 protected:
  void InternalStartStep() {
    if (current()) OnStepChanged(currentStepIndex);
  }

  void Destroy() {
    tutorialSteps.clear();
    isPassed = true;
    if (preferences_) {
      preferences_->setInt(PassedKey(), 1);
      preferences_->save();
    }
  }

 private:
  TutorialStep* current() {
    return currentStepIndex >= 0 && currentStepIndex < static_cast<int>(tutorialSteps.size())
               ? &tutorialSteps[static_cast<std::size_t>(currentStepIndex)]
               : nullptr;
  }
  const TutorialStep* current() const { return const_cast<TarnwickSimpleTutorialManager*>(this)->current(); }

  std::string saveKey_;
  engine::PreferenceStore* preferences_;
  static inline TarnwickSimpleTutorialManager* instance_ = nullptr;
};
