#pragma once
// Orders a batch of rewards for the reveal: coins, keys, chests, cosmetics
// by part type, then power-ups by ability and rarity, so that identical
// power-ups sit next to each other (the reveal merges them). Stable: equal
// rewards keep the order they came in.

#include "network/content/RewardList.h"

class RewardSorter {
 public:
  static RewardList SortRewards(const RewardList& rewards);
};
