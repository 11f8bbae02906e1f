#pragma once
// The bubble that bounces in with the selected mode's win reward, stays a
// few seconds and shrinks away. A new amount while it is up first shrinks
// it, then pops it in again with the new text.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

class GameModeRewardHint : public engine::Behaviour {
 public:
  enum class BumpState { In = 0, Out = 1 };

  engine::Ref<engine::ui::Text> rewardTMP;
  float bumpScale = 1.2f;
  float bumpUpDuration = 0.15f;
  float shrinkDuration = 0.2f;
  float stayUpDuration = 3.f;

  // The last completed bump; a killed one leaves it as it was.
  BumpState LatestBumpState = BumpState::Out;
  // One-shot continuations of the next completed bump-in and bump-out.
  std::function<void()> OnBumpInComplete;
  std::function<void()> OnBumpOutComplete;

  void UpdateVisual(int reward);
  void BumpIn(float duration);
  void BumpOut(float duration, float delay);

 protected:
  void awake() override;

 private:
  void ShowReward(int reward);
  // Pops in with `reward` and shrinks again after stayUpDuration.
  void PopIn(int reward);

  engine::Vec3 _originalScale = engine::Vec3::one();
};
