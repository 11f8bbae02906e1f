#pragma once
// The player's wallet and possessions ("GetUserShop" / get_user_shop and
// the purchase replies). Readers pass RewardConverter in their settings, for
// the rewards of the shop items.

#include <vector>

#include "json/Record.h"
#include "network/converters/CosmeticRewardListConverter.h"
#include "shop/ShopItem.h"

struct UserShop {
  int coin = 0;
  int key = 0;
  std::vector<Modules::Shop::Models::ShopItem> inbox;
  CosmeticRewardList ownedCosmetics;
  std::vector<Modules::Shop::Models::ShopItem> freeShopItems;
  // Chests, power-ups and the like.
  std::vector<Modules::Shop::Models::ShopItem> inventory;

  static constexpr auto jsonMembers = json::members(
      json::member("coin", &UserShop::coin), json::member("key", &UserShop::key),
      json::member("inbox", &UserShop::inbox),
      json::member("ownedCosmetics", &UserShop::ownedCosmetics, json::convertWith<CosmeticRewardListConverter>),
      json::member("freeShopItems", &UserShop::freeShopItems), json::member("inventory", &UserShop::inventory));
};
