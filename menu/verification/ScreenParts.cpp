/*
 * Switches a number entry between its edit and submit states, and keeps a button's interactable
 * flag in step with its graphic's raycast flag.
 */
#include "menu/verification/ScreenParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "menu/verification/SendPhoneNumber.h"

namespace Modules::Verification {

void SetButtonState(engine::ui::Button& button, bool state) {
  button.setInteractable(state);
  if (auto* image = button.targetGraphic() ? button.targetGraphic() : button.getComponent<engine::ui::Image>()) {
    image->setRaycastTarget(state);
  }
}

void NumberEntry::Enable(engine::Connection& selected, std::function<void()> onSelect) const {
  SetShown(edit, true);
  SetShown(submit, false);
  // The button is hidden here but made usable, which undoes the lock from an earlier submit.
  if (submit) SetButtonState(*submit, true);
  if (!input) return;
  input->setReadOnly(false);
  input->setCharacterLimit(SendPhoneNumber::PhoneNumberLength);
  // Dropping the old connection first keeps a repeated Enable from running the handler twice per
  // selection.
  selected.disconnect();
  selected = input->onSelect += [onSelect = std::move(onSelect)](const std::string&) { onSelect(); };
}

void NumberEntry::Edit() const {
  SetShown(edit, false);
  SetShown(submit, true);
  if (!input) return;
  input->setCharacterLimit(SendPhoneNumber::PhoneNumberLength);
  // Skipped when the field already has the focus, as when selecting it is what led here.
  if (!input->isFocused()) input->activateInputField();
}

}  // namespace Modules::Verification
