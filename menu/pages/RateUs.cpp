/*
 * Decides whether to ask for a rating, shows the prompt and claims its reward. RateUsView creates
 * its controller in awake and has it check on each enable; a server reply returns through
 * HandleAvailability to ShowPrompt. Submitting runs ClaimRewards, HandleClaim and ApplyClaim,
 * which stores the rating before opening the store or showing the notice. Request callbacks reach
 * the controller through a Ref to the view, because onDestroy resets the controller. The stored
 * "ratingClicked" mark links a submit to the notice shown when focus returns.
 */
#include "menu/pages/RateUs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/PlayerPrefsUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "json/DateTime.h"
#include "json/Json.h"
#include "json/Text.h"
#include "menu/pages/PageWidgets.h"
#include "menu/verification/ScreenParts.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"
#include "network/converters/RewardConverter.h"
#include "network/dto/RatingData.h"
#include "network/dto/UserShop.h"
#include "shop/Marketplace.h"

using ServerAndData::UserData;

namespace Menu::Pages {

namespace {

using Modules::Verification::SetShown;
using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;

json::ReadSettings rewardSettings() { return json::ReadSettings{{std::make_shared<RewardConverter>()}, true}; }

// The optional tells a reply without a shop from one that carries it; HandleClaim rejects the
// former.
struct ClaimReply {
  std::optional<::UserShop> userShop;
  static constexpr auto jsonMembers = json::members(json::member("userShop", &ClaimReply::userShop));
};

}  // namespace

// RatingItem ---------------------------------------------------------------

void RatingItem::awake() {
  auto* button = getComponent<engine::ui::Button>();
  if (!button) return;
  // The index and the callback are read at click time, so values set after awake count, and a tap
  // before the view has subscribed does nothing.
  engine::Ref<RatingItem> self(this);
  button->onClick += [self] {
    if (self && self->onRateClicked) self->onRateClicked(self->rateIndex);
  };
}

void RatingItem::SetSprite(const engine::ui::Sprite& sprite) {
  if (itemImage) itemImage->setSprite(sprite);
}

// RateUsController ---------------------------------------------------------

RateUsController::RateUsController(RateUsView& view, bool isMock, int daysLater, int fakeRatingThreshold)
    : view(view), isMock(isMock), daysLater(daysLater), fakeRatingThreshold(fakeRatingThreshold) {}

// Calls stay in calls_ until this point, so the cancel also reaches those that have already been
// answered.
RateUsController::~RateUsController() {
  for (auto& call : calls_) call->Cancel();
}

std::string RateUsController::LocalDateTimeText() {
  const engine::Clock& clock = engine::Engine::current().clock();
  // Both times are floored to whole seconds, so their difference is the zone offset: 07:30:00 UTC
  // shown locally as 11:00:00 gives 12600 seconds.
  const auto utc = std::chrono::floor<std::chrono::seconds>(clock.utcNow());
  const auto local = std::chrono::floor<std::chrono::seconds>(clock.toLocal(utc));
  const std::int64_t offset = local.time_since_epoch().count() - utc.time_since_epoch().count();
  // The local seconds are formatted as if they were UTC, which yields the local clock's digits. If
  // that fails, the plain UTC text is returned instead.
  std::string text = json::formatUtcInstant({local.time_since_epoch().count(), 0}, 0).value_or("");
  if (text.empty()) return json::formatDateTime(utc);
  text.pop_back();  // the 'Z': the zone follows as an offset
  // The sign is taken off first and written separately: -12600 seconds becomes 210 minutes and
  // then "-03:30".
  const std::int64_t minutes = std::llabs(offset) / 60;
  char zone[16];
  std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', static_cast<int>(minutes / 60),
                static_cast<int>(minutes % 60));
  return text + zone;
}

std::optional<std::int64_t> RateUsController::WholeDaysSince(const std::string& text) {
  const std::optional<json::TimePoint> then = json::parseDateTime(text);
  if (!then) return std::nullopt;
  const auto elapsed = engine::Engine::current().clock().utcNow() - *then;
  // Partial hours and partial days are dropped: 71 hours 59 minutes count as 2 days, and 72 hours
  // as 3. A stored time in the future gives zero or a negative count.
  return std::chrono::duration_cast<std::chrono::hours>(elapsed).count() / 24;
}

// The checks run from the cheapest to the server request. False means only that no request was
// sent: the mock path shows the prompt and still returns false.
bool RateUsController::CheckRatingAvailable() {
  if (PlayerPrefsUtility::HasKey(UserRatingKey)) return false;
  if (isMock) {
    RewardList mockRewards;
    mockRewards.push_back(std::make_shared<CoinReward>(500));
    // ShowPrompt reads the list before it is moved into `rewards`; the order matters.
    view.ShowPrompt(mockRewards);
    rewards = std::move(mockRewards);
    return false;
  }
  if (PlayerPrefsUtility::HasKey(RateLaterKey)) {
    const std::string stored = PlayerPrefsUtility::GetString(RateLaterKey);
    const std::optional<std::int64_t> days = WholeDaysSince(stored);
    if (!days) {
      engine::Log::warning("The stored \"rateLater\" \"{}\" is no date-time; it counts as absent", stored);
    } else if (*days < daysLater) {
      return false;
    }
    // Reached when the delay is over or the text is unreadable. With daysLater at 3, a count of 2
    // has returned above and kept the key, while 3 removes it and lets the server decide.
    PlayerPrefsUtility::DeleteKey(RateLaterKey);
    PlayerPrefsUtility::Save();
  }
  auto call = ServerCall::Create(EventName::GetUserRatingData, EndPointName::get_user_rating_data,
                                 ServerCall::Method::Get);
  engine::Ref<RateUsView> owner(view);
  // Each reply is passed on, so HandleAvailability can run more than once for one request and has
  // to tolerate that.
  call->OnEachReply([owner](const CallReply& reply) {
    if (!owner || !owner->Controller()) return;
    if (reply.answered() && reply.statusCode() == 200 && reply.response()) {
      owner->Controller()->HandleAvailability(*reply.response());
    }
  });
  // The call is stored before it is sent, so the destructor can cancel it from the start.
  calls_.push_back(call);
  call->Send();
  return true;
}

void RateUsController::HandleAvailability(const std::string& response) {
  auto data = json::read<RatingData>(response, rewardSettings());
  if (!data) {
    engine::Log::error("The rating state cannot be read: {}", data.error().describe());
    return;
  }
  if (data->ratingRewardClaimed) {
    // The stars the player gave stay: with both transports on, the twin of
    // the state request can come back after the claim it no longer knows of.
    if (!PlayerPrefsUtility::HasKey(UserRatingKey)) {
      // The server reports a claim but no rating is stored here. Any value stops later prompts,
      // since CheckRatingAvailable tests only that the key exists.
      PlayerPrefsUtility::SetInt(UserRatingKey, 1);
      PlayerPrefsUtility::Save();
    }
    return;
  }
  // The list is kept even if the panel stays hidden, because the claim reply brings only the shop
  // and HandleClaim takes the rewards from here.
  rewards = data->rateAppRewards;
  if (data->showRatingPanel) view.ShowPrompt(rewards);
}

void RateUsController::ClaimRewards(int rating) {
  // Kept until the claim is granted: ApplyClaim stores this value, possibly much later than the
  // click.
  userRating = rating;
  if (isMock) {
    RewardList fixed;
    fixed.push_back(std::make_shared<ChestReward>(ChestRarity::FirstBox));
    fixed.push_back(std::make_shared<CoinReward>(1000));
    fixed.push_back(std::make_shared<KeyReward>(5));
    // The mock skips the server and the shop update but takes the same final step, so it stores
    // the rating too.
    ApplyClaim({std::move(fixed), ChestRarity::MYTHIC});
    return;
  }
  auto call = ServerCall::Create(EventName::ClaimRatingReward, EndPointName::claim_rating_reward,
                                 ServerCall::Method::Post);
  engine::Ref<RateUsView> owner(view);
  // Failed calls are passed on as well; HandleClaim logs them and leaves the stored state alone.
  call->OnDecided([owner](const CallReply& reply) {
    if (owner && owner->Controller()) owner->Controller()->HandleClaim(reply.statusCode(), reply.response());
  });
  calls_.push_back(call);
  call->Send();
}

void RateUsController::HandleClaim(std::int32_t status, const std::optional<std::string>& response) {
  if (status != 200 || !response) {
    engine::Log::warning("The rating reward was not granted (status {}); nothing is stored", status);
    return;
  }
  auto reply = json::read<ClaimReply>(*response, rewardSettings());
  if (!reply || !reply->userShop) {
    engine::Log::error("The rating reward's reply has no readable \"userShop\": {}",
                       reply ? json::utf8Excerpt(*response, 200) : reply.error().describe());
    return;
  }
  UserData::SetUserShop(*reply->userShop);
  ApplyClaim({rewards, ChestRarity::MYTHIC});
}

void RateUsController::ApplyClaim(const ChestUnlockedModalData& modalData) {
  // Recorded first, so ShowRewards can present these rewards afterwards.
  rewardsModalData = modalData;
  PlayerPrefsUtility::SetInt(UserRatingKey, userRating);
  // Saved before the store page opens, because the player leaves the game at that point. With a
  // threshold of 3, ratings 4 and 5 go to the store and 1 to 3 get the notice.
  PlayerPrefsUtility::Save();
  if (userRating > fakeRatingThreshold) {
    if (auto* market = ::Marketplace::Instance()) market->AppPage();
  } else {
    view.ShowSuccessNotif();
  }
}

void RateUsController::SendRateLaterRequest() {
  if (isMock) return;
  PlayerPrefsUtility::SetString(RateLaterKey, LocalDateTimeText());
  PlayerPrefsUtility::Save();
}

// RateUsView ---------------------------------------------------------------

void RateUsView::awake() {
  // The controller copies these settings, so changing the view's fields after awake does not
  // affect it.
  controller = std::make_unique<RateUsController>(*this, isMock, daysLater, fakeSendThreshold);
}

void RateUsView::start() {
  engine::Ref<RateUsView> self(this);
  for (auto& item : ratingItems) {
    if (!item) continue;
    item->SubscribeRateUsView([self](int rating) {
      if (self) self->OnRatingClicked(rating);
    });
  }
}

void RateUsView::onEnable() {
  if (controller) controller->CheckRatingAvailable();
}

void RateUsView::onDisable() { ClosePrompt(false); }

// Closing the prompt releases the back lock and stops the routine. After the reset, late replies
// find no controller and are dropped.
void RateUsView::onDestroy() {
  ClosePrompt(false);
  controller.reset();
}

void RateUsView::onApplicationFocus(bool focused) { FocusChanged(focused); }

void RateUsView::FocusChanged(bool focused) {
  applicationFocused = focused;
  if (focused && PlayerPrefsUtility::HasKey(RateUsController::RatingClickedKey)) {
    // The mark is removed before the notice is shown, so one submit leads to one notice whether a
    // real focus event or the timeout arrives first.
    PlayerPrefsUtility::DeleteKey(RateUsController::RatingClickedKey);
    PlayerPrefsUtility::Save();
    ShowSuccessNotif();
  }
}

bool RateUsView::PromptShown() const { return containerPanel && containerPanel->activeSelf(); }

void RateUsView::ShowPrompt(const RewardList& rewards) {
  // The stars return to five and the old previews go first, so showing the prompt again does not
  // add to an earlier row.
  OnRatingClicked(5);
  ClearRewards();
  if (rewardContainer) {
    // Centres the row with 220 units between rewards: three start at x -220, 0 and 220, and one
    // sits at 0. The size becomes a float before the subtraction, so an empty list cannot wrap
    // around.
    float x = -(static_cast<float>(rewards.size()) - 1) * 110;
    for (const auto& reward : rewards) {
      if (!reward) continue;
      auto& preview = engine::GameObject::create("RewardPreview", rewardContainer.get());
      preview.transform().setAnchoredPosition({x, 0});
      preview.transform().setSize({200, 200});
      x += 220;
      const RewardType type = reward->RewardType();
      auto& icon = engine::GameObject::create("Icon", &preview).addComponent<engine::ui::Image>();
      icon.transform().setSize({150, 150});
      icon.transform().setAnchoredPosition({0, 20});
      const char* sprite = type == RewardType::COIN ? "CoinIcon" : type == RewardType::KEY ? "KeyIcon" : "ChestIcon";
      icon.setSprite(NamedSprite(sprite));
      icon.setRaycastTarget(false);
      // Only rewards whose value is a 64-bit integer get an amount label; others show just their
      // icon.
      if (const auto* amount = std::get_if<std::int64_t>(&reward->Value())) {
        auto& label = engine::GameObject::create("Amount", &preview).addComponent<engine::ui::Text>();
        label.transform().setSize({200, 60});
        label.transform().setAnchoredPosition({0, -80});
        label.setFontSize(44);
        label.setAlignment(engine::ui::TextAlignment::Center);
        label.setPersianDigits(true);
        label.setText(std::to_string(*amount));
        label.setRaycastTarget(false);
      }
    }
  }
  SetPromptVisible(!Covered());
  // The previous routine is stopped first, so a repeated ShowPrompt leaves one of them running.
  if (behindPopups_) stopRoutine(behindPopups_);
  behindPopups_ = startRoutine(StayBehindCoveringPopups());
}

void RateUsView::ClosePrompt(bool hideBackground) {
  // The routine has to stop before the panel is hidden, or its next frame would show the prompt
  // again. Calling this on a closed prompt is harmless: backLocked_ allows an unlock only after a
  // matching lock.
  if (behindPopups_) stopRoutine(behindPopups_);
  behindPopups_ = {};
  if (backLocked_) {
    if (BackButtonHandler* back = BackButtonHandler::Instance()) back->Unlock();
    backLocked_ = false;
  }
  SetShown(containerPanel.get(), false);
  if (hideBackground) SetShown(background.get(), false);
}

engine::Routine RateUsView::StayBehindCoveringPopups() {
  for (;;) {
    co_await engine::nextFrame();
    SetPromptVisible(!Covered());
  }
}

// Without a PanelEvents module nothing counts as covering the prompt.
bool RateUsView::Covered() const {
  const auto* events = engine().findModule<engine::PanelEvents>();
  return events && events->covered();
}

void RateUsView::SetPromptVisible(bool visible) {
  // Back belongs to the prompt only while the player sees it.
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && visible != backLocked_) {
    if (visible) back->Lock(); else back->Unlock();
    backLocked_ = visible;
  }
  if (PromptShown() == visible) return;
  SetShown(containerPanel.get(), visible);
  SetShown(background.get(), visible);
}

void RateUsView::OnRatingClicked(int ratingIndex) {
  currentRating = ratingIndex;
  for (std::size_t i = 0; i < ratingItems.size(); ++i) {
    // Ratings count from 1 and items from 0: a rating of 3 lights items 0, 1 and 2.
    if (ratingItems[i]) ratingItems[i]->SetSprite(static_cast<int>(i) < ratingIndex ? onSprite : offSprite);
  }
}

// Four slider units make one star: 0 up to just below 4 gives 1, 4 gives 2 and 16 gives 5.
void RateUsView::OnSliderChange(float value) { OnRatingClicked(static_cast<int>(value * 0.25f) + 1); }

void RateUsView::OnSubmitClicked() {
  // The mark is written before the claim and does not depend on its outcome, so the next focus
  // shows the notice.
  PlayerPrefsUtility::SetInt(RateUsController::RatingClickedKey, 1);
  PlayerPrefsUtility::Save();
  if (controller) controller->ClaimRewards(currentRating);
  // This covers high ratings for which no focus change follows, for example when the store does
  // not open.
  if (currentRating > fakeSendThreshold) startRoutine(WaitForRatingTimeout(ratingTimeout));
  ClosePrompt(false);
}

engine::Routine RateUsView::WaitForRatingTimeout(double seconds) {
  co_await engine::waitSeconds(seconds);
  // If the player is away in the store, this waits for the return. The focus event may have used
  // up the mark by then, in which case FocusChanged does nothing more than set the flag.
  co_await engine::waitUntil([this] { return applicationFocused; });
  FocusChanged(true);
}

void RateUsView::OnLaterClicked() {
  if (controller) controller->SendRateLaterRequest();
  // Unlike a submit, postponing also removes the background, since no reward reveal follows.
  ClosePrompt(true);
}

void RateUsView::ShowRewards() {
  if (controller) ShowRewardModal(controller->RewardsModalData());
}

void RateUsView::ShowRewardModal(const ChestUnlockedModalData& data) {
  SetShown(background.get(), false);
  SetShown(rewardsUnlockedModal.get(), true);
  // Keeps a copy that ShownModal returns; the modal object itself is only made visible here.
  shownModal_ = data;
}

void RateUsView::ClearRewards() {
  if (!rewardContainer) return;
  for (const auto& child : rewardContainer->children()) engine::destroy(*child);
}

void RateUsView::ShowSuccessNotif() { SetShown(successNotification.get(), true); }

}  // namespace Menu::Pages
