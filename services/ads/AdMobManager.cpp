/*
 * Answers each request with a logged error; the rewarded form also closes the request through
 * AdFlow.
 */
#include "services/ads/AdMobManager.h"

#include "engine/core/Log.h"
#include "services/ads/AdFlow.h"

namespace Modules::AdManager::Models {

void AdMobManager::GetRewardedAd(AdPlacement placement) {
  engine::Log::error("AdMob: rewarded ads are not implemented ({})", json::enumName(placement).value_or("?"));
  // By now the facade has raised AdRequestStarted and stored the actions, so returning without
  // this would leave the request pending.
  AdFlow::EndFailedRequest();
}

void AdMobManager::GetNativeAd(AdPlacement placement) {
  engine::Log::error("AdMob: native ads are not implemented ({})", json::enumName(placement).value_or("?"));
}

void AdMobManager::GetNativeAd(AdPlacement placement, NativeAdBanner&) {
  engine::Log::error("AdMob: native banners are not implemented ({})", json::enumName(placement).value_or("?"));
}

}  // namespace Modules::AdManager::Models
