/*
 * Queues reward items as flights and moves them along a curve, frame by frame, until they land.
 * PlayParticle only records where and when each item leaves; update creates the item at its time,
 * places it by elapsed time and hands it to land at the end. All animations share flights_, so a
 * second PlayParticle adds to the running one and does not replace it.
 */
#include "shop/ShopRewardParticleController.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Modules::Shop {

namespace {

// In-out quadratic easing.
double EaseInOutQuad(double t) { return t < 0.5 ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2; }

// A centripetal-free (uniform) Catmull-Rom segment from p1 to p2.
engine::Vec3 CatmullRom(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

}  // namespace

engine::Vec3 ShopRewardParticleController::PathPoint(engine::Vec3 start, engine::Vec3 apex, engine::Vec3 end,
                                                     double progress) {
  const double p = std::clamp(progress, 0.0, 1.0);
  // Two segments, start-apex and apex-end; the ends are mirrored so the
  // curve passes through all three points.
  const engine::Vec3 before = start * 2.0f - apex;
  const engine::Vec3 after = end * 2.0f - apex;
  // Each half of the progress covers one segment, rescaled to 0..1. With start (0,0,0), apex
  // (2,2,0) and end (4,0,0), progress 0.25 is the middle of the first segment and gives (1, 1.25,
  // 0); 0.5 gives the apex exactly.
  if (p < 0.5) return CatmullRom(before, start, apex, end, static_cast<float>(p * 2));
  return CatmullRom(start, apex, end, after, static_cast<float>((p - 0.5) * 2));
}

void ShopRewardParticleController::PlayParticle(RewardParticleLocation location, int amount) {
  if (amount <= 0) return;
  engine::Transform* target = nullptr;
  // With keysGoToInventory set, a missing inventoryTarget does not fall back to the key counter:
  // the target stays null and nothing flies.
  if (location == RewardParticleLocation::KeyLocation && keysGoToInventory) {
    target = inventoryTarget.get();
  } else if (const auto it = rewardTargetLocation.find(location); it != rewardTargetLocation.end()) {
    target = it->second.get();
  }
  const auto prefab = rewardTargetPrefab.find(location);
  if (!target || prefab == rewardTargetPrefab.end() || !prefab->second) {
    engine::Log::warning("No target or item to fly for the reward location {}", static_cast<int>(location));
    return;
  }
  // Both ends are read once, so items already queued do not follow a counter that moves later.
  const engine::Vec3 start = transform().position();
  const engine::Vec3 end = target->position();
  const engine::Vec3 apex = (start + end) * 0.5f + curveApexHeight;
  const int count = amount <= 10 ? amount : numberOfCoins;
  const double now = engine::time().time;
  for (int i = 0; i < count; ++i) {
    flights_.push_back({location, start, apex, end, now + i * delayBetweenCoins, {}, false});
  }
}

void ShopRewardParticleController::update() {
  const double now = engine::time().time;
  for (Flight& flight : flights_) {
    if (flight.done || now < flight.leavesAt) continue;
    if (!flight.item) {
      const auto prefab = rewardTargetPrefab.find(flight.location);
      if (prefab == rewardTargetPrefab.end() || !prefab->second) {
        flight.done = true;  // its template is gone: drop it
        continue;
      }
      flight.item = engine::Ref<engine::GameObject>(prefab->second->clone(&gameObject(), true));
    }
    // A duration of zero or less lands the item in the first update after its leaving time,
    // without dividing by zero.
    const double progress = duration > 0 ? (now - flight.leavesAt) / duration : 1.0;
    flight.item->transform().setPosition(PathPoint(flight.start, flight.apex, flight.end, EaseInOutQuad(std::min(progress, 1.0))));
    if (progress >= 1.0) land(flight);
  }
  // Landed flights are only marked in the loop and erased here, since erasing inside it would
  // invalidate the reference and the iteration.
  std::erase_if(flights_, [](const Flight& flight) { return flight.done; });
}

void ShopRewardParticleController::land(Flight& flight) {
  if (const auto sound = soundClipNames.find(flight.location); sound != soundClipNames.end()) {
    if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound(sound->second);
  }
  if (flight.item) engine::Engine::current().destroy(*flight.item);
  flight.done = true;
}

void ShopRewardParticleController::onDestroy() { flights_.clear(); }

}  // namespace Modules::Shop
