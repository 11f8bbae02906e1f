/*
 * Takes a rename from the typed text to the server's answer. Submitting checks the text locally,
 * and only a passing name is sent, as a call kept in rename_; its reply ends in Succeed, in Fail
 * with a text, or in a log line. The submit button is off while the call runs, and each branch of
 * the reply handling turns it on again. The price and the first-time reward are static state of
 * MainMenuProfile, read when the dialog is enabled. Disabling the dialog drops its price
 * subscription but lets a running rename finish, while destroying it cancels the call.
 */
#include "menu/pages/UsernameHandler.h"

#include <glib.h>

#include "core/PlayerPrefsUtility.h"
#include "core/localization/LocalizationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "json/Json.h"
#include "menu/verification/ScreenParts.h"
#include "network/Common/ServerCall.h"
#include "menu/pages/MainMenuProfile.h"
#include "network/ServerAndData/UserData.h"
#include "network/VersionHandler/NativeUserController.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"

using ServerAndData::UserData;

namespace Menu::Pages {

namespace {

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
namespace utf8 = engine::ui::utf8;

// The reply's "response": the status that decides and, on 200, the player.
struct RenameReply {
  std::int32_t httpStatusCode = 0;
  std::int64_t newCoin = 0;
  // Optional so that a 200 without a player can be recognised; HandleRenameReply logs it as an
  // error and does not rename.
  std::optional<::User> user;
  static constexpr auto jsonMembers = json::members(json::member("httpStatusCode", &RenameReply::httpStatusCode),
                                                    json::member("newCoin", &RenameReply::newCoin),
                                                    json::member("user", &RenameReply::user));
};

// Letters of any script pass, but only two sets of digits do: ASCII and U+06F0 to U+06F9. The
// Arabic-Indic digits from U+0660 are refused, and so is the zero-width non-joiner, which is
// neither a letter nor a space.
bool allowedInName(char32_t c) {
  return g_unichar_isalpha(static_cast<gunichar>(c)) || (c >= U'0' && c <= U'9') ||
         g_unichar_isspace(static_cast<gunichar>(c)) || (c >= U'\u06F0' && c <= U'\u06F9');
}

// Without a localisation controller the key itself is shown, so the caller always has some text.
std::string localized(const char* key) {
  auto* localization = Modules::Notification::LocalizationController::Instance();
  return localization ? localization->GetString(key) : std::string(key);
}

}  // namespace

// Works on code points, not bytes, so a Persian letter counts as one character. "  ali " has six
// points; trimming leaves first = 2 and last = 5, and the result is "ALI", long enough with three.
// The name is filled in even when it is refused, so test refusalKey before using it. The upper
// limit is not checked here; onEnable sets it on the input field.
UsernameHandler::NameCheck UsernameHandler::CheckName(std::string_view typed) {
  std::u32string points;
  // The loop has no step of its own: utf8::next moves pos past the point it reads.
  for (std::size_t pos = 0; pos < typed.size();) points.push_back(utf8::next(typed, pos));
  std::size_t first = 0;
  std::size_t last = points.size();
  while (first < last && g_unichar_isspace(static_cast<gunichar>(points[first]))) ++first;
  while (last > first && g_unichar_isspace(static_cast<gunichar>(points[last - 1]))) --last;
  NameCheck check;
  // Starts out false for an empty or all-space name, which is thus refused with the character
  // message, not the length one.
  bool allowed = first < last;
  for (std::size_t i = first; i < last; ++i) {
    // Maps one point to one point, so last - first is still the length of the finished name.
    // Letters without case, such as Persian ones, stay as they are.
    const char32_t upper = g_unichar_toupper(static_cast<gunichar>(points[i]));
    allowed = allowed && allowedInName(upper);
    utf8::append(check.name, upper);
  }
  // Characters are judged before length: "a!" is refused for its "!", although it is also too
  // short.
  if (!allowed) {
    check.refusalKey = "Allowed_Characters";
  } else if (last - first < MinNameLength) {
    check.refusalKey = "Name_Selection_Requirement";
  }
  return check;
}

std::string UsernameHandler::CreatePurchaseUsernameBody(const std::string& name) {
  json::Tree body = json::Tree::object();
  body["NewUsername"] = name;
  return json::dump(body);
}

// A status listed here has its text shown by Fail; for one that gives nullopt, HandleRenameReply
// only logs the code and frees the button.
std::optional<std::string> UsernameHandler::RefusalText(std::int32_t status, bool homeRegion) {
  switch (status) {
    case 402: return homeRegion ? "سکه کافی نمی باشد!" : "You Need Coin!";
    case 403: return homeRegion ? "نام کاربری غیر مناسب!" : "Inappropriate Username!";
    case 409: return homeRegion ? "نام تکراری می باشد!" : "Choose New Username!";
    default: return std::nullopt;
  }
}

void UsernameHandler::SetButtonIntractable(engine::ui::Button& control, bool state) {
  Modules::Verification::SetButtonState(control, state);
}

void UsernameHandler::SetFirstTimeUsernameChangedDoneState(bool isDone) {
  PlayerPrefsUtility::SetInt(FirstTimeDoneKey, isDone ? 1 : 0);
  PlayerPrefsUtility::Save();
}

// rename_ keeps the last call after it has ended, so a non-null pointer alone does not mean that a
// reply is due.
bool UsernameHandler::Waiting() const { return rename_ && !rename_->Ended(); }

void UsernameHandler::SetSubmitInteractable(bool state) {
  if (submitUsernameButton) SetButtonIntractable(*submitUsernameButton, state);
}

void UsernameHandler::ShowAlert(const std::string& text) {
  if (!usernameAlert) return;
  usernameAlert->setText(text);
  usernameAlert->gameObject().setActive(true);
}

// Runs at each enabling, so the old alert and the text typed before are cleared. The submit button
// is left alone: if a rename is still under way from before, it stays off until the reply.
void UsernameHandler::onEnable() {
  if (usernameAlert) usernameAlert->gameObject().setActive(false);
  if (inputField) {
    inputField->setCharacterLimit(MaxNameLength);
    inputField->setText("");
  }
  startRoutine(ActivateInputSoon());
  engine::Ref<UsernameHandler> self(this);
  // Storing the connection ties the subscription to this object; onDisable and onDestroy release
  // it.
  priceUpdated_ = MainMenuProfile::FirstChangeNamePriceUpdated += [self] {
    if (self) self->UpdateChangeNamePrice();
  };
  // A price of 0 shows the "Free" text and the reward section and hides the coin. A price of 500
  // shows "500" with the coin and hides the section.
  const bool free = MainMenuProfile::ChangeUserNamePrice == 0;
  if (submitPriceText) submitPriceText->setText(free ? localized("Free") : std::to_string(MainMenuProfile::ChangeUserNamePrice));
  if (submitCurrencyIcon) submitCurrencyIcon->gameObject().setActive(!free);
  if (firstTimeRewardSection) firstTimeRewardSection->setActive(free);
  // Called directly as well, because the reward may have been known before this dialog subscribed.
  UpdateChangeNamePrice();
}

void UsernameHandler::onDisable() { priceUpdated_.reset(); }

void UsernameHandler::onDestroy() {
  priceUpdated_.reset();
  if (rename_) rename_->Cancel();
}

// The field is tested after the wait, since it may have gone during that half second.
engine::Routine UsernameHandler::ActivateInputSoon() {
  co_await engine::waitSeconds(0.5);
  if (inputField) inputField->activateInputField();
}

// Refreshes the reward amount only. A reward that is not known yet, or whose value is not a 64-bit
// integer, leaves the label as it was.
void UsernameHandler::UpdateChangeNamePrice() {
  if (!firstTimeRewardAmount || !MainMenuProfile::FirstChangeNameReward) return;
  if (const auto* amount = std::get_if<std::int64_t>(&MainMenuProfile::FirstChangeNameReward->Value())) {
    firstTimeRewardAmount->setText(std::to_string(*amount));
  }
}

// Locks the player in until a rename works: Succeed switches the back button on again.
void UsernameHandler::SetupForTutorialForce() {
  if (backButton) backButton->setInteractable(false);
}

void UsernameHandler::SubmitPurchaseUsernameAction() {
  // A second submit would replace rename_ while the first call is still running, so it is dropped.
  if (Waiting()) return;
  const NameCheck check = CheckName(inputField ? inputField->text() : std::string());
  if (check.refusalKey) {
    ShowAlert(localized(check.refusalKey));
    return;
  }
  // If creating or sending the call throws, no reply will come to free the button, so it is freed
  // here before the exception goes on.
  try {
    SetSubmitInteractable(false);
    engine::Ref<UsernameHandler> self(this);
    rename_ = ServerCall::Create(Modules::Network::Socket::IO::EventName::PurchaseUsername,
                                 Modules::Network::Rest::API::EndPointName::purchase_username,
                                 ServerCall::Method::Post);
    // Sends the trimmed, upper-cased name, not the text as typed.
    rename_->SetBody(CreatePurchaseUsernameBody(check.name))
        .OnDecided([self](const CallReply& reply) {
          if (self) self->HandleRenameReply(reply.response());
        })
        .Send();
  } catch (...) {
    SetSubmitInteractable(true);
    throw;
  }
}

// The outcome is decided by the status inside the reply's body, and only after the body has been
// read.
void UsernameHandler::HandleRenameReply(const std::optional<std::string>& response) {
  if (!response) {
    engine::Log::warning("The rename got no reply");
    SetSubmitInteractable(true);
    return;
  }
  auto reply = json::read<RenameReply>(*response, UserData::UserReadSettings());
  if (!reply) {
    engine::Log::error("The rename reply cannot be read: {}", reply.error().describe());
    SetSubmitInteractable(true);
    return;
  }
  const std::int32_t code = reply->httpStatusCode;
  if (code == 200) {
    if (!reply->user) {
      engine::Log::error("The rename reply names no user: {}", json::utf8Excerpt(*response, 200));
      SetSubmitInteractable(true);
      return;
    }
    Succeed(*reply->user, reply->newCoin);
    return;
  }
  if (auto text = RefusalText(code, Modules::VersionHandler::NativeUserController::IsNativeUser())) {
    Fail(*text);
    return;
  }
  engine::Log::warning("The rename was answered {}", code);
  SetSubmitInteractable(true);
}

void UsernameHandler::Fail(const std::string& text) {
  SetSubmitInteractable(true);
  ShowAlert(text);
}

// Applies a rename that the server has accepted. The order matters at the end: the back button is
// made usable before its handlers are run.
void UsernameHandler::Succeed(const ::User& user, std::int64_t newCoin) {
  const std::string price = std::to_string(MainMenuProfile::ChangeUserNamePrice);
  if (auto* analytics = GameAnalyticsManager::Instance()) {
    analytics->TrackDesignEvent("Profile", "Change Name", price);
    // A free rename spends no coins, so it reports no resource event.
    if (MainMenuProfile::ChangeUserNamePrice > 0) {
      engine::Engine::guarded("rename analytics", &gameObject(), [&] {
        analytics->TrackResourceEvent(GAResourceFlowType::Sink, ResourceEventItemType::Rename,
                                      "ChangeUserName-Price-" + price, ResourceEventCurrency::Coin, MainMenuProfile::ChangeUserNamePrice);
      });
    }
  }
  AnalyticsManager::SendAppmetricaDesignEvent("Profile Name Changed");
  SetFirstTimeUsernameChangedDoneState(true);
  if (backButton) backButton->setInteractable(true);
  UserData::SetUserData(user.username);
  AnalyticsManager::SendSingleAnalyticEvent("FTUE_Rename");
  SetSubmitInteractable(true);
  // Runs the back button's handlers as a tap would, so the dialog is left the same way as by hand.
  if (backButton) backButton->onClick();
  // The balance is the server's figure from the reply; the price is not subtracted locally.
  UserData::SetUserShopCoins(static_cast<int>(newCoin));
}

}  // namespace Menu::Pages
