/*
 * Carries two flags and a reward list, with the table that ties them to their JSON keys.
 */
#pragma once
// The rate-us state; its rewards are read with RewardConverter passed by
// the caller.

#include <utility>

#include "json/Record.h"
#include "network/content/RewardList.h"

struct RatingData {
  bool ratingRewardClaimed = false;
  bool showRatingPanel = false;
  RewardList rateAppRewards;

  // Needed because the constructor below suppresses the implicit default one.
  RatingData() = default;
  RatingData(bool claimed, bool show, RewardList rewards)
      : ratingRewardClaimed(claimed), showRatingPanel(show), rateAppRewards(std::move(rewards)) {}

  // Unlike GameResultUser's table, this one names no converter for the rewards.
  static constexpr auto jsonMembers = json::members(json::member("ratingRewardClaimed", &RatingData::ratingRewardClaimed),
                                                    json::member("showRatingPanel", &RatingData::showRatingPanel),
                                                    json::member("rateAppRewards", &RatingData::rateAppRewards));
};
