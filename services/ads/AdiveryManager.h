#pragma once
// The Adivery ad network. At creation it configures the service and prepares
// a rewarded ad for every configured placement. A request for a loaded ad
// shows it; otherwise the next ad to finish loading is shown (`liveLoaded`).
// The ad revenue is reported once for each ad actually shown. The next ad of
// a placement is prepared when the shown one closes, so that an error heard
// while an ad is on screen is that ad's.

#include "services/ads/AdConfig.h"
#include "services/ads/AdManagerBase.h"

#include <map>
#include <optional>
#include <string>

namespace Modules::AdManager::Models {

class AdiveryManager : public AdManagerBase {
 public:
  static constexpr const char* SdkName = "Adivery";
  static constexpr float AdRevenue = 35.71f;

  AdiveryManager() = default;
  AdiveryManager(const AdiveryManager& other) : AdManagerBase(other), configuration(other.configuration) {}

  AdiveryConfig configuration;

  void GetRewardedAd(AdPlacement placement) override;
  void GetNativeAd(AdPlacement placement) override;
  // Not offered by this network: logged.
  void GetNativeAd(AdPlacement placement, NativeAdBanner& banner) override;

  bool LiveLoaded() const { return liveLoaded; }

 protected:
  void awake() override;

 private:
  void OnLoaded(const std::string& placementId);
  void OnClosed(const std::string& placementId, bool rewarded);
  void OnError(const std::string& placementId, const std::string& reason);
  void ShowRewardedAd(const std::string& placementId);
  std::optional<AdPlacement> PlacementOf(const std::string& placementId) const;

  std::map<AdPlacement, bool> rewardedAdLoaded;
  bool liveLoaded = false;
  // The placement whose ad a player waits for or watches.
  std::optional<AdPlacement> awaited_;
  bool showing_ = false;
};

}  // namespace Modules::AdManager::Models
