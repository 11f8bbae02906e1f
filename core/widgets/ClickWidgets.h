#pragma once
// Pressing buttons from code and passing taps through a covering object.

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

// Lets code press a button wired in a screen.
class VirtualClickExposer : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> button;  // the one on its own object

  void ClickButton();

  void awake() override;
};

// On a covering object with an interactable button: a tap on it also reaches
// the first button under it.
class ClickThroughObject : public engine::Behaviour, public engine::ui::PointerClickHandler {
 public:
  void handlePointerClick(const engine::ui::PointerEvent& event) override;
};
