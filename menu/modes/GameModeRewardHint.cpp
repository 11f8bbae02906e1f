#include "menu/modes/GameModeRewardHint.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {
// Runs a one-shot continuation: it is taken out of its slot before it runs.
void runOnce(std::function<void()>& slot) {
  if (!slot) return;
  auto continuation = std::exchange(slot, nullptr);
  continuation();
}
}  // namespace

void GameModeRewardHint::awake() {
  _originalScale = transform().localScale();
  transform().setLocalScale(engine::Vec3{0, 0, 0});
}

void GameModeRewardHint::BumpIn(float duration) {
  if (LatestBumpState == BumpState::In) return;
  engine::tween::scale(transform(), _originalScale * bumpScale, duration)
      .setEase(engine::tween::Ease::OutBounce)
      .onComplete([this] {
        LatestBumpState = BumpState::In;
        runOnce(OnBumpInComplete);
      });
}

void GameModeRewardHint::BumpOut(float duration, float delay) {
  if (LatestBumpState == BumpState::Out) return;
  engine::tween::scale(transform(), engine::Vec3{0, 0, 0}, duration)
      .setDelay(delay)
      .setEase(engine::tween::Ease::InBounce)
      .onComplete([this] {
        LatestBumpState = BumpState::Out;
        runOnce(OnBumpOutComplete);
      });
}

void GameModeRewardHint::ShowReward(int reward) {
  if (auto* text = rewardTMP.get()) text->setText(std::to_string(reward));
}

void GameModeRewardHint::PopIn(int reward) {
  ShowReward(reward);
  BumpIn(bumpUpDuration);
  OnBumpInComplete = [this] { BumpOut(shrinkDuration, stayUpDuration); };
}

void GameModeRewardHint::UpdateVisual(int reward) {
  engine::tween::killAll(transform());
  // A killed bump never completes: its continuation would otherwise wait for
  // the next completed bump and show an amount that is no longer selected.
  OnBumpInComplete = nullptr;
  OnBumpOutComplete = nullptr;
  if (reward <= 0) {
    // A pop-in killed half way leaves the bubble partly shown while its
    // last completed bump is still Out: it shrinks away all the same.
    if (LatestBumpState == BumpState::Out && transform().localScale() != engine::Vec3{0, 0, 0}) {
      LatestBumpState = BumpState::In;
    }
    BumpOut(shrinkDuration, 0);
    return;
  }
  switch (LatestBumpState) {
    case BumpState::Out:
      PopIn(reward);
      return;
    case BumpState::In:
      BumpOut(shrinkDuration, 0);
      OnBumpOutComplete = [this, reward] { PopIn(reward); };
      return;
  }
  engine::Log::error("GameModeRewardHint: LatestBumpState {} is not a bump state", static_cast<int>(LatestBumpState));
}
