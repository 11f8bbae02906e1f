#pragma once
// A placeholder for AdMob: it serves no ads. Each request is logged as an
// error and ends at once (a rewarded request with its failure actions), so
// the screen that asked stays usable.

#include "services/ads/AdManagerBase.h"

namespace Modules::AdManager::Models {

class AdMobManager : public AdManagerBase {
 public:
  void GetRewardedAd(AdPlacement placement) override;
  void GetNativeAd(AdPlacement placement) override;
  void GetNativeAd(AdPlacement placement, NativeAdBanner& banner) override;
};

}  // namespace Modules::AdManager::Models
