/*
 * Closes the nearest stacked panel, searching from this object up through its parents, and
 * otherwise pops the chosen stack's top panel.
 */
#include "engine/panels/PanelPopper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelStack.h"

namespace engine {

void PanelPopper::pop() {
  for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    Panel* panel = o->getComponent<Panel>();
    // A panel without a stack does not end the search; one further up may have one.
    if (panel == nullptr || panel->stack() == nullptr) continue;
    panel->stack()->close(*panel);
    return;
  }
  PanelStack* target = stack ? stack.get() : PanelStack::findFor(*this);
  if (target == nullptr) {
    Log::error("PanelPopper '{}': no panel stack to pop", gameObject().path());
    return;
  }
  target->pop();
}

}  // namespace engine
