/*
 * Loads and shows Tapsell videos and native banners, keeping a loaded flag and the latest response
 * id for each placement. GetRewardedAd either shows a loaded video or sets `liveLoaded` and
 * `awaited_`, and the load callback then goes on to the show. The show reports its outcome through
 * AdManager and AdFlow while the next video is requested. The service answers through callbacks,
 * and those that touch the manager hold a Ref and test it first.
 */
#include "services/ads/TapsellManager.h"

#include "engine/core/Log.h"
#include "platform/ads/AdServices.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"
#include "services/ads/AdFlow.h"
#include "services/ads/NativeAdBanner.h"

namespace Modules::AdManager::Models {

namespace {
platform::ads::TapsellPlusService& service() { return platform::ads::AdServices::current().tapsell(); }

void adsEvent(GAAdType type, GAAdAction action, const std::string& label) {
  if (auto* analytics = GameAnalyticsManager::Instance()) {
    analytics->TrackAdsEvent(type, action, label, TapsellManager::SdkName);
  }
}
}  // namespace

void TapsellManager::awake() {
  service().initialize(
      configuration.tapsellZoneAppId, [](const std::string& network) { engine::Log::info("Tapsell: {} ready", network); },
      [](const std::string& error) { engine::Log::warning("Tapsell: initialisation failed: {}", error); });
  service().setGdprConsent(true);
  service().setDebugLevel(3);
  // The same map serves later requests: a placement without an entry gets no ad here, and
  // GetRewardedAd ends its request as failed.
  for (const auto& [placement, zoneId] : configuration.placementIds) {
    if (placement == AdPlacement::Leaderboard) {
      RequestNativeAd(placement);
    } else {
      RequestRewardedAd(placement);
    }
  }
}

// The pointer leads into `configuration.placementIds`, so it holds only as long as that entry
// does; null means the placement has no zone.
const std::string* TapsellManager::ZoneId(AdPlacement placement) const {
  auto found = configuration.placementIds.find(placement);
  return found == configuration.placementIds.end() ? nullptr : &found->second;
}

std::string TapsellManager::Label(AdPlacement placement) const {
  const std::string* id = ZoneId(placement);
  return id ? AdFlow::PlacementLabel(*id) : std::string();
}

bool TapsellManager::RewardedAdLoaded(AdPlacement placement) const {
  auto found = rewardedAdLoaded.find(placement);
  return found != rewardedAdLoaded.end() && found->second;
}

void TapsellManager::RequestRewardedAd(AdPlacement placement) {
  const std::string* zoneId = ZoneId(placement);
  if (!zoneId) return;
  engine::Ref<TapsellManager> self = this;
  service().requestRewardedVideo(
      *zoneId,
      [self, placement](const std::string& responseId) {
        if (!self) return;
        // The flag and response id are stored before a waiting show starts, because ShowRewardedAd
        // lowers the flag and TapsellShowAd reads the id.
        self->rewardedAdLoaded[placement] = true;
        self->rewardedAdTokenCache[placement] = responseId;
        // The test does not look at the placement: if the player waits for A and B's video loads
        // first, B's is shown. `liveLoaded` drops before the show, since the show requests another
        // video and that one would otherwise start by itself once loaded.
        if (self->liveLoaded) {
          self->liveLoaded = false;
          self->awaited_.reset();
          self->ShowRewardedAd(placement);
        }
      },
      [self, placement](const std::string& message) {
        // A failed load in advance is only logged, and a failure for another placement leaves the
        // player's wait untouched.
        engine::Log::warning("Error {}", message);
        // The player waiting for this placement's video gets no video: the
        // request ends instead of waiting for ever.
        if (self && self->liveLoaded && self->awaited_ == placement) {
          self->liveLoaded = false;
          self->awaited_.reset();
          AdFlow::EndFailedRequest();
        }
      });
}

void TapsellManager::GetRewardedAd(AdPlacement placement) {
  adsEvent(GAAdType::RewardedVideo, GAAdAction::Clicked, Label(placement));
  // RequestRewardedAd returns silently without a zone, so the missing id is caught here; otherwise
  // `liveLoaded` would be set with no answer to come.
  if (!ZoneId(placement)) {
    engine::Log::error("Tapsell: no zone id configured for {}", json::enumName(placement).value_or("?"));
    AdFlow::EndFailedRequest();
    return;
  }
  if (RewardedAdLoaded(placement)) {
    ShowRewardedAd(placement);
  } else {
    // Both are set before the request goes out, so that an answer arriving during the call already
    // finds the waiting player.
    liveLoaded = true;
    awaited_ = placement;
    RequestRewardedAd(placement);
  }
}

void TapsellManager::ShowRewardedAd(AdPlacement placement) {
  AdFlow::SetShowTimeout();
  // A loaded video serves one show. With the flag lowered, a further request for this placement
  // waits until a new video has loaded.
  rewardedAdLoaded[placement] = false;
  AnalyticsManager::SendAppmetricaDesignEvent("Ad Watch Started");
  TapsellShowAd(placement);
  // The next video of this placement loads in advance.
  RequestRewardedAd(placement);
}

void TapsellManager::TapsellShowAd(AdPlacement placement) {
  // Cleared for every show, because the closed callback tells a skipped video from a watched one
  // by this flag. A value left from the previous video would make a skipped one pass as watched.
  rewardedAdWatched = false;
  engine::Ref<TapsellManager> self = this;
  // Copied into the callbacks, so their analytics events do not depend on the manager still
  // existing.
  const std::string label = Label(placement);
  platform::ads::TapsellPlusService::ShowCallbacks callbacks;
  callbacks.opened = [label] { adsEvent(GAAdType::RewardedVideo, GAAdAction::Show, label); };
  callbacks.rewarded = [self, label] {
    if (self) self->rewardedAdWatched = true;
    if (AdManager* ads = AdManager::instance) ads->RewardedAdCallback();
    adsEvent(GAAdType::RewardedVideo, GAAdAction::RewardReceived, label);
    AnalyticsManager::SendAppmetricaDesignEvent("Ad Watch Finished");
  };
  callbacks.closed = [self] {
    if (AdManager* ads = AdManager::instance) ads->AdRequestFinished();
    AdFlow::RestoreTimeoutSoon();
    // The request is finished in either case; only a video closed before its reward also reports
    // the failure and tells the player. This relies on the reward callback coming before the
    // close.
    if (self && !self->rewardedAdWatched) {
      if (AdManager* ads = AdManager::instance) ads->RewardedAdFail();
      AnalyticsManager::SendAppmetricaDesignEvent("Ad Watch Skipped");
      AdFlow::ShowAdNotCompleted();
    }
  };
  callbacks.error = [label](const std::string& message) {
    engine::Log::warning("Tapsell: the video could not be shown: {}", message);
    AdFlow::EndFailedRequest();
    adsEvent(GAAdType::RewardedVideo, GAAdAction::Undefined, label);
  };
  // The id is handed over before ShowRewardedAd requests the next video, whose answer overwrites
  // this cache entry.
  service().showRewardedVideo(rewardedAdTokenCache[placement], std::move(callbacks));
}

void TapsellManager::RequestNativeAd(AdPlacement placement) {
  const std::string* zoneId = ZoneId(placement);
  if (!zoneId) return;
  engine::Ref<TapsellManager> self = this;
  service().requestNativeBanner(
      *zoneId,
      [self, placement](const std::string& responseId) {
        if (!self) return;
        self->nativeAdLoaded[placement] = true;
        self->nativeAdTokenCache[placement] = responseId;
      },
      [](const std::string& message) { engine::Log::warning("Error {}", message); });
}

void TapsellManager::GetNativeAd(AdPlacement placement, NativeAdBanner& banner) {
  adsEvent(GAAdType::Banner, GAAdAction::Loaded, Label(placement));
  auto loaded = nativeAdLoaded.find(placement);
  // Without a loaded banner the view keeps its present content; no load is started from here.
  if (loaded == nativeAdLoaded.end() || !loaded->second) return;
  engine::Ref<NativeAdBanner> view = &banner;
  service().showNativeBanner(
      nativeAdTokenCache[placement],
      [view](const platform::ads::NativeAdContent& ad) {
        // The content arrives through a callback, by which time the banner may be gone. Its texts
        // and image are each optional in the layout.
        if (!view) return;
        if (view->bannerTitle) view->bannerTitle->setText(ad.title);
        if (view->callToAction) view->callToAction->setText(ad.callToAction);
        if (view->bannerBody) view->bannerBody->setText(ad.description);
        if (view->bannerImage) view->bannerImage->setSprite(engine::ui::Sprite{ad.landscapePicture, "Ads", {}, {}, {}});
      },
      [](const std::string& message) { engine::Log::warning("Tapsell: the banner could not be shown: {}", message); });
}

void TapsellManager::GetNativeAd(AdPlacement placement) {
  engine::Log::error("Tapsell: a native ad without a banner is not offered ({})",
                     json::enumName(placement).value_or("?"));
}

}  // namespace Modules::AdManager::Models
