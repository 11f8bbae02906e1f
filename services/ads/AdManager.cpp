#include "services/ads/AdManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <utility>

namespace Modules::AdManager::Models {

AdManager::AdManager(const AdManager& other)
    : engine::Behaviour(other), adManagers(other.adManagers), currentManager(other.currentManager) {}

AdManager::~AdManager() {
  if (instance == this) instance = nullptr;
}

void AdManager::awake() {
  if (instance) return;  // a second facade does nothing
  instance = this;
  gameObject().keepAcrossSceneLoads();
}

AdManagerBase* AdManager::network() {
  auto found = adManagers.find(currentManager);
  if (found == adManagers.end() || !found->second) {
    engine::Log::error("Ads: the configured network {} is not present", json::enumName(currentManager).value_or("?"));
    return nullptr;
  }
  return found->second.get();
}

void AdManager::GetRewardedAd(AdPlacement placement, ItemCallback callBack, std::shared_ptr<const ShopItem> item) {
  currentPlacement = placement;
  AdRequestStarted();
  adItem = std::move(item);
  rewardedAdCallback = std::move(callBack);
  // An item request has no failure actions of its own; a failure must not
  // run those a button request left behind.
  rewardedAdButtonCallback = nullptr;
  rewardedAdButtonFailCallback = nullptr;
  if (AdManagerBase* current = network()) {
    current->GetRewardedAd(placement);
  } else {
    RewardedAdFail();
    AdRequestFinished();
  }
}

void AdManager::GetRewardedAd(AdPlacement placement, Actions callBack, Actions failCallback) {
  currentPlacement = placement;
  AdRequestStarted();
  rewardedAdButtonCallback = std::move(callBack);
  rewardedAdButtonFailCallback = std::move(failCallback);
  if (AdManagerBase* current = network()) {
    current->GetRewardedAd(placement);
  } else {
    RewardedAdFail();
    AdRequestFinished();
  }
}

void AdManager::RewardedAdCallback() {
  // The request is answered: its actions are taken out before they run, so
  // a second verdict for the same ad finds nothing to run.
  Actions fail = std::exchange(rewardedAdButtonFailCallback, nullptr);
  (void)fail;
  if (currentPlacement == AdPlacement::ShopFreeRewards) {
    ItemCallback pay = std::exchange(rewardedAdCallback, nullptr);
    std::shared_ptr<const ShopItem> item = std::move(adItem);
    rewardedAdButtonCallback = nullptr;
    if (pay && item) engine::Engine::guarded("ad pay-out", &gameObject(), [&] { pay(*item); });
  } else {
    Actions pay = std::exchange(rewardedAdButtonCallback, nullptr);
    if (pay) engine::Engine::guarded("ad pay-out", &gameObject(), [&] { pay(); });
  }
}

void AdManager::RewardedAdFail() {
  // The failed request is over: nothing of it may be paid later.
  Actions fail = std::exchange(rewardedAdButtonFailCallback, nullptr);
  rewardedAdButtonCallback = nullptr;
  rewardedAdCallback = nullptr;
  adItem.reset();
  if (fail) engine::Engine::guarded("ad failure", &gameObject(), [&] { fail(); });
}

void AdManager::GetNativeAd(AdPlacement placement, NativeAdBanner& banner) {
  if (AdManagerBase* current = network()) current->GetNativeAd(placement, banner);
}

void AdManager::GetNativeAd(AdPlacement placement) {
  if (AdManagerBase* current = network()) current->GetNativeAd(placement);
}

void AdManager::GetInterstitialAd(AdPlacement placement, Actions) { currentPlacement = placement; }

}  // namespace Modules::AdManager::Models
