#pragma once
// A two-state switch drawn as a slider (0 off, 1 on), stored as an integer
// preference; the haptics switch follows it. A press flips it, and the
// stored value and the haptics follow the position the player chose.

#include "engine/core/Behaviour.h"
#include "engine/ui/Slider.h"

#include <string>

class SliderButton : public engine::Behaviour {
 public:
  SliderButton() = default;
  SliderButton(const SliderButton& other)
      : engine::Behaviour(other), slider(other.slider), playerPrefsStateKey(other.playerPrefsStateKey) {}

  engine::Ref<engine::ui::Slider> slider;  // its own when not set
  std::string playerPrefsStateKey;

  void OnPressed();

  void awake() override;
  void onCloned(const engine::CloneMap& map) override { slider = map.resolve(slider); }
};
