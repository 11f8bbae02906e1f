#pragma once
// The ad button of a free shop card: it asks for a rewarded video of
// `placement` (ShopFreeRewards, the one placement whose pay-out goes to an
// item request) for the card's item, and when the ad pays out the item is
// bought through the shop's purchase (`BuyItem`, the one shared action the
// shop page sets). A failed ad does nothing beyond the facade's notice.

#include "engine/core/Behaviour.h"
#include "services/ads/AdPlacement.h"
#include "shop/ShopItem.h"

#include <functional>

class RewardedAdHandler : public engine::Behaviour {
 public:
  using ShopItem = Modules::Shop::Models::ShopItem;
  using AdPlacement = Modules::AdManager::Models::AdPlacement;

  // Buys the paid-out item; set by the shop page while it exists.
  static inline std::function<void(const ShopItem&)> BuyItem;

  RewardedAdHandler() = default;
  RewardedAdHandler(const RewardedAdHandler& other)
      : engine::Behaviour(other), placement(other.placement), thisItem(other.thisItem) {}

  AdPlacement placement = AdPlacement::ShopFreeRewards;
  // The card's item.
  ShopItem thisItem;

  void RequestAd();
};
