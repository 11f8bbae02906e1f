#pragma once
// The screens that host the chest tutorials: the tutorial master finds each
// in the scene and adds its handler to the new tutorial's step event.

class IChestsFirstTutorialHost {
 public:
  virtual ~IChestsFirstTutorialHost() = default;
  // The main menu.
  virtual void HandleChestsFirstTutorialStepChanged(int stepIndex) = 0;
};

class IChestsSecondTutorialHost {
 public:
  virtual ~IChestsSecondTutorialHost() = default;
  // The inventory's chest view.
  virtual void HandleChestsSecondTutorialStepChanged(int stepIndex) = 0;
};
