#pragma once
// An exclamation mark that shakes (four quick swings) every few seconds for
// as long as it is enabled.
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

class ExclamationMarkHandler : public engine::Behaviour {
 public:
  float rotationAmount = 15;
  float rotationSpeed = 0.1f;
  float delayBetweenShakes = 2;
  engine::Ref<engine::Transform> rectTransform;

  void onEnable() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override { rectTransform = map.resolve(rectTransform); }

 private:
  engine::tween::Tween shakeSequence_;
};
