#pragma once
// A number drawn in three text layers (the black-outlined overlay, the
// shadow and the white-outlined text), optionally after a multiplier mark.
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

#include <string>

class RewardItemValue : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> overlayText, shadowText, valueText;
  std::string xMark = "x";

  void SetValue(int value, bool withXMark) {
    const std::string text = (withXMark ? xMark : std::string()) + std::to_string(value);
    for (auto* layer : {overlayText.get(), shadowText.get(), valueText.get()}) {
      if (layer) layer->setText(text);
    }
  }
  void onCloned(const engine::CloneMap& map) override {
    overlayText = map.resolve(overlayText);
    shadowText = map.resolve(shadowText);
    valueText = map.resolve(valueText);
  }
};
