#pragma once
// The steps both ad networks take around a rewarded video: the background
// time-out while the video is on screen, the notice for a video closed
// early, the analytics placement label, and ending a request whose ad
// cannot be loaded or shown.

#include "services/ads/AdManager.h"

#include <string>

namespace Modules::AdManager::Models::AdFlow {

inline constexpr int ShowTimeout = 180;
inline constexpr int RestoredTimeout = 120;
inline constexpr float RestoreDelaySeconds = 1;

// The first six characters of a placement's configured id (all of a shorter one).
std::string PlacementLabel(const std::string& placementId);
// The application may stay in the background while the video plays.
void SetShowTimeout();
// One second later the time-out is back to its usual value.
void RestoreTimeoutSoon();
void ShowAdNotCompleted();
// The request cannot get its ad: its failure actions run, AdRequestFinished
// is raised (so a waiting screen clears) and the time-out comes back.
void EndFailedRequest();

}  // namespace Modules::AdManager::Models::AdFlow
