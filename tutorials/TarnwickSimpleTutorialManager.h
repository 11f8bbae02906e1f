#pragma once
// The manager every tutorial of the game derives from. It starts the
// current step (its listeners first, then the step itself, then, for a step
// with an AutoProceedDelay, a wait after which the step completes by
// itself), completes it on a tap or a call from the screen, and goes on to
// the next unless the step waits for its screen. While a step waits for its
// automatic completion, every other completion is ignored.
//
// When the last step completes, or the tutorial finishes without playing
// its last step, the passed flag (the save key + "_IsPassed" = 1) is stored
// and the tutorial never runs again; a tutorial already passed does nothing
// on Start() but store the flag again. After that the step list is empty and
// every step operation does nothing.
//
// Leaving a step by a jump (GoToAndStartStep, FinishTutorial) removes its
// overlay and ends its automatic wait without completing anything: a wait
// completes only the step it waited for.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayerPrefsUtility.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "tutorials/TarnwickTutorialManager.h"
#include "tutorials/TarnwickTutorialStep.h"

template <typename T>
class TarnwickSimpleTutorialManager : public TarnwickTutorialManager<T> {
 public:
  using Base = TarnwickTutorialManager<T>;
  using Base::currentStepIndex;
  using Base::isPassed;
  using Base::LastDelayedStepIndex;
  using Base::OnStepChanged;
  using Base::OnStepCompleted;
  using Base::OnTutorialFinished;
  using Base::saveKey;
  using Base::tutorialSteps;

  // `preferences`: where the passed flag lives; none: the application's store.
  TarnwickSimpleTutorialManager(std::vector<std::unique_ptr<T>> steps, std::string key,
                                engine::PreferenceStore* preferences = nullptr)
      : preferences_(preferences) {
    tutorialSteps = std::move(steps);
    saveKey = std::move(key);
    const engine::PreferenceStore* store = Store();
    isPassed = store && store->getInt(PassedKey(), 0) != 0;
  }
  ~TarnwickSimpleTutorialManager() override {
    *alive_ = false;
    CancelWait();
  }

  std::string PassedKey() const { return saveKey + "_IsPassed"; }

  void Setup() override {
    for (auto& step : tutorialSteps) step->Setup([this] { this->CompleteCurrentStep(); });
  }

  void Start() override {
    if (isPassed) {
      Destroy();
      return;
    }
    InternalStartStep(currentStepIndex);
  }

  void StartNextStep() override {
    T* step = current();
    if (!step || step->state != StepState::IsCompleted || currentStepIndex + 1 >= count()) return;
    ++currentStepIndex;
    InternalStartStep(currentStepIndex);
  }

  void CompleteCurrentStep() override {
    if (LastDelayedStepIndex >= 0) return;
    T* step = current();
    if (!step) return;
    step->CompleteStep(NeedToProceedTutorial());
    const bool proceed = step->CanProceedToNextStep;
    OnStepCompleted(currentStepIndex);
    if (tutorialSteps.empty()) return;  // a listener ended the tutorial
    if (currentStepIndex >= count() - 1) {
      OnTutorialFinished();
      Destroy();
      return;
    }
    if (proceed) StartNextStep();
  }

  void SkipCurrentStep() override {
    T* step = current();
    if (!step) return;
    step->SkipStep();
    step->state = StepState::IsCompleted;
    StartNextStep();
  }

  void FinishTutorial(bool playLastStep) override {
    OnTutorialFinished();
    if (tutorialSteps.empty()) return;
    if (!playLastStep) {
      Destroy();
      return;
    }
    const int last = count() - 1;
    if (currentStepIndex == last && tutorialSteps.back()->state != StepState::IsCompleted) return;
    LeaveCurrentStep();
    if (last == 0) {
      currentStepIndex = 0;
      tutorialSteps[0]->state = StepState::None;
      InternalStartStep(0);
      return;
    }
    currentStepIndex = last - 1;
    tutorialSteps[static_cast<std::size_t>(currentStepIndex)]->state = StepState::IsCompleted;
    StartNextStep();
  }

  void SetCurrentStepTargetObject(engine::GameObject* target) override {
    if (T* step = current()) step->SetTarget(target);
  }
  // The current step's target, or none.
  engine::GameObject* CurrentStepTarget() const {
    const T* step = current();
    return step && step->presentation ? step->presentation->TargetHighlightObject.get() : nullptr;
  }

  // Jumps to `index` and starts it again, even when completed; the index
  // that is current already does nothing.
  void GoToAndStartStep(int index) {
    if (index == currentStepIndex || index < 0 || index >= count()) return;
    LeaveCurrentStep();
    currentStepIndex = index;
    tutorialSteps[static_cast<std::size_t>(index)]->state = StepState::None;
    InternalStartStep(index);
  }

  // A developer's jump: `stepIndex` starts as the step after a completed one.
  void GotoStep_Debug(int stepIndex) {
    if (stepIndex < 1 || stepIndex >= count()) return;
    LeaveCurrentStep();
    currentStepIndex = stepIndex - 1;
    tutorialSteps[static_cast<std::size_t>(currentStepIndex)]->state = StepState::IsCompleted;
    StartNextStep();
  }

 protected:
  // Whether completions tell the server to proceed; a tutorial may say not.
  virtual bool NeedToProceedTutorial() const { return true; }

  // Starts the current step (the argument is not used: it is always the
  // current one). Runs on until its automatic wait, if any, and ends it.
  void InternalStartStep(int) { RunStepStart(); }

  void Destroy() {
    LeaveCurrentStep();
    tutorialSteps.clear();
    isPassed = true;
    if (engine::PreferenceStore* store = Store()) {
      store->setInt(PassedKey(), 1);
      store->save();
    }
  }

  T* current() {
    return currentStepIndex >= 0 && currentStepIndex < count()
               ? tutorialSteps[static_cast<std::size_t>(currentStepIndex)].get()
               : nullptr;
  }
  const T* current() const { return const_cast<TarnwickSimpleTutorialManager*>(this)->current(); }
  int count() const { return static_cast<int>(tutorialSteps.size()); }
  engine::PreferenceStore* Store() const { return preferences_ ? preferences_ : PlayerPrefsUtility::Store(); }

 private:
  // The automatic wait in progress: which wait, for which start of a step.
  struct Wait {
    std::uint64_t id = 0;
    engine::CancellationSource cancel;
  };

  // The step being left by a jump: its overlay goes and its automatic wait
  // ends without completing anything.
  void LeaveCurrentStep() {
    if (T* step = current()) step->RemovePresentation();
    CancelWait();
  }

  // Ends the automatic wait in progress, if any, on its behalf: the index
  // it set is cleared and it completes nothing.
  void CancelWait() {
    if (!wait_) return;
    Wait ended = std::move(*wait_);
    wait_.reset();
    LastDelayedStepIndex = -1;
    ended.cancel.cancel();
  }

  // Only the wait that set LastDelayedStepIndex clears it.
  void EndWait(std::uint64_t id) {
    if (!wait_ || wait_->id != id) return;
    wait_.reset();
    LastDelayedStepIndex = -1;
  }

  engine::Task<void> RunStepStart() {
    const std::shared_ptr<bool> alive = alive_;
    const int index = currentStepIndex;
    const std::uint64_t start = ++starts_;
    std::uint64_t waitId = 0;
    try {
      T* step = current();
      if (!step || !step->CheckICanBeStarted()) co_return;
      OnStepChanged(index);
      // A listener may have moved the tutorial on or ended it.
      if (!*alive || starts_ != start || current() != step) co_return;
      step->StartStep();
      if (step->AutoProceedDelay < 1 || step->state == StepState::IsCompleted) co_return;
      waitId = ++waits_;
      CancelWait();
      wait_.emplace();
      wait_->id = waitId;
      LastDelayedStepIndex = index;
      co_await engine::delayMs(step->AutoProceedDelay, wait_->cancel.token());
      if (!*alive) co_return;
      EndWait(waitId);
      // The step this wait was for is still the one shown: complete it.
      if (starts_ == start && currentStepIndex == index) this->CompleteCurrentStep();
    } catch (const engine::OperationCanceled&) {
      if (*alive) EndWait(waitId);
    } catch (const std::exception& error) {
      if (!*alive) co_return;
      engine::Log::error("The step {} of the tutorial {} failed to start: {}", index, saveKey, error.what());
      wait_.reset();
      LastDelayedStepIndex = -1;
    }
  }

  engine::PreferenceStore* preferences_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::optional<Wait> wait_;
  std::uint64_t starts_ = 0;
  std::uint64_t waits_ = 0;
};
