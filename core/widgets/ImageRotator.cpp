/*
 * Spins its object with one endless relative tween, paused and resumed with the component.
 */
#include "core/widgets/ImageRotator.h"

#include "engine/tween/TransformTweens.h"

void ImageRotator::start() {
  // Zero would divide by zero below. At 90 degrees per second a turn takes 4 seconds.
  if (rotationSpeed <= 0) return;
  rotationTween = engine::tween::localRotateZ(transform(), rotateClockwise ? -360.f : 360.f, 360.0 / rotationSpeed)
                      .setRelative()
                      .setEase(engine::tween::Ease::Linear)
                      .setLoops(-1, engine::tween::LoopType::Incremental);
  rotationStarted = true;
}

void ImageRotator::onEnable() {
  if (rotationStarted) rotationTween.play();
}

void ImageRotator::onDisable() { rotationTween.pause(); }
