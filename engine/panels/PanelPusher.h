#pragma once
// Pushes one panel template onto a panel stack: the link behind a button that
// opens the next screen, or the service that opens a dialog. The panel it
// pushes knows its pusher (Panel::pusher()), so a dialog such as the
// OK/Cancel panel view can answer through the pusher's confirm and cancel
// events.
//
//   auto& pusher = go.addComponent<PanelPusher>();
//   pusher.panelTemplate = "ExitConfirm";
//   pusher.onConfirm += [] { leaveMatch(); };
//   pusher.push();

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/panels/Panel.h"

#include <string>

namespace engine {

class PanelStack;

class PanelPusher : public Component {
 public:
  PanelPusher() = default;
  // A copy takes the settings; the event listeners stay with the original.
  PanelPusher(const PanelPusher& other)
      : Component(other), stack(other.stack), panelTemplate(other.panelTemplate) {}

  // The stack to push on. Empty: the stack this object is under (or on), else
  // the first stack in the scene.
  Ref<PanelStack> stack;
  // The template (panel type) that push() builds.
  std::string panelTemplate;

  // Raised by the pushed panel's dialog (see OkCancelPanelView).
  Event<> onConfirm;
  Event<> onCancel;

  // Pushes a new panel of `panelTemplate`; returns it, or an empty handle
  // (logged) when there is no stack or the template cannot be built.
  Ref<Panel> push();
  // The stack push() would use.
  PanelStack* targetStack() const;

  void onCloned(const CloneMap& map) override { stack = map.resolve(stack); }
};

}  // namespace engine
