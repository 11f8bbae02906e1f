#pragma once
// The phone number part of the settings screen. A player without a verified
// number types one (11 characters, "09" and nine digits) and submits it: the
// server texts a code, the settings panel closes and the code screen opens.
// A verified number (the save file's "phoneNumber") is shown read-only with
// the verified mark.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "menu/verification/ScreenParts.h"
#include "engine/panels/PanelListener.h"

namespace engine {
class PanelPopper;
class PanelPusher;
}  // namespace engine
namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui

namespace Modules::Verification {

class SendPhoneNumber : public engine::Behaviour, public engine::PanelListener {
 public:
  static constexpr const char* TemplateName = "SendPhoneNumber";
  static constexpr const char* PhoneNumberKey = "phoneNumber";
  static constexpr int PhoneNumberLength = 11;

  engine::Ref<engine::ui::InputField> phoneNumberInput;
  engine::Ref<engine::ui::Button> editPhoneNumberButton;
  engine::Ref<engine::ui::Button> submitPhoneNumberButton;
  engine::Ref<engine::ui::Text> phoneAlert;
  engine::Ref<engine::GameObject> isVerify;
  engine::Ref<engine::PanelPopper> SettingMenuPopper;
  engine::Ref<engine::PanelPusher> VerificationPanelPusher;

  // The number being verified: the save file's verified number when it holds
  // one (which then becomes the class-wide value), else the class-wide value.
  static std::string EnteredPhoneNumber();
  static void SetEnteredPhoneNumber(std::string number) { enteredPhoneNumber_ = std::move(number); }

  void EnableInput();
  void DisableInput();
  void EditPhoneNumber();
  void SubmitPhoneNumberAction() { SendingPhoneNumber(); }
  void SendingPhoneNumber();

  // The button's interactivity and whether its image takes touches.
  static void SetButtonIntractable(engine::ui::Button& button, bool state);

  void onPanelShown() override;
  void onPanelHidden() override;
  void onDestroy() override;

 private:
  NumberEntry Entry() const;
  static inline std::string enteredPhoneNumber_;
  engine::Connection valueChanged_, selected_;
};

}  // namespace Modules::Verification
