/*
 * Copies a panel's settings without its run-time state, and on destruction has the stack forget
 * the panel, so that the stack drops its handles and can show what the panel covered.
 */
#include "engine/panels/Panel.h"

#include "engine/panels/PanelStack.h"

namespace engine {

Panel::Panel(const Panel& other)
    : Behaviour(other),
      keepBelowVisible(other.keepBelowVisible),
      keepWhenPopped(other.keepWhenPopped),
      transition(other.transition),
      transitionSeconds(other.transitionSeconds) {}

void Panel::onDestroy() {
  if (PanelStack* stack = stack_.get()) stack->forget(*this);
}

std::string Panel::describe() const {
  std::string out = shown_ ? "Panel(shown" : "Panel(hidden";
  if (keepBelowVisible) out += ", keeps below visible";
  return out + ")";
}

}  // namespace engine
