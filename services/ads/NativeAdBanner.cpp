/*
 * Requests the banner's ad whenever the view is enabled, provided a facade exists.
 */
#include "services/ads/NativeAdBanner.h"

#include "services/ads/AdManager.h"

void NativeAdBanner::onEnable() {
  if (auto* ads = Modules::AdManager::Models::AdManager::instance) ads->GetNativeAd(placement, *this);
}
