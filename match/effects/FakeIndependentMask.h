#pragma once
// A mask that grows open over 4 s, holds 14 s and shrinks over 4 s while its
// content keeps its on-screen size (the content is scaled by the inverse).
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

class FakeIndependentMask : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> maskedImage;

  void StartGrowAnimation();
  void UnGrowAnimation();

  void onCloned(const engine::CloneMap& map) override { maskedImage = map.resolve(maskedImage); }

 private:
  void apply(float f);
  float factor_ = 30;
  engine::tween::Tween animationSequence_;
};
