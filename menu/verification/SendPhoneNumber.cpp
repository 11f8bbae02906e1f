/*
 * Switches the phone field between editable and read-only and hands the entered number to the code
 * screen. Showing the panel picks the state from the save file; selecting the field, changing its
 * text or pressing edit all lead to EditPhoneNumber. Submitting checks the number, keeps it in a
 * class-wide string that outlives the panel, requests the code and swaps the panels. The string
 * has to be set before the push, because the code screen reads it while it is being shown.
 */
#include "menu/verification/SendPhoneNumber.h"

#include "core/SaveFileUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelStack.h"
#include "engine/panels/PanelPusher.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menu/verification/PhoneNumberCheck.h"
#include "menu/verification/ScreenParts.h"

namespace Modules::Verification {

std::string SendPhoneNumber::EnteredPhoneNumber() {
  if (engine::SaveFile* save = SaveFileUtility::File(); save && save->hasKey(PhoneNumberKey)) {
    if (auto stored = save->get<std::string>(PhoneNumberKey)) enteredPhoneNumber_ = stored.value();
  }
  return enteredPhoneNumber_;
}

void SendPhoneNumber::SetButtonIntractable(engine::ui::Button& button, bool state) { SetButtonState(button, state); }

void SendPhoneNumber::onPanelShown() {
  try {
    if (phoneNumberInput) phoneNumberInput->setText("");
    engine::SaveFile* save = SaveFileUtility::File();
    // A number that was typed but not confirmed lives only in the class-wide string, so a
    // non-empty number does not lock the field by itself; the save file must hold the key too.
    if (EnteredPhoneNumber().empty() || !save || !save->hasKey(PhoneNumberKey)) {
      EnableInput();
    } else {
      DisableInput();
    }
    if (phoneNumberInput) {
      // Connected only after the text was cleared above, so that the clearing does not count as
      // typing. Dropping the earlier connection keeps it to one handler.
      valueChanged_.disconnect();
      engine::Ref<SendPhoneNumber> self(*this);
      valueChanged_ = phoneNumberInput->onValueChanged += [self](const std::string&) {
        if (self) self->EditPhoneNumber();
      };
    }
  } catch (const std::exception& e) {
    engine::Log::error("SendPhoneNumber could not be shown: {}", e.what());
    throw;
  }
}

void SendPhoneNumber::onPanelHidden() {
  valueChanged_.disconnect();
  selected_.disconnect();
}

void SendPhoneNumber::onDestroy() { onPanelHidden(); }

NumberEntry SendPhoneNumber::Entry() const {
  return {phoneNumberInput.get(), editPhoneNumberButton.get(), submitPhoneNumberButton.get()};
}

void SendPhoneNumber::EnableInput() {
  engine::Ref<SendPhoneNumber> self(*this);
  Entry().Enable(selected_, [self] {
    if (self) self->EditPhoneNumber();
  });
}

void SendPhoneNumber::DisableInput() {
  if (phoneNumberInput) {
    phoneNumberInput->setCharacterLimit(0);
    phoneNumberInput->setTextWithoutNotify(EnteredPhoneNumber());
    phoneNumberInput->setReadOnly(true);
  }
  SetShown(editPhoneNumberButton.get(), false);
  SetShown(submitPhoneNumberButton.get(), false);
  SetShown(isVerify.get(), true);
}

void SendPhoneNumber::EditPhoneNumber() { Entry().Edit(); }

void SendPhoneNumber::SendingPhoneNumber() {
  const std::string number = PhoneNumberInput(phoneNumberInput ? phoneNumberInput->text() : std::string());
  if (auto message = CheckPhoneNumber(number, MobilePattern())) {
    if (phoneAlert) phoneAlert->setText(*message);
    return;
  }
  try {
    // Blocked before the request so that a second tap cannot send another one; the catch below
    // gives the button back if a later step throws.
    if (submitPhoneNumberButton) SetButtonIntractable(*submitPhoneNumberButton, false);
    SetEnteredPhoneNumber(number);
    RequestCode(EnteredPhoneNumber());
    if (SettingMenuPopper) SettingMenuPopper->pop();
    if (VerificationPanelPusher) VerificationPanelPusher->push();
  } catch (...) {
    if (submitPhoneNumberButton) SetButtonIntractable(*submitPhoneNumberButton, true);
    throw;
  }
}

}  // namespace Modules::Verification
