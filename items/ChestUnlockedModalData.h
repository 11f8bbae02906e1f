#pragma once
// What the reward reveal shows: the rewards and the chest whose images top it.

#include "network/content/RewardList.h"
#include "network/content/RewardType.h"

struct ChestUnlockedModalData {
  RewardList rewards;
  ChestRarity rarity = ChestRarity::COMMON;
};
