#pragma once
// The code screen: the player types the 4-digit code the server texted to
// SendPhoneNumber::EnteredPhoneNumber() and confirms it. A new code can be
// asked for once the countdown to the resend deadline (kept in the save file
// across restarts) has run out.
//
// The server answers the check with 201 (the number is now verified for this
// account) or 200 (the number belongs to another account, which this device
// takes over after a restart); anything else is a wrong code. With both
// transports on, the first success is the answer: the other transport's
// reply to the same check is not handled.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/events/Connection.h"
#include "engine/panels/PanelListener.h"

class Timer;
namespace engine {
class PanelPopper;
}  // namespace engine
namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace Modules::Verification {

class VerificationUser : public engine::Behaviour, public engine::PanelListener {
 public:
  static constexpr const char* TemplateName = "VerificationUser";
  static constexpr const char* PrevFinishTimeKey = "PrevFinishTime";
  static constexpr const char* VerificationComplete = "201";
  static constexpr const char* RecoveryAccount = "200";
  static constexpr const char* VerificationSuccessKey = "VerificationSuccess";
  static constexpr int CodeLength = 4;
  static constexpr int ResendWaitSeconds = 120;
  static constexpr float RestartDelaySeconds = 2;

  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> checkCode;
  engine::Ref<engine::PanelPopper> Popper;
  engine::Ref<::Timer> Timer;
  engine::Ref<engine::ui::InputField> otpInput;
  std::vector<engine::Ref<engine::ui::Text>> otpTexts;
  engine::Ref<engine::GameObject> loading;

  bool CanRequestCode() const { return _canRequestCode; }

  void OnInputFieldValueChanged(const std::string& text);
  void OnPlaceholderClicked(int index);
  void Confirm();
  void ResendCode();
  void OnBackPressed();
  void OnDarkBackPressed();

  // One transport's answer to the code check, by its status code.
  void HandleCodeCheck(std::int32_t statusCode);

  void onPanelShown() override;
  void onPanelHidden() override;
  void onDestroy() override;

 private:
  void StartCountdown(engine::UtcTime deadline);
  void StorePhoneNumber();
  void Close();
  void DetachReplies();
  void ShowMessage(const char* message);

  bool _canRequestCode = false;
  bool finishedActionAdded_ = false;
  std::uint64_t backAction_ = 0;
  engine::Connection socketReply_, restReply_, valueChanged_;
};

}  // namespace Modules::Verification
