#pragma once
// What the verification screens share of their parts: showing an optional
// part (an editor reference left empty is skipped), a button's state, and
// the number entry of the settings screen and of the compact prompt.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/events/Connection.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace Modules::Verification {

inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}
inline void SetShown(engine::Component* component, bool shown) {
  if (component) component->gameObject().setActive(shown);
}

// The button's interactivity and whether its image takes touches.
void SetButtonState(engine::ui::Button& button, bool state);

// A number input with its edit and submit buttons (each may be missing).
struct NumberEntry {
  engine::ui::InputField* input = nullptr;
  engine::ui::Button* edit = nullptr;
  engine::ui::Button* submit = nullptr;

  // Edit shown, submit hidden and enabled, the input editable and limited;
  // selecting the input runs `onSelect` (held in `selected`, replacing what
  // it held).
  void Enable(engine::Connection& selected, std::function<void()> onSelect) const;
  // Edit hidden, submit shown, the input limited and focused.
  void Edit() const;
};

}  // namespace Modules::Verification
