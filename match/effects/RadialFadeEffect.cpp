/*
 * Tweens the material's radius from its present value, replacing any fade still running, so a
 * reversal starts where the last one stopped.
 */
#include "match/effects/RadialFadeEffect.h"

#include "engine/tween/Tweens.h"

#include <cmath>

void RadialFadeEffect::tweenTo(float value) {
  if (currentTween_.isPlaying()) currentTween_.kill();
  if (!radialFadeMaterial) radialFadeMaterial = std::make_shared<engine::ui::Material>();
  std::shared_ptr<engine::ui::Material> material = radialFadeMaterial;
  currentTween_ = engine::tween::to(
      this, [material] { return material->getFloat(Radius); }, [material](float v) { material->setFloat(Radius, v); },
      value, duration);
}

void RadialFadeEffect::ToggleFade() {
  const float r = radius();
  // The nearer end counts as the current state: radius 0 is 0.2 from faded out and 0.4 from faded
  // in, so it fades in.
  if (std::abs(r - kFadedOut) < std::abs(r - kFadedIn)) {
    FadeIn();
  } else {
    FadeOut();
  }
}

void RadialFadeEffect::SetRadiusInstantly(float value) {
  if (!radialFadeMaterial) radialFadeMaterial = std::make_shared<engine::ui::Material>();
  radialFadeMaterial->setFloat(Radius, value);
}
