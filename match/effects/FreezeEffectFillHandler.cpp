/*
 * Drives one material float through a single current tween. Both fades go through tweenTo, which
 * ends the running fade first and starts from the value the material holds at that moment.
 */
#include "match/effects/FreezeEffectFillHandler.h"

#include "engine/tween/Tweens.h"

engine::tween::Tween FreezeEffectFillHandler::tweenTo(float value) {
  if (currentTween_.isPlaying()) currentTween_.kill();
  std::shared_ptr<engine::ui::Material> material = smoothFillMaterial;
  if (!material) material = smoothFillMaterial = std::make_shared<engine::ui::Material>();
  // The closures share ownership of the material, so it outlives a change of smoothFillMaterial
  // while the tween runs.
  currentTween_ = engine::tween::to(
      this, [material] { return material->getFloat(fillAmount); },
      [material](float v) { material->setFloat(fillAmount, v); }, value, duration);
  return currentTween_;
}

engine::Routine FreezeEffectFillHandler::afterDelay(float seconds, std::function<void()> action) {
  co_await engine::waitSeconds(seconds);
  if (action) action();
}

void FreezeEffectFillHandler::FadeIn(float amount, std::function<void()> onComplete,
                                     std::function<void()> afterDuration) {
  engine::tween::Tween tween = tweenTo(amount);
  tween.onStart([this, afterDuration = std::move(afterDuration)] {
    // The wait is a routine of its own, so killing the tween does not cancel it; with duration 2
    // the action runs after 1.75 s.
    startRoutine(afterDelay(duration - 0.25f, afterDuration));
  });
  if (onComplete) tween.onComplete(std::move(onComplete));
}

void FreezeEffectFillHandler::FadeOut(std::function<void()> onComplete) {
  engine::tween::Tween tween = tweenTo(0);
  if (onComplete) tween.onComplete(std::move(onComplete));
}

void FreezeEffectFillHandler::ToggleFade() {
  // From half filled upward the toggle fades out; a missing material reads as 0 and fades in.
  if (fill() < 0.5f) {
    FadeIn(1);
  } else {
    FadeOut();
  }
}

void FreezeEffectFillHandler::SetFillInstantly(float value) {
  if (!smoothFillMaterial) smoothFillMaterial = std::make_shared<engine::ui::Material>();
  smoothFillMaterial->setFloat(fillAmount, value);
}
