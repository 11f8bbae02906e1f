/*
 * Resolves the target stack, checks the settings and hands the push over to the stack.
 */
#include "engine/panels/PanelPusher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelStack.h"

namespace engine {

PanelStack* PanelPusher::targetStack() const { return stack ? stack.get() : PanelStack::findFor(*this); }

Ref<Panel> PanelPusher::push() {
  PanelStack* target = targetStack();
  if (target == nullptr) {
    Log::error("PanelPusher '{}': no panel stack to push '{}' on", gameObject().path(), panelTemplate);
    return {};
  }
  if (panelTemplate.empty()) {
    Log::error("PanelPusher '{}': no panel template set", gameObject().path());
    return {};
  }
  // Calls request directly because PanelStack::push passes no pusher, and without one a dialog
  // could not raise its confirm or cancel event.
  return target->request(PanelStack::Kind::Push, panelTemplate, this, {}, {});
}

}  // namespace engine
