#pragma once
// The analytics of a chest opening: the "OpenedChests_<rarity>" event, one
// resource Source event per reward and one Sink event for the chest. A
// reward that names no currency (physical, bundle) is logged and skipped;
// the other rewards' events are still sent, and nothing is thrown.

#include <optional>
#include <string>

#include "network/content/RewardList.h"
#include "network/content/RewardType.h"
#include "services/GameAnalyticsManager.h"

namespace ChestOpeningAnalytics {

// The resource item type of a chest's rewards: PaidChestReward for the paid
// rarities, FreeChest1_Reward .. FreeChest4_Reward for the boxes.
std::string ItemTypeName(ChestRarity rarity);
// The currency a reward flows as; none for a reward of no currency.
std::optional<ResourceEventCurrency> CurrencyOf(const IReward& reward);
// The amount a reward counts as: the coins or keys, 1 for anything else.
int AmountOf(const IReward& reward);

void SendOpening(ChestRarity rarity, const RewardList& rewards);

}  // namespace ChestOpeningAnalytics
