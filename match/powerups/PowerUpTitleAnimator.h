#pragma once
// The power-up's name on a banner that slides in, stays about 2.3 s and
// slides out.
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

#include <string>

class PowerUpTitleAnimator : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> powerUpTitleStartPos, powerUpTitleEndPos, powerUpTitleBackStartPos,
      powerUpTitleBackEndPos;
  engine::Ref<engine::Transform> powerUpTitleBack;
  engine::Ref<engine::ui::Text> powerUpTitle;

  void AnimateTitle(const std::string& title);
  void StartAnimation();

  void onCloned(const engine::CloneMap& map) override;

 private:
  engine::tween::Sequence animation_;
};
