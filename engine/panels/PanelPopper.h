#pragma once
// Closes a panel: the close or back control of a screen. pop() takes off the
// panel this object is in; outside any stacked panel it pops the top panel of
// its stack.

#include "engine/core/Component.h"

namespace engine {

class PanelStack;

class PanelPopper : public Component {
 public:
  PanelPopper() = default;
  PanelPopper(const PanelPopper& other) : Component(other), stack(other.stack) {}

  // Used outside a stacked panel. Empty: the stack this object is under (or
  // on), else the first stack in the scene.
  Ref<PanelStack> stack;

  void pop();

  void onCloned(const CloneMap& map) override { stack = map.resolve(stack); }
};

}  // namespace engine
