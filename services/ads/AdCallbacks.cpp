/*
 * Handles the click and the pay-out of the rewards bar's ad button. A click locks the button and
 * starts a one-second timer that unlocks it, whatever the ad does meanwhile. A pay-out sends the
 * match id to the server and raises the refresh event once the call is decided.
 */
#include "services/ads/AdCallbacks.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "json/Tree.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/CurrentMatch.h"

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::ServerAndData::CurrentMatch;
using Modules::Network::Socket::IO::EventName;

void AdCallbacks::start() {
  if (!adComponent) adComponent = gameObject().getComponent<RewardedAdButton>();
}

std::string AdCallbacks::RewardBarAdBody() {
  json::Tree body = json::Tree::object();
  if (CurrentMatch::GameID.empty()) {
    body["GameId"] = nullptr;
  } else {
    body["GameId"] = CurrentMatch::GameID;
  }
  return json::dump(body);
}

void AdCallbacks::RewardBarAdCallback() {
  // The reply may arrive after this object is destroyed; the reference is then null and no refresh
  // is raised.
  engine::Ref<AdCallbacks> self = this;
  ServerCall::Create(EventName::DecreaseRewardBarEndDate, EndPointName::decrease_reward_bar_end_date,
                     ServerCall::Method::Post)
      ->SetBody(RewardBarAdBody())
      .SucceedsOn([](std::int32_t) { return true; })
      .OnDecided([self](const CallReply&) {
        if (self) self->rewardsBarRefresh();
      })
      .Send();
}

void AdCallbacks::OnRewardAdClicked() {
  if (!adComponent) return;
  adComponent->InstantDisableWithoutFade();
  // A repeated call restarts the wait: with calls at 0 and 0.6 seconds the button comes back at
  // 1.6, not at 1.0.
  rewardedAdButtonCoroutine.kill();
  engine::Ref<RewardedAdButton> button = adComponent;
  rewardedAdButtonCoroutine = engine::tween::delayedCall(ClickGuardSeconds, [button] {
    if (button) button->InstantEnable();
  });
  rewardedAdButtonCoroutine.setTarget(this);
}
