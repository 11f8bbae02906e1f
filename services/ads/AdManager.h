#pragma once
// The one facade every ad request of the game goes through. It forwards the
// request to the configured network (`currentManager`), keeps what the
// requester wants done when the ad pays out or fails, and routes the
// network's verdict back:
//
//   AdManager::instance->GetRewardedAd(AdPlacement::GameResult, onPaid, onFailed);   // a button
//   AdManager::instance->GetRewardedAd(AdPlacement::ShopFreeRewards, buy, item);     // a free shop item
//
// Each request owns its actions: a new request replaces the stored ones, a
// pay-out clears them (so a second pay-out grants nothing), and a failure
// runs only the failing request's own failure actions. The pay-out of
// `ShopFreeRewards` goes to the latest item request's callback; every other
// placement's to the button's success actions.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "services/ads/AdManagerBase.h"
#include "services/ads/AdPlacement.h"

#include <functional>
#include <map>
#include <memory>

namespace Modules::Shop::Models {
struct ShopItem;
}
class NativeAdBanner;

namespace Modules::AdManager::Models {

class AdManager : public engine::Behaviour {
 public:
  using ShopItem = Shop::Models::ShopItem;
  using ItemCallback = std::function<void(const ShopItem&)>;
  using Actions = std::function<void()>;

  // The registered facade (the first created); null before one exists.
  static inline AdManager* instance = nullptr;

  AdManager() = default;
  AdManager(const AdManager& other);
  ~AdManager() override;

  // Editor values: the networks present and the one every request goes to.
  std::map<AdManagers, engine::Ref<AdManagerBase>> adManagers;
  AdManagers currentManager = AdManagers::Tapsell;

  // Raised at the start of every rewarded request, and when it ends (the ad
  // closed, or it could not be loaded or shown).
  engine::Event<> AdRequestStarted;
  engine::Event<> AdRequestFinished;

  AdPlacement currentPlacement = AdPlacement::ShopFreeRewards;

  // Item request (the free shop cards): `callBack` gets `item` when the ad pays out.
  void GetRewardedAd(AdPlacement placement, ItemCallback callBack, std::shared_ptr<const ShopItem> item);
  // Button request: `callBack` when the ad pays out, `failCallback` when it does not.
  void GetRewardedAd(AdPlacement placement, Actions callBack, Actions failCallback);

  // Called by the network: the ad paid out.
  void RewardedAdCallback();
  // Called by the network: the ad failed or closed without paying out.
  void RewardedAdFail();

  void GetNativeAd(AdPlacement placement, NativeAdBanner& banner);
  void GetNativeAd(AdPlacement placement);
  // Kept for callers of the interstitial form: only the placement is stored.
  void GetInterstitialAd(AdPlacement placement, Actions callBack);
  void OnAdCompleted() {}
  void OnAdNotCompleted() {}

  // Whether a request's actions are still waiting for a verdict.
  bool HasPendingActions() const {
    return static_cast<bool>(rewardedAdCallback) || static_cast<bool>(rewardedAdButtonCallback) ||
           static_cast<bool>(rewardedAdButtonFailCallback);
  }

 protected:
  void awake() override;

 private:
  // The current network, or null (logged) when it is not present.
  AdManagerBase* network();

  ItemCallback rewardedAdCallback;
  std::shared_ptr<const ShopItem> adItem;
  Actions rewardedAdButtonCallback;
  Actions rewardedAdButtonFailCallback;
};

}  // namespace Modules::AdManager::Models
