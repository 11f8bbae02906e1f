/*
 * Shared steps around a rewarded video, with no state of their own. Apart from the label helper,
 * they act on the game manager, the notification system or the ad facade, and skip that work when
 * the object is absent. Showing a video sets the time-out to 180; ending one schedules its return
 * to 120.
 */
#include "services/ads/AdFlow.h"

#include "core/managers/GameManager.h"
#include "core/notifications/NotificationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Modules::AdManager::Models::AdFlow {

namespace {
Managers::GameManager* gameManager() {
  auto* game = engine::Engine::current().findObjectOfType<Managers::GameManager>(true);
  if (!game) engine::Log::warning("Ads: no GameManager; the background time-out stays as it is");
  return game;
}
}  // namespace

std::string PlacementLabel(const std::string& placementId) { return placementId.substr(0, 6); }

void SetShowTimeout() {
  if (auto* game = gameManager()) game->timeOut = ShowTimeout;
}

void RestoreTimeoutSoon() {
  if (auto* game = gameManager()) game->ChangeTimeoutWithDelay(RestoredTimeout, RestoreDelaySeconds);
}

void ShowAdNotCompleted() {
  if (auto* notifications = NotificationSystem::GetInstance()) {
    notifications->ShowNotification("AdNotCompleted", [](const auto& close) { close(); }, nullptr);
  }
}

void EndFailedRequest() {
  if (AdManager* ads = AdManager::instance) {
    // The failure actions run before the finished event, so its listeners hear of the end after
    // the requester has.
    ads->RewardedAdFail();
    ads->AdRequestFinished();
  }
  // Needed even when no video appeared, because SetShowTimeout may already have run by the time an
  // error arrives.
  RestoreTimeoutSoon();
}

}  // namespace Modules::AdManager::Models::AdFlow
