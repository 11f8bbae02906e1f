/*
 * Turns a pointer click into onClick, dropping the click while the button is inactive, disabled or
 * not interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::handlePointerClick(const PointerEvent&) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  onClick();
}

std::string Button::describe() const {
  std::string out = "Button";
  if (!isInteractable()) out += " (not interactable)";
  if (!enabled()) out += " (disabled)";
  return out;
}

}  // namespace engine::ui
