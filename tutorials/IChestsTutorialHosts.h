#pragma once
// The screens that host the chest tutorials: the tutorial master finds each
// in the scene and adds its handler to the new tutorial's step changes. The
// main menu hosts the chests-first tutorial, the chest view of the
// inventory the chests-second one.

class IChestsFirstTutorialHost {
 public:
  virtual ~IChestsFirstTutorialHost() = default;
  virtual void HandleChestsFirstTutorialStepChanged(int stepIndex) = 0;
};

class IChestsSecondTutorialHost {
 public:
  virtual ~IChestsSecondTutorialHost() = default;
  virtual void HandleChestsSecondTutorialStepChanged(int stepIndex) = 0;
};
