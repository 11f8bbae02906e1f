/*
 * Starts at the faded-out radius and sends both fades through one shared tween, so a new fade
 * replaces the old one.
 */
#pragma once
// A radial fade: the material value "_Radius" tweened between -0.2 (faded
// out) and 0.4 (faded in).
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Material.h"

#include <memory>

class RadialFadeEffect : public engine::Behaviour {
 public:
  static constexpr const char* Radius = "_Radius";
  static constexpr float kFadedOut = -0.2f;
  static constexpr float kFadedIn = 0.4f;

  std::shared_ptr<engine::ui::Material> radialFadeMaterial;
  float duration = 2;

  void FadeIn() { tweenTo(kFadedIn); }
  void FadeOut() { tweenTo(kFadedOut); }
  void ToggleFade();
  void SetRadiusInstantly(float radius);
  // With no material yet this reports faded out, so a first ToggleFade fades in.
  float radius() const { return radialFadeMaterial ? radialFadeMaterial->getFloat(Radius) : kFadedOut; }

  // Also creates the material if none was assigned.
  void start() override { SetRadiusInstantly(kFadedOut); }

 private:
  void tweenTo(float value);
  engine::tween::Tween currentTween_;
};
