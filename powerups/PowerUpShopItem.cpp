/*
 * Finds the power-up by downcasting the item's reward; a null reward also gives nullopt.
 */
#include "powerups/PowerUpShopItem.h"

#include "network/content/Rewards.h"

std::optional<PowerUpValue> PowerUpValueOf(const Modules::Shop::Models::ShopItem& item) {
  if (const auto* reward = dynamic_cast<const PowerUpReward*>(item.Reward.get())) return reward->GetValue();
  return std::nullopt;
}
