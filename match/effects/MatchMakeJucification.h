#pragma once
// The versus sign's entrance when an opponent is found, then a smoke burst.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "match/animation/GridAnimationLoader.h"

class MatchMakeJucification : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> VSSign;
  engine::Ref<GridAnimationLoader> VSSmokeAnimation;

  void AnimateMatchMakeDone();
  void AnimateSmoke();

  void onCloned(const engine::CloneMap& map) override {
    VSSign = map.resolve(VSSign);
    VSSmokeAnimation = map.resolve(VSSmokeAnimation);
  }
};
