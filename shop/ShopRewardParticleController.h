#pragma once
// The fly-to-counter animation: coins or keys leave this object one after
// another and fly along a curved path (start, a raised middle point, the
// counter) to their counter, where each plays its sound and disappears.
// Up to ten items fly for an amount of ten or less, one per unit; a larger
// amount flies numberOfCoins items. Launches overlap: with the defaults ten
// items leave 0.1 s apart and the last lands about 1.9 s after the first
// left.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Modules::Shop {

enum class RewardParticleLocation { CoinLocation = 0, KeyLocation = 1 };

class ShopRewardParticleController : public engine::Behaviour {
 public:
  // Layout of each placement.
  std::map<RewardParticleLocation, engine::Ref<engine::Transform>> rewardTargetLocation;
  std::map<RewardParticleLocation, engine::Ref<engine::GameObject>> rewardTargetPrefab;
  std::map<RewardParticleLocation, std::string> soundClipNames;
  int numberOfCoins = 10;
  double duration = 1;
  double delayBetweenCoins = 0.1;
  engine::Vec3 curveApexHeight{0, 2, 0};
  // Keys fly to the footer's cosmetics tab button (inventoryTarget) instead
  // of the key counter.
  bool keysGoToInventory = false;
  engine::Ref<engine::Transform> inventoryTarget;

  // Starts one animation and returns at once; nothing flies for an amount
  // of zero or less or without a target and a template for the location.
  void PlayParticle(RewardParticleLocation location, int amount);
  // Plays 10 coins (a development aid).
  void Test() { PlayParticle(RewardParticleLocation::CoinLocation, 10); }

  // Items in flight or waiting to leave.
  std::size_t ItemsInFlight() const { return flights_.size(); }

  // The point at `progress` (0..1) of the Catmull-Rom curve through start,
  // apex and end, in full 3D.
  static engine::Vec3 PathPoint(engine::Vec3 start, engine::Vec3 apex, engine::Vec3 end, double progress);

 protected:
  void update() override;
  void onDestroy() override;

 private:
  struct Flight {
    RewardParticleLocation location;
    engine::Vec3 start, apex, end;
    double leavesAt = 0;
    engine::Ref<engine::GameObject> item;
    bool done = false;
  };
  void land(Flight& flight);

  std::vector<Flight> flights_;
};

}  // namespace Modules::Shop
