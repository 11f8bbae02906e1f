#pragma once
// A glow that blinks in a power-up's colour (the frost's blink lingers) and
// then hides its object. GlowTest is the test button that starts it.
#include "core/containers/SerializableDictionary.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <optional>

enum class PowerUpOuterGlowColor { Freeze = 0, RemoveCharacter = 1, HealthRestore = 2 };

class OuterGlowColorSetter : public engine::Behaviour {
 public:
  SerializableDictionary<PowerUpOuterGlowColor, engine::Color> outerGlowColors;
  engine::Ref<engine::ui::Image> outerGlow;
  std::optional<PowerUpOuterGlowColor> powerUp;

  void SetColor(PowerUpOuterGlowColor powerUpColor);
  void StartGlowing();

  void onEnable() override { StartGlowing(); }
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override { outerGlow = map.resolve(outerGlow); }

 private:
  engine::tween::Sequence blinkSequence_;
};

class GlowTest : public engine::Behaviour {
 public:
  PowerUpOuterGlowColor testPower = PowerUpOuterGlowColor::Freeze;
  engine::Ref<OuterGlowColorSetter> setter;

  void OnClicked() {
    if (!setter) return;
    setter->SetColor(testPower);
    setter->gameObject().setActive(true);
  }
  void onCloned(const engine::CloneMap& map) override { setter = map.resolve(setter); }
};
