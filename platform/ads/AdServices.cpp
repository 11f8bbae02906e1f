/*
 * Plays the part of two ad services by queueing callbacks on the engine's frames. A request goes
 * through load(), which either parks its finish callback in held_ or puts it in due_ with the
 * result already fixed; runDue() runs due_ from the Update hook. A rewarded show skips load() and
 * queues its callbacks directly. Both services reach the queues, the chosen outcomes and the
 * counters through owner_.
 */
#include "platform/ads/AdServices.h"

#include <utility>

namespace platform::ads {

void TapsellPlusService::initialize(const std::string& key, Text onSuccess, Text) {
  appKey = key;
  owner_.later([onSuccess = std::move(onSuccess)] {
    if (onSuccess) onSuccess("Tapsell");
  });
}

void TapsellPlusService::setGdprConsent(bool granted) { gdprConsent = granted; }
void TapsellPlusService::setDebugLevel(int level) { debugLevel = level; }

void TapsellPlusService::requestRewardedVideo(const std::string& zoneId, Text onResponse, Text onError) {
  // The id is built before the outcome is known, so a failed load uses up a number too. For zone
  // "z" the first request gets "z#1" and the next "z#2"; native banners draw on the same counter.
  const std::string responseId = zoneId + "#" + std::to_string(nextResponse_++);
  owner_.load(zoneId, [responseId, onResponse = std::move(onResponse), onError = std::move(onError)](bool loaded) {
    if (loaded) {
      if (onResponse) onResponse(responseId);
    } else if (onError) {
      onError("No ad available");
    }
  });
}

void TapsellPlusService::requestNativeBanner(const std::string& zoneId, Text onResponse, Text onError) {
  requestRewardedVideo(zoneId, std::move(onResponse), std::move(onError));
}

void TapsellPlusService::showRewardedVideo(const std::string&, ShowCallbacks callbacks) {
  ++owner_.shows_;
  // Read now, not when the step runs, so changing showOutcome afterwards affects later shows only.
  const ShowOutcome outcome = owner_.showOutcome;
  owner_.later([callbacks = std::move(callbacks), outcome] {
    if (outcome == ShowOutcome::ShowError) {
      if (callbacks.error) callbacks.error("The ad could not be shown");
      return;
    }
    if (callbacks.opened) callbacks.opened();
    if (outcome == ShowOutcome::WatchedToEnd && callbacks.rewarded) callbacks.rewarded();
    if (callbacks.closed) callbacks.closed();
  });
}

void TapsellPlusService::showNativeBanner(const std::string&, std::function<void(const NativeAdContent&)> opened,
                                          Text) {
  if (opened) opened(owner_.nativeAd);
}

void AdiveryService::prepareRewardedAd(const std::string& placementId) {
  owner_.load(placementId, [this, placementId](bool loaded) {
    if (loaded) {
      loaded_.insert(placementId);
      // Iterates over a copy, because a listener may call addListener() and that could reallocate
      // listeners_ in the middle of the loop.
      for (auto& listener : std::vector<Listener>(listeners_)) {
        if (listener.onRewardedAdLoaded) listener.onRewardedAdLoaded(placementId);
      }
    } else {
      for (auto& listener : std::vector<Listener>(listeners_)) {
        if (listener.onError) listener.onError(placementId, "No ad available");
      }
    }
  });
}

void AdiveryService::show(const std::string& placementId) {
  // A show uses up the loaded ad. Showing the same placement again before another load finishes
  // does nothing: no callback and no count.
  if (!loaded_.erase(placementId)) return;
  ++owner_.shows_;
  const ShowOutcome outcome = owner_.showOutcome;
  owner_.later([this, placementId, outcome] {
    for (auto& listener : std::vector<Listener>(listeners_)) {
      if (outcome == ShowOutcome::ShowError) {
        if (listener.onError) listener.onError(placementId, "The ad could not be shown");
      } else if (listener.onRewardedAdClosed) {
        // A skipped ad still closes, with rewarded false.
        listener.onRewardedAdClosed(placementId, outcome == ShowOutcome::WatchedToEnd);
      }
    }
  });
}

void AdiveryService::loadNativeAd(const std::string& placementId) {
  owner_.load(placementId, [](bool) {});
}

AdServices::AdServices(engine::Engine& engine) : engine_(engine) {
  hook_ = engine_.addHook(engine::FramePhase::Update, [this] { runDue(); });
}

// The hook captures this, so it must not outlive the module.
AdServices::~AdServices() { engine_.removeHook(hook_); }

void AdServices::load(const std::string& id, std::function<void(bool loaded)> finish) {
  loadRequests_.push_back(id);
  // A held request is already in loadRequests_, but its callback waits for completeLoads().
  if (loadOutcome == LoadOutcome::Held) {
    held_.push_back(std::move(finish));
    return;
  }
  const bool loads = loadOutcome == LoadOutcome::Loads;
  later([finish = std::move(finish), loads] { finish(loads); });
}

void AdServices::completeLoads(LoadOutcome outcome) {
  std::deque<std::function<void(bool)>> held;
  held.swap(held_);
  for (auto& finish : held) {
    // Only queues the callbacks; they run in the next runDue(). An outcome other than Loads
    // finishes them as failed.
    later([finish = std::move(finish), loads = outcome == LoadOutcome::Loads] { finish(loads); });
  }
}

void AdServices::runDue() {
  // Steps added while these run wait for the next frame.
  std::deque<std::function<void()>> due;
  due.swap(due_);
  for (auto& step : due) engine::Engine::guarded("ad service", nullptr, step);
}

}  // namespace platform::ads
