/*
 * Picks a random point around the cloud's first position and runs an endless yoyo tween to it. The
 * z depth lengthens the trip, so clouds at different depths drift at different paces.
 */
#include "menu/decor/CloudMovement.h"

#include <cmath>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace {

// Moving the upper bound to the next float makes `limit` itself reachable; `limit` must not be
// negative.
float uniform(float limit) {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_real_distribution<float>(-limit, std::nextafter(limit, limit + 1))(generator);
}

}  // namespace

void CloudMovement::start() {
  StartPosition = transform().position();
  MoveCloud(BaseMoveDuration + std::abs(StartPosition.z));
}

void CloudMovement::MoveCloud(float duration) {
  const engine::Vec3 target = StartPosition + engine::Vec3{uniform(MoveDistance.x), uniform(MoveDistance.y), 0};
  drift_.kill();
  drift_ = engine::tween::move(transform(), target, duration / 13.0)
               .setEase(engine::tween::Ease::InOutSine)
               .setDelay(MoveDelay)
               .setLoops(-1, engine::tween::LoopType::Yoyo);
}
