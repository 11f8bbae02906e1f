#pragma once
// The daily-reward calendar as the server sends it ("GetUserDailyReward" /
// get_user_daily_reward, and inside the claim reply): its days in order,
// each with its rewards and state, the period (UTC) and whether the
// feature is shown at all. A later calendar is matched to the tiles by
// list position.

#include <optional>
#include <string>
#include <vector>

#include "json/DateTime.h"
#include "json/Enum.h"
#include "json/Record.h"
#include "network/content/RewardList.h"
#include "network/converters/RewardConverter.h"
#include "network/dto/UserShop.h"

namespace Modules::GameProgress::Rewards {

enum class DailyRewardState { None = 0, Deactivated = 1, ReadyToEarn = 2, Waiting = 3, Earned = 4 };
TW_JSON_ENUM(DailyRewardState, None, Deactivated, ReadyToEarn, Waiting, Earned)

struct DailyRewardData {
  RewardList Rewards;
  DailyRewardState State = DailyRewardState::None;
  // When a waiting day becomes ready (UTC).
  std::optional<json::TimePoint> RemainedTimeToActivate;
  int DayIndex = 0;

  static constexpr auto jsonMembers = json::members(
      json::member("rewards", &DailyRewardData::Rewards, json::convertWith<RewardConverter>),
      json::member("state", &DailyRewardData::State),
      json::member("remainedTimeToActivate", &DailyRewardData::RemainedTimeToActivate),
      json::member("dayIndex", &DailyRewardData::DayIndex));
};

struct UserDailyRewardData {
  std::vector<DailyRewardData> DaysRewards;
  std::optional<json::TimePoint> StartDate;
  std::optional<json::TimePoint> EndDate;
  bool IsActive = false;

  static constexpr auto jsonMembers = json::members(
      json::member("daysRewards", &UserDailyRewardData::DaysRewards),
      json::member("startDate", &UserDailyRewardData::StartDate),
      json::member("endDate", &UserDailyRewardData::EndDate), json::member("isActive", &UserDailyRewardData::IsActive));

  // At least one day is ready to earn.
  bool AnyReadyToEarn() const;
};

// The fetch reply {"userDailyReward"}.
struct UserDailyRewardReply {
  std::optional<UserDailyRewardData> userDailyReward;
  static constexpr auto jsonMembers = json::members(json::member("userDailyReward", &UserDailyRewardReply::userDailyReward));
};

// The claim reply {"dayIndex", "status", "claimedRewards", "userShop",
// "userDailyReward"}; "status" 200 means claimed.
struct DailyRewardClaimReply {
  int status = 0;
  RewardList claimedRewards;
  std::optional<::UserShop> userShop;
  std::optional<UserDailyRewardData> userDailyReward;

  static constexpr auto jsonMembers = json::members(
      json::member("status", &DailyRewardClaimReply::status),
      json::member("claimedRewards", &DailyRewardClaimReply::claimedRewards, json::convertWith<RewardConverter>),
      json::member("userShop", &DailyRewardClaimReply::userShop),
      json::member("userDailyReward", &DailyRewardClaimReply::userDailyReward));
};

json::ReadSettings DailyRewardReadSettings();

}  // namespace Modules::GameProgress::Rewards
