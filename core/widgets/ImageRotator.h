#pragma once
// A spinner: turns its object about the screen axis forever, one full turn
// every 360 / rotationSpeed seconds; paused while disabled.

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

class ImageRotator : public engine::Behaviour {
 public:
  ImageRotator() = default;
  ImageRotator(const ImageRotator& other)
      : engine::Behaviour(other), rotationSpeed(other.rotationSpeed), rotateClockwise(other.rotateClockwise) {}

  float rotationSpeed = 90;  // degrees per second
  bool rotateClockwise = true;
  engine::tween::Tween rotationTween;
  bool rotationStarted = false;

  void start() override;
  void onEnable() override;
  void onDisable() override;
};
