#pragma once
// The big flying power-up icon with its idle loop: a swinging icon and
// pulsing glow and back lights tinted by the power-up's colour.
#include "core/containers/SerializableDictionary.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "powerups/PowerUpTypes.h"

#include <vector>

class AnimatedPowerUpUse : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> powerUpIcon, backGlow, powerUpBackLight1, powerUpBackLight2;
  SerializableDictionary<PowerUpAbility, engine::Color> powerUpColors;

  void SetPowerUp(PowerUpAbility ability);
  void StartAnimation();
  void StopAnimation();
  bool idling() const;

  void awake() override { buildLoop(); }
  void onCloned(const engine::CloneMap& map) override;

 private:
  void buildLoop();
  std::vector<engine::tween::Tween> inPlaceSequence_;
};
