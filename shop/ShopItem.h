#pragma once
// One item of the shop, the inventory or the inbox. Readers pass
// RewardConverter in their settings and ignore null values; the reward is
// bound to it anyway. The price and the reward are shared by every copy of
// an item, and two items read separately never compare equal (prices and
// rewards compare by identity).

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "json/DateTime.h"
#include "json/Record.h"
#include "json/SharedConverter.h"
#include "network/content/RewardList.h"
#include "network/converters/RewardConverter.h"
#include "shop/MarketplaceType.h"
#include "shop/Price.h"
#include "shop/ShopEnums.h"

namespace Modules::Shop::Models {

struct ShopItem {
  std::string Id;
  Enums::ShopItemCategory Category = Enums::ShopItemCategory::COSMETIC;
  Marketplace::Models::MarketplaceType MarketPlace = Marketplace::Models::MarketplaceType::InGame;
  std::shared_ptr<Models::Price> Price;
  int Discount = 0;
  // None: the item is never renewed.
  std::optional<json::TimePoint> ResetDate;
  std::shared_ptr<IReward> Reward;

  ShopItem() = default;
  ShopItem(std::string id, Enums::ShopItemCategory category, Marketplace::Models::MarketplaceType marketPlace,
           std::shared_ptr<Models::Price> price, int discount, std::shared_ptr<IReward> reward,
           std::optional<json::TimePoint> resetDate)
      : Id(std::move(id)),
        Category(category),
        MarketPlace(marketPlace),
        Price(std::move(price)),
        Discount(discount),
        ResetDate(resetDate),
        Reward(std::move(reward)) {}

  friend bool operator==(const ShopItem&, const ShopItem&) = default;

  static constexpr auto jsonMembers = json::members(
      json::member("Id", &ShopItem::Id), json::member("Category", &ShopItem::Category),
      json::member("MarketPlace", &ShopItem::MarketPlace),
      json::member("Price", &ShopItem::Price, json::convertWith<json::SharedConverter<Models::Price>>),
      json::member("Discount", &ShopItem::Discount), json::member("ResetDate", &ShopItem::ResetDate),
      json::member("Reward", &ShopItem::Reward, json::convertWith<RewardConverter>));
};

}  // namespace Modules::Shop::Models
