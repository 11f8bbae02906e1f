/*
 * Connects the ad service's events to the facade's rewarded requests. A request shows a loaded ad
 * at once, or sets liveLoaded so that the next load event does the showing. Meanwhile awaited_
 * holds the placement and showing_ tells watching from waiting; a close or a matching error clears
 * both and sends the verdict to AdManager. Requests rely on awake having configured the service
 * and registered the listener.
 */
#include "services/ads/AdiveryManager.h"

#include "engine/core/Log.h"
#include "platform/ads/AdServices.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"
#include "services/ads/AdFlow.h"

namespace Modules::AdManager::Models {

namespace {
platform::ads::AdiveryService& service() { return platform::ads::AdServices::current().adivery(); }

void adsEvent(GAAdAction action, const std::string& placementId) {
  if (auto* analytics = GameAnalyticsManager::Instance()) {
    analytics->TrackAdsEvent(GAAdType::RewardedVideo, action, AdFlow::PlacementLabel(placementId),
                             AdiveryManager::SdkName);
  }
}
}  // namespace

void AdiveryManager::awake() {
  service().configure(configuration.adiveryPanelAppId);
  engine::Ref<AdiveryManager> self = this;
  platform::ads::AdiveryService::Listener listener;
  listener.onError = [self](const std::string& id, const std::string& reason) {
    if (self) self->OnError(id, reason);
  };
  listener.onRewardedAdLoaded = [self](const std::string& id) {
    if (self) self->OnLoaded(id);
  };
  listener.onRewardedAdClosed = [self](const std::string& id, bool rewarded) {
    if (self) self->OnClosed(id, rewarded);
  };
  service().addListener(std::move(listener));
  // Loading starts after the listener is registered; otherwise an ad that loads quickly could
  // report to no one and its placement would stay unmarked.
  for (const auto& [placement, id] : configuration.placementIds) service().prepareRewardedAd(id);
}

// Reverse lookup by a full scan: if two placements share an id, the later one in enum order is
// returned.
std::optional<AdPlacement> AdiveryManager::PlacementOf(const std::string& placementId) const {
  std::optional<AdPlacement> found;
  for (const auto& [placement, id] : configuration.placementIds) {
    if (id == placementId) found = placement;
  }
  return found;
}

void AdiveryManager::OnLoaded(const std::string& placementId) {
  if (auto placement = PlacementOf(placementId)) rewardedAdLoaded[*placement] = true;
  // The flag is cleared before showing because ShowRewardedAd sets it again when the service turns
  // out not to have the ad; clearing it afterwards would lose that wait.
  if (liveLoaded) {
    liveLoaded = false;
    ShowRewardedAd(placementId);
  }
}

void AdiveryManager::GetRewardedAd(AdPlacement placement) {
  auto id = configuration.placementIds.find(placement);
  if (id == configuration.placementIds.end()) {
    engine::Log::error("Adivery: no placement id configured for {}", json::enumName(placement).value_or("?"));
    AdFlow::EndFailedRequest();
    return;
  }
  // Set before the service is asked, so that an error reported during the prepare call still
  // matches this request.
  awaited_ = placement;
  if (rewardedAdLoaded[placement]) {
    ShowRewardedAd(id->second);
  } else {
    liveLoaded = true;
    service().prepareRewardedAd(id->second);
  }
}

void AdiveryManager::ShowRewardedAd(const std::string& placementId) {
  adsEvent(GAAdAction::Clicked, placementId);
  const std::optional<AdPlacement> placement = PlacementOf(placementId);
  AdFlow::SetShowTimeout();
  // The mark is dropped whether or not the show succeeds: a shown ad is spent, and a missing one
  // has to load again.
  if (placement) rewardedAdLoaded[*placement] = false;
  if (service().isLoaded(placementId)) {
    // Reported here only, so an attempt that had to wait for its ad reports
    // once, when the ad is shown.
    AnalyticsManager::SendAppmetricaAd(AdRevenue);
    showing_ = true;
    awaited_ = placement;
    service().show(placementId);
    adsEvent(GAAdAction::Show, placementId);
    AnalyticsManager::SendAppmetricaDesignEvent("Ad Watch Started");
  } else {
    // The loaded mark was out of date, so the request stays open and OnLoaded tries again after
    // the new load.
    liveLoaded = true;
    service().prepareRewardedAd(placementId);
  }
}

void AdiveryManager::OnClosed(const std::string& placementId, bool rewarded) {
  // The state is reset before the facade is called, so a new request started by a listener or a
  // pay-out action keeps the values it sets.
  showing_ = false;
  awaited_.reset();
  AdFlow::RestoreTimeoutSoon();
  AdManager* ads = AdManager::instance;
  if (ads) ads->AdRequestFinished();
  if (rewarded) {
    if (ads) ads->RewardedAdCallback();
    adsEvent(GAAdAction::RewardReceived, placementId);
    AnalyticsManager::SendAppmetricaDesignEvent("Ad Watch Finished");
  } else {
    adsEvent(GAAdAction::Undefined, placementId);
    if (ads) ads->RewardedAdFail();
    AnalyticsManager::SendAppmetricaDesignEvent("Ad Watch Skipped");
    AdFlow::ShowAdNotCompleted();
  }
  // The next ad of this placement, ready for the next request.
  service().prepareRewardedAd(placementId);
}

void AdiveryManager::OnError(const std::string& placementId, const std::string& reason) {
  engine::Log::warning("placement: {} error: {}", placementId, reason);
  const std::optional<AdPlacement> placement = PlacementOf(placementId);
  const bool waitedFor = liveLoaded || showing_;
  // Errors of background loads stop here: while GameResult is awaited, a failed Cosmetic load
  // leaves the request waiting.
  if (!placement || !waitedFor || awaited_ != placement) return;
  // The ad the player waits for (or watches) failed: the request ends.
  liveLoaded = false;
  awaited_.reset();
  // A failed show prepares the next ad at once; a failed load is left until the placement is
  // requested again.
  if (showing_) {
    showing_ = false;
    service().prepareRewardedAd(placementId);
  }
  AdFlow::EndFailedRequest();
}

void AdiveryManager::GetNativeAd(AdPlacement placement) {
  auto id = configuration.placementIds.find(placement);
  // A placement without an id is skipped quietly; native requests store no actions in the facade,
  // so no verdict is owed.
  if (id != configuration.placementIds.end()) service().loadNativeAd(id->second);
}

void AdiveryManager::GetNativeAd(AdPlacement placement, NativeAdBanner&) {
  engine::Log::error("Adivery: native banners are not offered ({})", json::enumName(placement).value_or("?"));
}

}  // namespace Modules::AdManager::Models
