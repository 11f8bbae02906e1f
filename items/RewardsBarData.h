#pragma once
// The rewards bar as the server sends it ("GetRewardsBarData" /
// get_rewards_bar_data): four reward steps in bar order, each with its
// state, and the moment the bar resets (UTC). A step's position in the list
// is its step index everywhere (views, claim request, claim reply).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "json/DateTime.h"
#include "json/Enum.h"
#include "json/Record.h"
#include "network/content/IReward.h"
#include "network/converters/RewardConverter.h"

namespace Modules::GameProgress::Rewards {

enum class RewardsBarRewardState { Inactive = 0, InProgress = 1, AvailableToClaim = 2, Claimed = 3 };
TW_JSON_ENUM(RewardsBarRewardState, Inactive, InProgress, AvailableToClaim, Claimed)

struct RewardsBarStepData {
  std::shared_ptr<IReward> reward;
  RewardsBarRewardState state = RewardsBarRewardState::Inactive;

  static constexpr auto jsonMembers =
      json::members(json::member("reward", &RewardsBarStepData::reward, json::convertWith<RewardConverter>),
                    json::member("state", &RewardsBarStepData::state));
};

struct RewardsBarData {
  json::TimePoint ResetDate{};
  std::vector<RewardsBarStepData> RewardsBarSteps;

  static constexpr auto jsonMembers = json::members(json::member("resetDate", &RewardsBarData::ResetDate),
                                                    json::member("rewardsBarSteps", &RewardsBarData::RewardsBarSteps));

  // The bar of a reply's response text; none (logged) when it cannot be read.
  static std::optional<RewardsBarData> Parse(const std::string& response);
};

// The claim reply {"status", "stepIndex"}, each read through its text, so a
// number or a numeric string is accepted.
struct RewardsBarClaimReply {
  int status = 0;
  std::optional<int> stepIndex;

  // None (logged) when the text is no JSON object.
  static std::optional<RewardsBarClaimReply> Parse(const std::string& response);
};

}  // namespace Modules::GameProgress::Rewards
