/*
 * Fetches the rewards bar, hands it to the presentation to draw, and claims the steps the player
 * taps. Refresh numbers its requests so that HandleBarReply can drop a reply older than the bar
 * already drawn. A successful claim is passed to the presentation, whose animation-finished
 * callback fetches the bar again. Callbacks hold weak pointers, so one that arrives after the
 * controller is gone does nothing.
 */
#include "items/RewardsBarController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "items/RewardsBarPresentation.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "shop/RewardAnalytics.h"

namespace Modules::GameProgress::Rewards {

using Network::Common::CallReply;
using Network::Common::ServerCall;
using Network::Rest::API::EndPointName;
using Network::Socket::IO::EventName;

std::shared_ptr<RewardsBarController> RewardsBarController::Create(
    std::unique_ptr<IRewardBarPresentation> presentation) {
  std::shared_ptr<RewardsBarController> controller(new RewardsBarController(std::move(presentation)));
  std::weak_ptr<RewardsBarController> weak = controller;
  // The callbacks are set here and not in the constructor because a weak pointer needs a
  // shared_ptr that already owns the controller. Capturing that shared_ptr instead could make a
  // cycle, as the controller owns the presentation.
  controller->rewardBarPresentation->Setup(
      [weak](int step) {
        if (auto c = weak.lock()) c->HandleRewardButtonClicked(step);
      },
      [weak] {
        if (auto c = weak.lock()) c->HandleClaimAnimFinished();
      },
      [weak] {
        if (auto c = weak.lock()) c->HandleTimerFinished();
      });
  return controller;
}

RewardsBarController::RewardsBarController(std::unique_ptr<IRewardBarPresentation> presentation)
    : rewardBarPresentation(std::move(presentation)) {}

RewardsBarController::~RewardsBarController() {
  for (auto& call : calls_) call->Cancel();
}

void RewardsBarController::Keep(std::shared_ptr<ServerCall> call) {
  // Ended calls are dropped whenever a new one is kept, so the list does not grow with every
  // refresh. The rest stay here for the destructor to cancel.
  std::erase_if(calls_, [](const std::shared_ptr<ServerCall>& c) { return c->Ended(); });
  calls_.push_back(std::move(call));
}

void RewardsBarController::UpdateRewardsBar() {
  // Forgets claims still waiting for a reply, so their steps can be tapped again. Refresh alone
  // keeps these marks, so a timer refresh does not reopen a step being claimed.
  claiming_.clear();
  Refresh();
}

void RewardsBarController::Refresh() {
  const std::uint64_t request = ++lastRequest_;
  std::weak_ptr<RewardsBarController> weak = weak_from_this();
  auto call = ServerCall::Create(EventName::GetRewardsBarData, EndPointName::get_rewards_bar_data,
                                 ServerCall::Method::Get);
  call->OnEachReply([weak, request](const CallReply& reply) {
    if (auto c = weak.lock()) c->HandleBarReply(request, reply);
  });
  Keep(call);
  call->Send();
}

void RewardsBarController::HandleBarReply(std::uint64_t request, const CallReply& reply) {
  if (!reply.answered() || !reply.response()) return;
  // If requests 1 and 2 are out and 2 is drawn first, reply 1 is dropped. An equal number passes,
  // so a further reply to the same request is drawn too.
  if (request < drawnRequest_) return;  // a later refresh has been drawn already
  if (reply.statusCode() != 200) {
    engine::Log::warning("The rewards bar was refused (status {})", reply.statusCode());
    return;
  }
  auto data = RewardsBarData::Parse(*reply.response());
  if (!data) return;
  // Set only after parsing succeeds, so a refused or unreadable newer reply does not shut out an
  // older good one.
  drawnRequest_ = request;
  rewardsBarData = std::move(*data);
  rewardBarPresentation->UpdateVisual(*rewardsBarData);
}

void RewardsBarController::HandleRewardButtonClicked(int stepIndex) {
  // Before the first reply there is nothing to test the tap against.
  if (!rewardsBarData) return;
  const auto& steps = rewardsBarData->RewardsBarSteps;
  if (stepIndex < 0 || static_cast<std::size_t>(stepIndex) >= steps.size()) return;
  if (claiming_.contains(stepIndex)) return;
  if (steps[static_cast<std::size_t>(stepIndex)].state != RewardsBarRewardState::AvailableToClaim) {
    rewardBarPresentation->ShowInfoPopup();
    return;
  }
  // Marked before sending, so the reply finds the mark to clear however early it comes.
  claiming_.insert(stepIndex);
  json::Tree body = json::Tree::object();
  body["Step"] = stepIndex;
  std::weak_ptr<RewardsBarController> weak = weak_from_this();
  auto call = ServerCall::Create(EventName::ClaimRewardFromRewardsBar, EndPointName::claim_reward_from_rewards_bar,
                                 ServerCall::Method::Post);
  call->SetBody(json::dump(body)).OnDecided([weak, stepIndex](const CallReply& reply) {
    if (auto c = weak.lock()) c->HandleClaimReply(stepIndex, reply);
  });
  Keep(call);
  call->Send();
}

void RewardsBarController::HandleClaimReply(int stepIndex, const CallReply& reply) {
  // Cleared before any early return, so a failed claim leaves the step open to another tap.
  claiming_.erase(stepIndex);
  if (!reply.answered() || !reply.response()) {
    engine::Log::warning("The claim of rewards-bar step {} got no answer", stepIndex);
    return;
  }
  auto claim = RewardsBarClaimReply::Parse(*reply.response());
  if (!claim || claim->status != 200) return;  // refused: the step stays ready
  // The server may name another step than the one tapped, so that step's mark is cleared as well.
  // The index is checked again because the bar may have been replaced since the tap.
  const int index = claim->stepIndex.value_or(stepIndex);
  claiming_.erase(index);
  if (!rewardsBarData || index < 0 || static_cast<std::size_t>(index) >= rewardsBarData->RewardsBarSteps.size()) {
    engine::Log::warning("The claimed rewards-bar step {} is not on the bar", index);
    return;
  }
  const auto& reward = rewardsBarData->RewardsBarSteps[static_cast<std::size_t>(index)].reward;
  // A step without a reward is reported as COIN, but sends no analytics event.
  rewardBarPresentation->InformStepClaimed(index, reward ? reward->RewardType() : ::RewardType::COIN);
  if (reward) Modules::Shop::SendRewardSourceEvent(ResourceEventItemType::RewardsBar, *reward);
  // The reply carries no wallet: the granted coins or keys come with the
  // user shop, which the menu's standing handlers hand to UserData.
  ServerCall::Create(EventName::GetUserShop, EndPointName::get_user_shop, ServerCall::Method::Get)->Send();
}

void RewardsBarController::HandleClaimAnimFinished() { Refresh(); }

void RewardsBarController::HandleTimerFinished() {
  // The timer does not fetch a new bar while the presentation reports IsAllClaiming.
  if (rewardBarPresentation->IsAllClaiming()) return;
  Refresh();
}

engine::GameObject* RewardsBarController::GetRewardsBarTutorialObjetcs(int stepIndex) {
  return rewardBarPresentation->GetRewardsBarTutorialObjetcs(stepIndex);
}

std::shared_ptr<RewardsBarController> RewardsBarFactory::CreateRewardsBar(engine::GameObject& rewardsBarParentTransform) {
  // The presentation is moved into the controller, which becomes its only owner.
  return RewardsBarController::Create(std::make_unique<RewardsBarPresentation>(rewardsBarParentTransform));
}

}  // namespace Modules::GameProgress::Rewards
