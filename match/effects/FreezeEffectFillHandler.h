#pragma once
// The frost over the turn timer: the material value "_FillAmount" (0 no
// frost, 1 full) tweened toward a fill amount and back to 0.
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Material.h"

#include <functional>
#include <memory>

class FreezeEffectFillHandler : public engine::Behaviour {
 public:
  static constexpr const char* fillAmount = "_FillAmount";

  std::shared_ptr<engine::ui::Material> smoothFillMaterial;
  float duration = 2;

  // `afterDuration` runs `duration` - 0.25 s after the tween starts, even
  // when a later fade replaces the tween.
  void FadeIn(float amount, std::function<void()> onComplete = {}, std::function<void()> afterDuration = {});
  void FadeOut(std::function<void()> onComplete = {});
  void ToggleFade();
  void SetFillInstantly(float fill);
  float fill() const { return smoothFillMaterial ? smoothFillMaterial->getFloat(fillAmount) : 0.0f; }

 private:
  engine::tween::Tween tweenTo(float value);
  engine::Routine afterDelay(float seconds, std::function<void()> action);
  engine::tween::Tween currentTween_;
};
