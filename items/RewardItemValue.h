#pragma once
// The amount text of a reward card: one text drawn in three layers (the
// black-outlined overlay, the shadow and the white-outlined text), all
// carrying the same text.
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

#include <string>

class RewardItemValue : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> overlayText, shadowText, valueText;
  // Written before a count shown as a multiplier ("X 5").
  static constexpr const char* XMark = "X ";

  // Three centred layers in `parent` at `at`, the shadow a little below.
  static RewardItemValue& Create(engine::GameObject& parent, engine::Vec2 at, engine::Vec2 size, float fontSize);

  void SetValue(int value, bool withXMark) {
    SetValue((withXMark ? std::string(XMark) : std::string()) + std::to_string(value));
  }
  void SetValue(const std::string& value) {
    for (auto* layer : {overlayText.get(), shadowText.get(), valueText.get()}) {
      if (layer) layer->setText(value);
    }
  }
  void onCloned(const engine::CloneMap& map) override {
    overlayText = map.resolve(overlayText);
    shadowText = map.resolve(shadowText);
    valueText = map.resolve(valueText);
  }
};
