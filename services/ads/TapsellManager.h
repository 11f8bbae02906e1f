#pragma once
// The Tapsell Plus ad network. At creation it initialises the service and
// loads an ad for every configured placement (a native banner for
// Leaderboard, a rewarded video for the others). A request for a loaded
// video shows it at once; otherwise the next video to finish loading is
// shown (`liveLoaded`). Every show loads the next video of its placement.

#include "services/ads/AdConfig.h"
#include "services/ads/AdManagerBase.h"

#include <map>
#include <optional>
#include <string>

namespace Modules::AdManager::Models {

class TapsellManager : public AdManagerBase {
 public:
  static constexpr const char* SdkName = "Tapsell";

  TapsellManager() = default;
  TapsellManager(const TapsellManager& other) : AdManagerBase(other), configuration(other.configuration) {}

  TapsellConfig configuration;

  void GetRewardedAd(AdPlacement placement) override;
  // Not offered by this network: logged.
  void GetNativeAd(AdPlacement placement) override;
  void GetNativeAd(AdPlacement placement, NativeAdBanner& banner) override;

  bool RewardedAdLoaded(AdPlacement placement) const;
  bool LiveLoaded() const { return liveLoaded; }

 protected:
  void awake() override;

 private:
  void RequestRewardedAd(AdPlacement placement);
  void RequestNativeAd(AdPlacement placement);
  void ShowRewardedAd(AdPlacement placement);
  void TapsellShowAd(AdPlacement placement);
  std::string Label(AdPlacement placement) const;
  const std::string* ZoneId(AdPlacement placement) const;

  std::map<AdPlacement, bool> rewardedAdLoaded;
  std::map<AdPlacement, std::string> rewardedAdTokenCache;
  std::map<AdPlacement, bool> nativeAdLoaded;
  std::map<AdPlacement, std::string> nativeAdTokenCache;
  bool liveLoaded = false;
  // The placement a player waits for while `liveLoaded` is set.
  std::optional<AdPlacement> awaited_;
  bool rewardedAdWatched = false;
};

}  // namespace Modules::AdManager::Models
