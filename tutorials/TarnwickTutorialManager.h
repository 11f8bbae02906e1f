#pragma once
// The manager of one guided tutorial: an ordered list of steps (T, a
// TarnwickTutorialStepBase), walked from step 0. The hosting screen hears
// each step start (OnStepChanged, raised before the step runs, so a target
// set there is the step's), each completion (OnStepCompleted) and the end
// (OnTutorialFinished).

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"

namespace engine {
class GameObject;
}

template <typename T>
class TarnwickTutorialManager {
 public:
  TarnwickTutorialManager() = default;
  TarnwickTutorialManager(const TarnwickTutorialManager&) = delete;
  TarnwickTutorialManager& operator=(const TarnwickTutorialManager&) = delete;
  virtual ~TarnwickTutorialManager() = default;

  // The steps in order; a step's number is its position.
  std::vector<std::unique_ptr<T>> tutorialSteps;
  int currentStepIndex = 0;
  bool isPassed = false;
  std::string saveKey;
  engine::Event<int> OnStepChanged;
  engine::Event<int> OnStepCompleted;
  engine::Event<> OnTutorialFinished;
  // The step waiting for its automatic completion, or -1.
  int LastDelayedStepIndex = -1;

  virtual void Setup() = 0;
  virtual void Start() = 0;
  virtual void StartNextStep() = 0;
  virtual void CompleteCurrentStep() = 0;
  virtual void SkipCurrentStep() = 0;
  virtual void FinishTutorial(bool playLastStep) = 0;
  virtual void SetCurrentStepTargetObject(engine::GameObject* target) = 0;
};
