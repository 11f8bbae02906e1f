/*
 * Scales this object by 1/f and its content by f, so the two cancel out while one tweened factor
 * opens and later closes the mask.
 */
#include "match/effects/FakeIndependentMask.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void FakeIndependentMask::apply(float f) {
  factor_ = f;
  transform().setLocalScale(engine::Vec3::one() * (1.0f / f));
  if (auto* content = maskedImage.get()) content->setLocalScale(engine::Vec3::one() * f);
}

void FakeIndependentMask::StartGrowAnimation() {
  // Factor 30 puts the mask at 1/30 scale; tweening to 1 opens it, and completion queues the
  // closing tween.
  apply(30);
  animationSequence_ = engine::tween::to(this, [this] { return factor_; }, [this](float f) { apply(f); }, 1.0f, 4.0);
  animationSequence_.setEase(engine::tween::Ease::OutSine).onComplete([this] { UnGrowAnimation(); });
}

void FakeIndependentMask::UnGrowAnimation() {
  animationSequence_ = engine::tween::to(this, [this] { return factor_; }, [this](float f) { apply(f); }, 30.0f, 4.0);
  animationSequence_.setEase(engine::tween::Ease::InSine).setDelay(14);
}
