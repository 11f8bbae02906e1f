#pragma once
// What the shop's analytics say of a reward: how many of it (CreateAmount-
// ForRewards) and the analytics currency it is counted in (GetCurrencyBy-
// RewardType). Kinds they do not cover throw std::out_of_range.

#include <string>

#include "network/content/IReward.h"
#include "services/GameAnalyticsManager.h"

namespace Modules::Shop {

// The count for COIN and KEY; 1 for CHEST, COSMETIC and POWERUP.
int CreateAmountForRewards(const IReward& reward);

// Coin, Key, and for a power-up the member 4 + 3 x ability + rarity
// (PowerRemoveA ... PowerHideC). The chest and cosmetic currencies are not
// counted in this build, so those kinds throw as well.
ResourceEventCurrency GetCurrencyByRewardType(const IReward& reward);

// The reward's name in analytics item ids: "COIN-700", "KEY-2", "CHEST-RARE",
// "COSMETIC-<index>", "POWERUP-<ability>-<rarity>". Other kinds throw
// std::out_of_range.
std::string CreateUniqueIdForReward(const IReward& reward);

}  // namespace Modules::Shop
