#pragma once
// Layers for the UI raycast: each object is on a layer 0..31, taken from the
// nearest Layer component on it or its ancestors (layer 0 without one), and a
// raycast only sees graphics whose layer is in its mask.

#include "engine/core/Component.h"

#include <cstdint>

namespace engine::ui {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask layerBit(int layer) { return LayerMask{1} << layer; }

class Layer final : public Component {
 public:
  explicit Layer(int value = 0) { setValue(value); }
  int value() const { return value_; }
  void setValue(int value) { value_ = value < 0 ? 0 : (value > 31 ? 31 : value); }

 private:
  int value_ = 0;
};

int layerOf(const GameObject& object);

}  // namespace engine::ui
