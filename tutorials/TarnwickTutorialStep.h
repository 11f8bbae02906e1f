#pragma once
// One step of a guided tutorial: it owns its presentation, tells the game
// server when it starts ("TutorialBusy") and when it is done
// ("TutorialProceed"), and is completed by a tap on its presentation (when
// its task is done) or, after AutoProceedDelay milliseconds, by its manager.

#include <functional>
#include <memory>

#include "core/configs/TarnwickConfigurer.h"
#include "tutorials/TarnwickTutorialStepPresentationBase.h"

namespace engine {
class GameObject;
}

enum class StepState { None = 0, IsCompleted = 1 };

// A step filled by its configurer: its two delays, in milliseconds.
class ITarnwickTutorialStepConfigureable {
 public:
  virtual ~ITarnwickTutorialStepConfigureable() = default;
  virtual void Configure(int autoProceedDelay, int showDelay) = 0;
};

class TarnwickTutorialStepBase : public ITarnwickTutorialStepConfigureable, public Base::Configs::ITarnwickConfigureable {
 public:
  explicit TarnwickTutorialStepBase(std::unique_ptr<TarnwickTutorialStepPresentationBase> stepPresentation)
      : presentation(std::move(stepPresentation)) {}
  TarnwickTutorialStepBase(const TarnwickTutorialStepBase&) = delete;
  TarnwickTutorialStepBase& operator=(const TarnwickTutorialStepBase&) = delete;

  StepState state = StepState::None;
  std::unique_ptr<TarnwickTutorialStepPresentationBase> presentation;
  // The manager's completion, called when the player has done the step's task.
  std::function<void()> informManagerStepTaskIsDone;
  int Index = 0;
  // Cleared for a step after which the tutorial waits for its screen.
  bool CanProceedToNextStep = true;
  // Milliseconds from the step's start to its presentation showing.
  int ShowDelay = 0;
  // Milliseconds after which the step completes by itself; 0 or less: it
  // waits for the player.
  int AutoProceedDelay = 0;

  void Configure(int autoProceedDelay, int showDelay) final {
    AutoProceedDelay = autoProceedDelay;
    ShowDelay = showDelay;
  }
  // Stores the manager's completion and points the presentation's taps at
  // this step.
  virtual void Setup(std::function<void()> informManager) {
    informManagerStepTaskIsDone = std::move(informManager);
    if (presentation) presentation->onButtonClicked = [this] { HandleUserClickedButton(); };
  }
  virtual void StartStep() = 0;
  virtual void CompleteStep(bool needToProceedTutorial) = 0;
  virtual void SkipStep() = 0;
  virtual void HandleUserClickedButton() = 0;
  virtual bool CheckIsTaskDone() = 0;
  virtual bool CheckICanBeStarted() = 0;
  virtual bool CheckCanBeShown() = 0;
  virtual void SetTarget(engine::GameObject* target) = 0;

  // Removes the presentation's overlay, if one is up; the step is left as it is.
  void RemovePresentation() {
    if (presentation) presentation->Destroy();
  }

 protected:
  // Tells the game server that the player is reading the step (busy) or
  // may go on (proceed), over the configured transports; the replies are
  // not used.
  virtual void SendBusy();
  virtual void SendProceed();
};

class TarnwickSimpleTutorialStep : public TarnwickTutorialStepBase {
 public:
  using TarnwickTutorialStepBase::TarnwickTutorialStepBase;

  // Shows the presentation after ShowDelay and tells the server the player is busy.
  void StartStep() override;
  // Marks the step done, tells the server to proceed (when asked) and removes the overlay.
  void CompleteStep(bool needToProceedTutorial) override;
  void HandleUserClickedButton() override;
  bool CheckICanBeStarted() override { return true; }
  bool CheckCanBeShown() override { return true; }
  void SetTarget(engine::GameObject* target) override;
};
