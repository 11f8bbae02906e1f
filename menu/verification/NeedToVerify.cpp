/*
 * Leads a phone number from the input field through the check and the code request to the code
 * screen. Selecting the field swaps the edit button for the submit button, through the shared
 * NumberEntry. After a successful submit the button stays off until EnableInput runs again; an
 * exception turns it back on at once.
 */
#include "menu/verification/NeedToVerify.h"

#include <chrono>
#include <date/date.h>

#include "core/SaveFileUtility.h"
#include "engine/core/Engine.h"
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
#include "menu/verification/SendPhoneNumber.h"
#include "menu/verification/VerificationUser.h"

namespace Modules::Verification {

void NeedToVerify::SetButtonIntractable(engine::ui::Button& button, bool state) { SetButtonState(button, state); }

void NeedToVerify::awake() {
  try {
    // A later prompt destroys itself before its input is wired up, so only the first one reacts to
    // the player.
    if (_instance && _instance.get() != this) {
      engine::destroy(gameObject());
      return;
    }
    _instance = engine::Ref<NeedToVerify>(*this);
    EnableInput();
    engine::SaveFile* save = SaveFileUtility::File();
    if (!save || !save->hasKey(VerificationUser::PrevFinishTimeKey)) return;
    auto deadline = save->get<engine::UtcTime>(VerificationUser::PrevFinishTimeKey);
    if (!deadline) {
      engine::Log::error("The stored resend deadline cannot be read: {}", deadline.message());
      return;
    }
    if (timer) timer->setActive(true);
    if (txtTimer) {
      // The label shows the deadline as local clock time, not as a countdown. Fractions are cut
      // off: 12:30:45.9 reads 12:30:45.
      const auto local = engine::Engine::current().clock().toLocal(deadline.value());
      txtTimer->setText(date::format("%Y-%m-%d %H:%M:%S", std::chrono::floor<std::chrono::seconds>(local)));
    }
  } catch (const std::exception& e) {
    engine::Log::error("NeedToVerify could not be created: {}", e.what());
    throw;
  }
}

void NeedToVerify::onDestroy() {
  selected_.disconnect();
  // A duplicate is destroyed too, and must not clear the reference to the first prompt.
  if (_instance.get() == this) _instance = {};
}

// Built anew for each use, because it holds plain pointers that should not outlive the call; each
// may be null.
NumberEntry NeedToVerify::Entry() const {
  return {phoneNumberInputField.get(), editUsernameButton.get(), submitUsernameButton.get()};
}

void NeedToVerify::EnableInput() {
  engine::Ref<NeedToVerify> self(*this);
  Entry().Enable(selected_, [self] {
    if (self) self->EditPhoneNumber();
  });
}

void NeedToVerify::EditPhoneNumber() { Entry().Edit(); }

void NeedToVerify::SendingPhoneNumberForVerify() {
  // Digits are converted before the check, since the pattern matches Latin digits only.
  const std::string number = PhoneNumberInput(phoneNumberInputField ? phoneNumberInputField->text() : std::string());
  if (auto message = CheckPhoneNumber(number, AnyNumberPattern())) {
    if (phoneNumberAlert) phoneNumberAlert->setText(*message);
    return;
  }
  try {
    if (submitUsernameButton) SetButtonIntractable(*submitUsernameButton, false);
    // Comes before the number is stored and the panels change, so if it throws, the player stays
    // on this prompt.
    RequestCode(number);
    if (engine::SaveFile* save = SaveFileUtility::File()) save->set(TempPhoneNumberKey, number);
    // The code screen checks the code for the number it reads from here.
    SendPhoneNumber::SetEnteredPhoneNumber(number);
    // The panel is closed through the first prompt's popper, or this one's if there is none, but
    // the next screen is opened by this object's own pusher.
    NeedToVerify* first = Instance() ? Instance() : this;
    if (first->popper) first->popper->pop();
    if (pusher) pusher->push();
  } catch (...) {
    if (submitUsernameButton) SetButtonIntractable(*submitUsernameButton, true);
    throw;
  }
}

}  // namespace Modules::Verification
