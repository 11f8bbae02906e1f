/*
 * Fetches the calendar and claims days, either through server calls or, in mock mode, from a
 * calendar kept in memory. Both modes report through the same events, so subscribers need no
 * separate handling. The difference is timing: mock results are raised before the request returns.
 * A failed fetch raises nothing, while a failed claim raises its own event.
 */
#include "items/DailyRewardServerHandler.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"

namespace Modules::GameProgress::Rewards {

using Network::Common::CallReply;
using Network::Common::ServerCall;
using Network::Rest::API::EndPointName;
using Network::Socket::IO::EventName;

json::ReadSettings DailyRewardReadSettings() {
  return json::ReadSettings{{std::make_shared<RewardConverter>()}, true};
}

// False for an empty calendar; a waiting day does not count.
bool UserDailyRewardData::AnyReadyToEarn() const {
  return std::any_of(DaysRewards.begin(), DaysRewards.end(),
                     [](const DailyRewardData& day) { return day.State == DailyRewardState::ReadyToEarn; });
}

DailyRewardServerHandler::~DailyRewardServerHandler() {
  for (auto& call : calls_) call->Cancel();
}

// Ended calls are dropped only when a new one is added, which keeps the list from growing.
// Requests are kept before they are sent, so the destructor can cancel any still open.
void DailyRewardServerHandler::Keep(std::shared_ptr<ServerCall> call) {
  std::erase_if(calls_, [](const std::shared_ptr<ServerCall>& c) { return c->Ended(); });
  calls_.push_back(std::move(call));
}

engine::Connection DailyRewardServerHandler::RequestForDataMain(
    std::function<void(const UserDailyRewardData&)> onComplete) {
  // Connected before the request, or the new subscriber would miss the mock's immediate result.
  // The result goes to the earlier subscribers as well.
  engine::Connection connection = onDataFetchedCompleted += std::move(onComplete);
  if (isMock) {
    RequestForMockData();
  } else {
    RequestForData();
  }
  return connection;
}

void DailyRewardServerHandler::RequestForData() {
  if (isMock) {
    RequestForMockData();
    return;
  }
  auto call = ServerCall::Create(EventName::GetUserDailyReward, EndPointName::get_user_daily_reward,
                                 ServerCall::Method::Get);
  // The handler outlives its calls (they are cancelled when it goes).
  call->OnEachReply([this](const CallReply& reply) { HandleDataReply(reply); });
  Keep(call);
  call->Send();
}

// A missing or unreadable reply, or one without a calendar, raises no event, so subscribers stay
// with the calendar they had.
void DailyRewardServerHandler::HandleDataReply(const CallReply& reply) {
  if (!reply.answered() || !reply.response()) return;
  auto read = json::read<UserDailyRewardReply>(*reply.response(), DailyRewardReadSettings());
  if (!read) {
    engine::Log::warning("The daily-reward calendar cannot be read: {}", read.error().describe());
    return;
  }
  if (!read->userDailyReward) return;
  onDataFetchedCompleted(*read->userDailyReward);
}

std::string DailyRewardServerHandler::CreateClaimRewardFromDailyRewardRequestBody(int dayIndex) {
  json::Tree body = json::Tree::object();
  // The key starts with a capital here, unlike dayIndex in the calendar that is read.
  body["DayIndex"] = dayIndex;
  return json::dump(body);
}

DailyRewardServerHandler::ClaimSubscription DailyRewardServerHandler::TryToClaimRewards(
    const DailyRewardData& data, std::function<void()> onError,
    std::function<void(const RewardList&, const UserDailyRewardData&)> onComplete) {
  // Both events are shared by all claims and carry no day index, so a subscription held past its
  // own answer also hears the next claim's. In mock mode the answer comes before the caller
  // receives this subscription.
  ClaimSubscription subscription{onRewardClaimFailed += std::move(onError),
                                 onRewardClaimCompleted += std::move(onComplete)};
  if (isMock) {
    ClaimMock(data.DayIndex);
    return subscription;
  }
  auto call = ServerCall::Create(EventName::ClaimRewardFromDailyReward, EndPointName::claim_reward_from_daily_reward,
                                 ServerCall::Method::Post);
  call->SetBody(CreateClaimRewardFromDailyRewardRequestBody(data.DayIndex))
      .OnDecided([this](const CallReply& reply) { HandleClaimReply(reply); });
  Keep(call);
  call->Send();
  return subscription;
}

void DailyRewardServerHandler::HandleClaimReply(const CallReply& reply) {
  if (!reply.answered() || !reply.response()) {
    engine::Log::warning("The daily-reward claim got no answer");
    onRewardClaimFailed();
    return;
  }
  auto read = json::read<DailyRewardClaimReply>(*reply.response(), DailyRewardReadSettings());
  if (!read) {
    engine::Log::warning("The daily-reward claim reply cannot be read: {}", read.error().describe());
    onRewardClaimFailed();
    return;
  }
  // Status 200 without a calendar also counts as failed, and the wallet is then left unchanged.
  if (read->status != 200 || !read->userDailyReward) {
    onRewardClaimFailed();
    return;
  }
  // The wallet first: the subscribers show the claim over the new counts.
  if (read->userShop) ServerAndData::UserData::SetUserShop(*read->userShop);
  // Subscribers get a list without null entries: [A, null, B] becomes [A, B]. A list left empty is
  // still a success.
  std::erase(read->claimedRewards, nullptr);
  onRewardClaimCompleted(read->claimedRewards, *read->userDailyReward);
}

// ---- mock mode ----

namespace {

engine::UtcTime now() { return engine::Engine::current().clock().utcNow(); }

}  // namespace

void DailyRewardServerHandler::RequestForMockData() {
  // The calendar is built once and then kept, so claims survive later fetches. Day 0 holds a chest
  // and waits 30 seconds; the key rewards run from 220 on day 1 to 820 on day 6.
  if (!lastMockData) {
    UserDailyRewardData data;
    data.IsActive = true;
    for (int day = 0; day < 7; ++day) {
      DailyRewardData entry;
      entry.DayIndex = day;
      entry.State = day == 0 ? DailyRewardState::Waiting : DailyRewardState::Deactivated;
      if (day == 0) {
        entry.Rewards.push_back(std::make_shared<ChestReward>(ChestRarity::RARE));
        entry.RemainedTimeToActivate = now() + std::chrono::seconds(30);
      } else {
        entry.Rewards.push_back(std::make_shared<KeyReward>(100 + 120 * day));
      }
      data.DaysRewards.push_back(std::move(entry));
    }
    lastMockData = std::move(data);
    mockReadyAt_ = now() + std::chrono::seconds(30);
  }
  // Time is checked only on a fetch: after 29 seconds day 0 is still waiting, from 30 on it
  // becomes ready. The state test below keeps an earned day from becoming ready again.
  if (mockReadyAt_ && now() >= *mockReadyAt_) {
    auto& first = lastMockData->DaysRewards.front();
    if (first.State == DailyRewardState::Waiting) {
      first.State = DailyRewardState::ReadyToEarn;
      first.RemainedTimeToActivate.reset();
    }
  }
  // A copy, because a subscriber may call back into this handler and change the stored calendar
  // while the event runs.
  const UserDailyRewardData data = *lastMockData;
  onDataFetchedCompleted(data);
}

void DailyRewardServerHandler::ClaimMock(int dayIndex) {
  if (!lastMockData) {
    onRewardClaimFailed();
    return;
  }
  for (auto& day : lastMockData->DaysRewards) {
    if (day.DayIndex == dayIndex && day.State == DailyRewardState::ReadyToEarn) {
      // Changed before the calendar is copied, so subscribers see the day as earned. A second
      // claim of the same day finds no ready match and fails.
      day.State = DailyRewardState::Earned;
      const RewardList claimed = day.Rewards;
      const UserDailyRewardData data = *lastMockData;
      onRewardClaimCompleted(claimed, data);
      return;
    }
  }
  onRewardClaimFailed();
}

}  // namespace Modules::GameProgress::Rewards
