/*
 * Sorts a copy of the list by a three-part key compared from left to right, so the caller's list
 * keeps its order.
 */
#include "items/RewardSorter.h"

#include <algorithm>
#include <tuple>

#include "network/content/IReward.h"

namespace {

// (reward type, cosmetic type or ability x 10 + rarity, power-up rarity).
std::tuple<int, int, int> sortKey(const IReward* reward) {
  if (!reward) return {1000, 0, 0};  // a missing reward goes last
  const int type = static_cast<int>(reward->RewardType());
  // A cosmetic reward holding another kind of value falls through to the plain key below.
  if (const auto* cosmetic = std::get_if<ItemConstants::CosmeticItem>(&reward->Value());
      cosmetic && reward->RewardType() == RewardType::COSMETIC) {
    return {type, static_cast<int>(cosmetic->Type), 0};
  }
  if (const auto* power = std::get_if<PowerUpValue>(&reward->Value()); power && reward->RewardType() == RewardType::POWERUP) {
    const int rarity = static_cast<int>(power->Rarity);
    // Ability 2 with rarity 3 gives 23: ability decides before rarity as long as rarities stay
    // below 10.
    return {type, static_cast<int>(power->Ability) * 10 + rarity, rarity};
  }
  return {type, 0, 0};
}

}  // namespace

RewardList RewardSorter::SortRewards(const RewardList& rewards) {
  RewardList sorted = rewards;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return sortKey(a.get()) < sortKey(b.get()); });
  return sorted;
}
