#pragma once
// The compact phone prompt: the player types a number (a landline or a
// mobile number), submits it, the server texts a code and the prompt hands
// the number on to the code screen, which its pusher opens. Only the first
// prompt created lives; a later one removes itself.

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "menu/verification/ScreenParts.h"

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

class NeedToVerify : public engine::Behaviour {
 public:
  static constexpr const char* TemplateName = "NeedToVerify";
  static constexpr const char* TempPhoneNumberKey = "TempPhoneNumber";

  engine::Ref<engine::ui::InputField> phoneNumberInputField;
  engine::Ref<engine::ui::Button> editUsernameButton;
  engine::Ref<engine::ui::Button> submitUsernameButton;
  engine::Ref<engine::ui::Text> phoneNumberAlert;
  engine::Ref<engine::PanelPopper> popper;
  engine::Ref<engine::PanelPusher> pusher;
  engine::Ref<engine::GameObject> timer;
  engine::Ref<engine::ui::Text> txtTimer;

  // The first prompt created, while it lives.
  static NeedToVerify* Instance() { return _instance.get(); }

  void EnableInput();
  void EditPhoneNumber();
  void SendingPhoneNumberForVerify();
  static void SetButtonIntractable(engine::ui::Button& button, bool state);

  void awake() override;
  void onDestroy() override;

 private:
  NumberEntry Entry() const;
  static inline engine::Ref<NeedToVerify> _instance;
  engine::Connection selected_;
};

}  // namespace Modules::Verification
