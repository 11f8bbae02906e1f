#pragma once
// A turn mark for the screen's editor bindings: an exclamation look, the
// active turn (its icon mirrored on the left side) and a passed turn.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <cmath>
#include <optional>

namespace Modules::GamePlay::Keyboard {

class TurnDedicator : public engine::Behaviour {
 public:
  bool AsExclamationMark = false;
  engine::Ref<engine::ui::Image> State;
  engine::Ref<engine::ui::Image> Icon;
  std::optional<engine::ui::Sprite> ActiveState, PassedState, ActiveTurnIcon, ExclamationMarkIcon;

  void Initilize() {
    if (!State || !Icon) return;
    if (AsExclamationMark) {
      State->gameObject().setActive(false);
      Icon->gameObject().setActive(true);
      Icon->setSprite(ExclamationMarkIcon);
    } else {
      State->gameObject().setActive(false);
      Icon->gameObject().setActive(false);
      Icon->setSprite(std::nullopt);
    }
  }
  void IndicateAsActiveTurn(bool isRight) {
    if (!State || !Icon) return;
    State->gameObject().setActive(true);
    State->setSprite(ActiveState);
    Icon->gameObject().setActive(true);
    Icon->setSprite(ActiveTurnIcon);
    engine::Vec3 s = Icon->transform().localScale();
    s.x = isRight ? std::abs(s.x) : -std::abs(s.x);  // turned about the vertical axis
    Icon->transform().setLocalScale(s);
  }
  void IndicateAsPassedTurn() {
    if (!State || !Icon) return;
    State->setSprite(PassedState);
    Icon->gameObject().setActive(false);
  }

  void onCloned(const engine::CloneMap& map) override {
    State = map.resolve(State);
    Icon = map.resolve(Icon);
  }
};

}  // namespace Modules::GamePlay::Keyboard
