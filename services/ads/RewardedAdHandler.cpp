/*
 * Asks AdManager for a rewarded ad and hands it the card's item, which the pay-out callback passes
 * on to `BuyItem`.
 */
#include "services/ads/RewardedAdHandler.h"

#include "engine/core/Log.h"
#include "services/ads/AdManager.h"

#include <memory>

void RewardedAdHandler::RequestAd() {
  auto* ads = Modules::AdManager::Models::AdManager::instance;
  if (!ads) {
    engine::Log::error("No rewarded ad for the free item {}: no ad facade", thisItem.Id);
    return;
  }
  ads->GetRewardedAd(
      placement,
      [](const ShopItem& item) {
        // `BuyItem` is looked up at pay-out, so a shop page that closed during the ad leads to the
        // log line.
        if (BuyItem) {
          BuyItem(item);
        } else {
          engine::Log::error("The free item {} was paid by an ad, but no shop page can buy it", item.Id);
        }
      },
      std::make_shared<const ShopItem>(thisItem));
}
