#pragma once
// One ad network behind the ad facade. A network initialises its service
// when it is created, loads ads per placement, and reports each rewarded
// ad's verdict to the facade (AdManager::RewardedAdCallback or
// RewardedAdFail).

#include "engine/core/Behaviour.h"
#include "services/ads/AdPlacement.h"

class NativeAdBanner;

namespace Modules::AdManager::Models {

class AdManagerBase : public engine::Behaviour {
 public:
  // Loads a rewarded video if needed and shows it.
  virtual void GetRewardedAd(AdPlacement placement) = 0;
  // Prepares a native ad.
  virtual void GetNativeAd(AdPlacement placement) = 0;
  // Fills `banner` with a native ad.
  virtual void GetNativeAd(AdPlacement placement, NativeAdBanner& banner) = 0;
};

}  // namespace Modules::AdManager::Models
