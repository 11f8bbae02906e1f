/*
 * Runs the profile page for as long as it is shown. Each showing fills in the stored user data,
 * registers a back action and asks for the rename price; a readable price then triggers the reward
 * request, whose outcome enables the edit button. Hiding the page cancels the calls, drops the
 * name subscription and removes the back action. Callbacks hold a checked reference to the page,
 * since they can run after it is destroyed.
 */
#include "menu/pages/MainMenuProfile.h"

#include <charconv>

#include "core/PlayerPrefsUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelStack.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "items/InfoBuilder.h"
#include "json/Json.h"
#include "menu/FooterButtonsController.h"
#include "menu/MenuDataHolder.h"
#include "menu/pages/UsernameHandler.h"
#include "menu/verification/ScreenParts.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/converters/RewardConverter.h"
#include "shop/Price.h"
#include "tutorials/GamePlayTutorialManagers.h"

using ServerAndData::UserData;

namespace Menu::Pages {

namespace {

using Modules::Verification::SetShown;
using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;

// The first-rename reward's reply.
struct FirstChangeNameRewardReply {
  // An interface pointer, so reading it needs the RewardConverter that HandleRewardReply puts in
  // the settings.
  std::shared_ptr<IReward> firstChangeNameReward;
  static constexpr auto jsonMembers =
      json::members(json::member("firstChangeNameReward", &FirstChangeNameRewardReply::firstChangeNameReward));
};

// Accepts text only if all of it is a number that fits 32 bits: "250" gives 250, while "", "12.5",
// "250 " and "3000000000" give nullopt. A minus sign is accepted.
std::optional<std::int32_t> wholeNumber(const std::string& text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void MainMenuProfile::start() {
  if (!CosmeticPanelButton) return;
  engine::Ref<MainMenuProfile> self(this);
  CosmeticPanelButton->onClick += [self] {
    if (!self) return;
    // Stored before the page change is requested, so the flag is already there when the cosmetics
    // page opens.
    MenuDataHolder::AddObject("ProfileLink", true);
    FooterButtonsController::ChangePageRequest(self->CosmeticPageNumber);
  };
}

void MainMenuProfile::onPanelShown() {
  engine::Ref<MainMenuProfile> self(this);
  if (BackButtonHandler* back = BackButtonHandler::Instance()) {
    // Drops the actions registered earlier, so that Back acts on this page alone.
    back->ClearBackActions();
    backAction_ = back->AddBackAction([self] {
      if (self) self->OnPanelChanged();
    });
  }
  if (userId) userId->setText("ID: " + UserData::LoadUserId());
  if (userName) {
    // The field only displays the name here; editing belongs to the rename section.
    userName->setInteractable(false);
    userName->setText(UserData::LoadUserName());
  }
  // Keeps the shown name current after a rename. The scoped connection ends the subscription when
  // it is reset or replaced.
  nameUpdated_ = UserData::OnUserDataUpdate += [self](const ::User& user) {
    if (self && self->userName) self->userName->setText(user.username);
  };
  // Stays off until HandleRewardReply, which turns it on whether or not a reward arrived.
  if (EditUsernameButton) EditUsernameButton->setInteractable(false);
  SetShown(webRequestSpinner.get(), true);

  // Clears calls of an earlier showing, so the price call pushed below is the front of calls_, as
  // HandlePriceReply expects.
  CancelCalls();
  auto price = ServerCall::Create(EventName::PurchaseUsernamePrice, EndPointName::purchase_username_price,
                                  ServerCall::Method::Get);
  price->OnEachReply([self](const CallReply& reply) {
    if (self) self->HandlePriceReply(reply);
  });
  // Stored before sending, so a reply that comes at once already finds the call in the list.
  calls_.push_back(price);
  price->Send();

  SetupPopupLockBehavior();
  if (UserInfoBuilder) {
    if (const auto& user = UserData::GetUserData()) UserInfoBuilder->Build(*user, false);
  }
  auto* tutorial = SecondGamePlayTutorialManager::Instance();
  if (tutorial && tutorial->currentStepIndex ==
                      static_cast<int>(SecondGamePlayTutorialState::ForceUsernameChangeMessage)) {
    // The tutorial moves on only if it was waiting at the step that sends the player to this page.
    tutorial->StartNextStep();
  }
}

// Can run twice, as onDestroy calls it too: by then the list is empty and the action id is 0, so
// nothing is removed again.
void MainMenuProfile::onPanelHidden() {
  CancelCalls();
  nameUpdated_.reset();
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && backAction_ != 0) {
    back->RemoveBackAction(backAction_);
  }
  backAction_ = 0;
}

void MainMenuProfile::onDestroy() { onPanelHidden(); }

void MainMenuProfile::CancelCalls() {
  for (auto& call : calls_) call->Cancel();
  calls_.clear();
}

void MainMenuProfile::OnPanelChanged() {
  // With the id at 0, a later onPanelHidden does not try to remove an action that was already
  // used.
  backAction_ = 0;  // the Back key has taken it
  ShowProfileSection();
  if (gameObject().activeInHierarchy() && popper) popper->pop();
}

void MainMenuProfile::ShowRenameSection() {
  SetShown(profileSection.get(), false);
  SetShown(renameSection.get(), true);
}

void MainMenuProfile::ShowProfileSection() {
  SetShown(renameSection.get(), false);
  SetShown(profileSection.get(), true);
}

// Runs on each showing and again after a readable price. Once the first-time key is 1 it enables
// the cosmetics link, the close control and the footer. Before that it opens the rename dialog and
// leaves those controls alone.
void MainMenuProfile::SetupPopupLockBehavior() {
  if (PlayerPrefsUtility::GetInt(UsernameHandler::FirstTimeDoneKey, 0) == 1) {
    if (CosmeticPanelButton) CosmeticPanelButton->setInteractable(true);
    SetShown(popperObject.get(), true);
    if (auto* footer = FooterButtonsController::Instance()) footer->ActivateFooter();
    return;
  }
  // Raises the click event directly, which works although the button is not interactable at this
  // point.
  if (EditUsernameButton) EditUsernameButton->onClick();
  UsernameHandler::SetFirstTimeUsernameChangedDoneState(true);
}

// Called for each transport's reply, so one failure does not mean that the price is lost.
void MainMenuProfile::HandlePriceReply(const CallReply& reply) {
  if (!reply.answered()) {
    engine::Log::warning("The rename price got no answer on one transport");
    // The spinner stays while the other transport may still answer; it goes once the price call
    // has ended or the list was cleared.
    if (calls_.empty() || calls_.front()->Ended()) SetShown(webRequestSpinner.get(), false);
    return;
  }
  const std::string text = reply.response().value_or("");
  auto price = json::read<Modules::Shop::Models::Price>(text);
  // The price comes as text, and a missing price and a malformed number both end up as nullopt.
  const std::optional<std::int32_t> value = price ? wholeNumber(price->Value) : std::nullopt;
  if (!value) {
    engine::Log::error("The rename price cannot be read: {}", json::utf8Excerpt(text, 200));
    return;
  }
  // Set before the reward request, so the price is known by the time the edit button is enabled.
  ChangeUserNamePrice = *value;
  SetShown(webRequestSpinner.get(), false);
  SetupPopupLockBehavior();
  RequestReward();
}

void MainMenuProfile::RequestReward() {
  engine::Ref<MainMenuProfile> self(this);
  auto reward = ServerCall::Create(EventName::GetFirstChangeNameReward, EndPointName::get_first_change_name_reward,
                                   ServerCall::Method::Get);
  reward->OnDecided([self](const CallReply& reply) {
    if (self) self->HandleRewardReply(reply);
  });
  calls_.push_back(reward);
  reward->Send();
}

void MainMenuProfile::HandleRewardReply(const CallReply& reply) {
  const auto& text = reply.response();
  if (!text) {
    engine::Log::warning("The first-rename reward got no answer");
    // A missing reward must not block renaming, so the button is enabled all the same.
    if (EditUsernameButton) EditUsernameButton->setInteractable(true);
    return;
  }
  json::ReadSettings settings{{std::make_shared<RewardConverter>()}, true};
  auto read = json::read<FirstChangeNameRewardReply>(*text, settings);
  // A failed read, a null reward and a reward of another type all give null here, so one test
  // covers the three.
  auto* coins = read ? dynamic_cast<CoinReward*>(read->firstChangeNameReward.get()) : nullptr;
  if (coins) {
    engine::Log::info("Reward is {}", std::get<std::int64_t>(coins->Value()));
    // The value is copied out of the reply and stored before the event is raised, because
    // subscribers read it from the static field.
    FirstChangeNameReward = *coins;
    FirstChangeNamePriceUpdated();
  } else {
    engine::Log::error("The first-rename reward is not a coin reward: {}", json::utf8Excerpt(*text, 200));
  }
  if (EditUsernameButton) EditUsernameButton->setInteractable(true);
}

}  // namespace Menu::Pages
