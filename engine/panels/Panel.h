#pragma once
// One screen or dialog on a PanelStack. The component sits on the root of the
// panel's object tree (the stack adds one to a template root that has none)
// and carries the settings that say how the panel comes on and goes off the
// stack. The stack owns the run-time state.

#include "engine/core/Behaviour.h"
#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"

#include <string>

namespace engine {

class PanelStack;
class PanelPusher;

// How a panel comes on (push, swap) and goes off (pop, swap, close). Fade
// goes through a canvas group on the panel; Slide moves the panel in from the
// stack's right edge and back out to it.
enum class PanelTransition { None, Fade, Slide };

class Panel : public Behaviour, public engine::Describable {
 public:
  Panel() = default;
  // A copy takes the settings and belongs to no stack.
  Panel(const Panel& other);

  // A modal or overlay: the panels below stay visible while this one is on
  // top. Otherwise they are hidden once this one is in place.
  bool keepBelowVisible = false;
  // When popped the panel is hidden and kept under the stack, and the next
  // push of its template shows it again instead of building a new one.
  bool keepWhenPopped = false;
  PanelTransition transition = PanelTransition::None;
  double transitionSeconds = 0.3;  // real time: a paused game still navigates

  // The stack it was pushed on, the pusher that pushed it (null when pushed
  // from code) and the template it was built from.
  PanelStack* stack() const { return stack_.get(); }
  PanelPusher* pusher() const { return pusher_.get(); }
  const std::string& templateName() const { return templateName_; }
  // Visible on its stack, as last told to its listeners.
  bool shown() const { return shown_; }

  void onDestroy() override;
  std::string describe() const override;

 private:
  friend class PanelStack;
  Ref<PanelStack> stack_;
  Ref<PanelPusher> pusher_;
  std::string templateName_;
  bool shown_ = false;
};

}  // namespace engine
