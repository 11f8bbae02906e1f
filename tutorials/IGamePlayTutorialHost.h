#pragma once
// The screen that hosts the gameplay tutorials (the match screen): the
// tutorial master finds it in the scene and adds these handlers to each new
// gameplay tutorial's events.

class IGamePlayTutorialHost {
 public:
  virtual ~IGamePlayTutorialHost() = default;

  virtual void HandleFirstGamePlayTutorialStepChanged(int stepIndex) = 0;
  virtual void HandleFirstGamePlayTutorialStepCompleted(int stepIndex) = 0;
  virtual void HandleFirstGamePlayTutorialFinished() = 0;
  virtual void HandleSecondGamePLayTutorialStepChanged(int stepIndex) = 0;
  virtual void HandleSecondGamePlayTutorialStepCompleted(int stepIndex) = 0;
  virtual void HandleSecondGamePlayTutorialFinished() = 0;
  virtual void HandleThirdGamePLayTutorialStepChanged(int stepIndex) = 0;
  virtual void HandleThirdGamePlayTutorialStepCompleted(int stepIndex) = 0;
  virtual void HandleThirdGamePlayTutorialFinished() = 0;
  // The screen's own player has no health left (the second tutorial's warning).
  virtual bool IsMainUserOutOfHealth() const { return false; }
};
