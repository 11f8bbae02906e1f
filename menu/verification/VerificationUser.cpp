/*
 * Runs the code screen from showing to its result. Showing it registers a back action, connects
 * the input and resumes or starts the resend countdown; Confirm sends the code and listens on both
 * transports, and either reply ends in HandleCodeCheck. Success stores the number under the key
 * that SendPhoneNumber reads, then closes the panel or restarts the app. The countdown and the
 * message label take turns on the screen, and _canRequestCode, set when the countdown ends,
 * decides whether ResendCode sends anything. Callbacks hold an engine::Ref, since they can run
 * after the screen is gone.
 */
#include "menu/verification/VerificationUser.h"

#include <chrono>
#include <stdexcept>

#include "core/PlayerPrefsUtility.h"
#include "core/SaveFileUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/events/WaitUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelStack.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "items/Timer.h"
#include "network/Common/GameLinks.h"
#include "network/Common/ServerCall.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "menu/verification/PhoneNumberCheck.h"
#include "menu/verification/ScreenParts.h"
#include "menu/verification/SendPhoneNumber.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"

namespace Modules::Verification {

using Network::Rest::API::EndPointName;
using Network::Rest::API::RestHandler;
using Network::Rest::API::RestRequester;
using Network::Rest::API::RestResponse;
using Network::Socket::IO::EventName;
using Network::Socket::IO::SocketIO3Response;
using Network::Socket::IO::SocketIOHandler;

namespace {

constexpr const char* kTitleStart = "کد تایید ارسال شده به ";
constexpr const char* kTitleEnd = " را وارد کنید .";
constexpr const char* kIncompleteCode = "کد را کامل وارد کنید .";
constexpr const char* kCodeSent = "کد چهار رقمی ارسال شد .";
constexpr const char* kWrongCode = "کد وارد شده اشتباه است.";

engine::UtcTime now() { return engine::Engine::current().clock().utcNow(); }

// The code as typed, with Persian and Arabic-Indic digits made Latin.
std::string typedCode(const engine::ui::InputField* input) {
  return input ? PhoneNumberInput(input->text()) : std::string();
}

}  // namespace

void VerificationUser::onPanelShown() {
  try {
    SetShown(loading.get(), false);
    if (BackButtonHandler* back = BackButtonHandler::Instance()) {
      engine::Ref<VerificationUser> self(*this);
      // The returned id is kept so that hiding the panel removes this action and no other; 0
      // stands for none registered.
      backAction_ = back->AddBackAction([self] {
        if (self) self->OnBackPressed();
      });
    }
    if (otpInput) {
      otpInput->setCharacterLimit(CodeLength);
      valueChanged_.disconnect();
      engine::Ref<VerificationUser> self(*this);
      valueChanged_ = otpInput->onValueChanged += [self](const std::string& text) {
        if (self) self->OnInputFieldValueChanged(text);
      };
      otpInput->activateInputField();
    }
    // The earliest possible time means no deadline: a missing or unreadable entry then fails the
    // comparison below just as an expired one does, and gets a new wait.
    engine::UtcTime deadline = engine::UtcTime::min();
    engine::SaveFile* save = SaveFileUtility::File();
    if (save && save->hasKey(PrevFinishTimeKey)) {
      auto stored = save->get<engine::UtcTime>(PrevFinishTimeKey);
      if (stored) {
        deadline = stored.value();
      } else {
        engine::Log::error("The stored resend deadline cannot be read ({}); a new one is set", stored.message());
      }
    }
    // With 12:00:00 now, a stored 12:01:30 is kept and 90 seconds remain, while a stored 11:59:00
    // is replaced by 12:02:00. Saving the new value lets a reopened screen carry on with the same
    // countdown instead of starting over.
    if (deadline < now()) {
      deadline = now() + std::chrono::seconds(ResendWaitSeconds);
      if (save) save->set(PrevFinishTimeKey, deadline);
    }
    StartCountdown(deadline);
    if (titleText) titleText->setText(kTitleStart + SendPhoneNumber::EnteredPhoneNumber() + kTitleEnd);
  } catch (const std::exception& e) {
    engine::Log::error("VerificationUser could not be shown: {}", e.what());
    throw;
  }
}

// The reply connections are left alone here, so an answer that arrives after the panel was hidden
// is still handled and a confirmed number still gets stored.
void VerificationUser::onPanelHidden() {
  SetShown(Timer.get(), false);
  valueChanged_.disconnect();
  if (backAction_ != 0) {
    if (BackButtonHandler* back = BackButtonHandler::Instance()) back->RemoveBackAction(backAction_);
    backAction_ = 0;
  }
}

void VerificationUser::onDestroy() {
  DetachReplies();
  valueChanged_.disconnect();
}

void VerificationUser::StartCountdown(engine::UtcTime deadline) {
  if (!Timer) return;
  // This method runs on each showing and each resend, but the finish handler must be added once,
  // or a single finish would run it several times.
  if (!finishedActionAdded_) {
    finishedActionAdded_ = true;
    engine::Ref<VerificationUser> self(*this);
    Timer->OnCounterFinished([self] {
      if (!self) return;
      self->_canRequestCode = true;
      SetShown(self->Timer.get(), false);
    });
  }
  Timer->InitCounter(deadline, false, std::nullopt, false, false);
}

// Spreads the text over the boxes one UTF-8 character at a time, after Persian digits were made
// Latin. Boxes beyond the end get an empty string, which also clears a deleted digit: "12" fills
// four boxes as "1", "2", "" and "".
void VerificationUser::OnInputFieldValueChanged(const std::string& text) {
  const std::string code = PhoneNumberInput(text);
  std::size_t pos = 0;
  for (auto& box : otpTexts) {
    std::string character;
    if (pos < code.size()) {
      const std::size_t start = pos;
      engine::ui::utf8::next(code, pos);
      character = code.substr(start, pos - start);
    }
    if (box) box->setText(character);
  }
  // Cuts the field to the number of boxes, so "12345" becomes "1234". Writing it without
  // notification keeps this handler from calling itself. An empty box list is excluded, because it
  // would cut the text to nothing.
  if (otpInput && engine::ui::utf8::length(text) >= otpTexts.size() && !otpTexts.empty()) {
    otpInput->setTextWithoutNotify(engine::ui::utf8::prefix(text, otpTexts.size()));
    otpInput->activateInputField();
  }
}

// The index is not used: the boxes only display, and the typing goes to the one input field
// whichever box was tapped.
void VerificationUser::OnPlaceholderClicked(int) {
  if (otpInput) otpInput->activateInputField();
}

void VerificationUser::ShowMessage(const char* message) {
  if (!checkCode) return;
  checkCode->gameObject().setActive(true);
  checkCode->setText(message);
}

void VerificationUser::Confirm() {
  const std::string code = typedCode(otpInput.get());
  // Counts characters, not bytes, so a character of several bytes does not pass for several
  // digits.
  if (engine::ui::utf8::length(code) < static_cast<std::size_t>(CodeLength)) {
    SetShown(Timer.get(), false);
    ShowMessage(kIncompleteCode);
    return;
  }
  DetachReplies();
  // Empties both events completely, including handlers that others have added, so that a reply is
  // not handled twice after a second attempt.
  SocketIOHandler::HandleUserWithOtpCode().clear();
  RestHandler::HandleUserWithOtpCode().clear();
  engine::Ref<VerificationUser> self(*this);
  socketReply_ = SocketIOHandler::HandleUserWithOtpCode() += [self](const SocketIO3Response& reply) {
    if (!self) return;
    // Each handler drops only its own connection, so it answers once. The other stays connected
    // until a success or the next Confirm detaches it.
    self->socketReply_.disconnect();
    self->HandleCodeCheck(reply.StatusCode);
  };
  restReply_ = RestHandler::HandleUserWithOtpCode() += [self](const RestResponse& reply) {
    if (!self) return;
    self->restReply_.disconnect();
    self->HandleCodeCheck(reply.StatusCode());
  };
  _canRequestCode = false;
  const std::string number = SendPhoneNumber::EnteredPhoneNumber();
  if (number.empty()) {
    engine::Log::warning("No phone number to check the code for; nothing is sent");
    return;
  }
  const std::string body = CodeCheckBody(number, code);
  Network::Common::ServerCall::Create(EventName::HandleUserWithOtpCode, EndPointName::handle_user_with_otp_code,
                                      RestRequester::Method::Post)
      ->SetBody(body)
      .Send();
}

void VerificationUser::ResendCode() {
  // Before the deadline a tap sends nothing; it only swaps the message for the remaining time.
  if (!_canRequestCode) {
    SetShown(checkCode.get(), false);
    SetShown(Timer.get(), true);
    return;
  }
  SetShown(Timer.get(), false);
  ShowMessage(kCodeSent);
  RequestCode(SendPhoneNumber::EnteredPhoneNumber());
  StartCountdown(now() + std::chrono::seconds(ResendWaitSeconds));
  _canRequestCode = false;
}

void VerificationUser::DetachReplies() {
  socketReply_.disconnect();
  restReply_.disconnect();
}

void VerificationUser::StorePhoneNumber() {
  const std::string number = SendPhoneNumber::EnteredPhoneNumber();
  // An empty number would be saved as a verified one, so it stops here with an exception, before
  // the panel closes or the restart is scheduled.
  if (number.empty()) throw std::runtime_error("Phone num is Empty");
  if (engine::SaveFile* save = SaveFileUtility::File()) save->set(SendPhoneNumber::PhoneNumberKey, number);
}

void VerificationUser::Close() {
  auto* panel = getComponent<engine::Panel>();
  // A late reply can come when the player has already left; popping then could close some other
  // panel.
  if (panel && !panel->shown()) return;
  if (Popper) Popper->pop();
}

void VerificationUser::HandleCodeCheck(std::int32_t statusCode) {
  // The codes are compared as text because the constants are strings: 201 becomes "201" and
  // matches VerificationComplete.
  const std::string status = std::to_string(statusCode);
  if (status != VerificationComplete && status != RecoveryAccount) {
    ShowMessage(kWrongCode);
    SetShown(Timer.get(), false);
    return;
  }
  // The check went out on both transports; the server consumes the code with
  // the first, so the twin's answer (a wrong code) must not be shown.
  DetachReplies();
  if (status == VerificationComplete) {
    if (auto* analytics = GameAnalyticsManager::Instance()) analytics->TrackDesignEvent("Profile", "Phone Number", "Free");
    if (auto* appMetrica = AnalyticsManager::Instance()) appMetrica->SendAppmetricaDesignEvent("Phone Number Submitted");
    // Stored before closing, so that a screen shown afterwards already finds the number in the
    // save file.
    StorePhoneNumber();
    Close();
    Network::Common::GameLinks::Get().showNotification(
        VerificationSuccessKey, [](const std::function<void()>& close) { close(); }, nullptr, std::nullopt);
    Network::Common::ServerCall::Create(EventName::IsPhoneVerified, EndPointName::is_phone_verified,
                                        RestRequester::Method::Get)
        ->Send();
    return;
  }
  StorePhoneNumber();
  PlayerPrefsUtility::SetString("firstGame", "DONE");
  PlayerPrefsUtility::SetString("firstResult", "DONE");
  // Written out explicitly because the app is about to restart.
  PlayerPrefsUtility::Save();
  SetShown(loading.get(), true);
  engine::Ref<VerificationUser> self(*this);
  // The loading text stays up for RestartDelaySeconds. In the callback only hiding it depends on
  // the screen still existing; the restart call does not.
  WaitUtil::Wait(RestartDelaySeconds, *this, [self] {
    engine::Log::info("restart");
    if (self) SetShown(self->loading.get(), false);
    Network::Common::GameLinks::Get().restartApp();
  });
}

void VerificationUser::OnBackPressed() {
  if (isActiveAndEnabled() && Popper) Popper->pop();
}

void VerificationUser::OnDarkBackPressed() {
  if (BackButtonHandler* back = BackButtonHandler::Instance()) back->RemoveBackAction();
  // Forgetting the id before the pop keeps onPanelHidden from removing a back action a second
  // time.
  backAction_ = 0;
  if (Popper) Popper->pop();
}

}  // namespace Modules::Verification
