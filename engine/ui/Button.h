#pragma once
// A button: a tap on it raises onClick while it is interactable. Code that
// presses a button raises onClick itself (`button.onClick()`), which runs the
// listeners whether or not the button is interactable.

#include "engine/events/Event.h"
#include "engine/core/Describable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public PointerClickHandler, public engine::Describable {
 public:
  Button() = default;
  // Listeners stay with the original.
  Button(const Button& other) : Selectable(other) {}

  Event<> onClick;

  void handlePointerClick(const PointerEvent& event) override;
  std::string describe() const override;
};

}  // namespace engine::ui
