/*
 * Builds one shop item of the POWER category in memory, for tests that need an item without
 * reading a reply. Price and reward are newly allocated in each call, so changing them in one item
 * leaves the others as they were.
 */
#pragma once
// Power-up shop items as the shop catalogue sends them.
#include <memory>
#include <string>
#include <utility>

#include "network/content/Rewards.h"
#include "shop/ShopItem.h"

namespace poweruptest {

inline Modules::Shop::Models::ShopItem powerUpItem(std::string id, PowerUpAbility ability, PowerUpRarity rarity,
                                                    Modules::Shop::Enums::CurrencyType currency, std::string price) {
  Modules::Shop::Models::ShopItem item;
  item.Id = std::move(id);
  item.Category = Modules::Shop::Enums::ShopItemCategory::POWER;
  item.Price = std::make_shared<Modules::Shop::Models::Price>();
  item.Price->Currency = currency;
  item.Price->Value = std::move(price);
  item.Reward = std::make_shared<PowerUpReward>(PowerUpValue(ability, rarity));
  return item;
}

}  // namespace poweruptest
