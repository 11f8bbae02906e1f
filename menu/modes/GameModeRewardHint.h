#pragma once
// The bubble that bounces in with the selected mode's win reward.

#include "engine/core/Behaviour.h"

class GameModeRewardHint : public engine::Behaviour {
 public:
  void UpdateVisual(int reward);
  void BumpIn(float duration);
  void BumpOut(float duration, float delay);
};
