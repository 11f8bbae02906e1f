/*
 * Shows a row's clouds, either grown in one by one or all at once, and leaves each on an endless
 * vertical tween around the height it was placed at. Both entry points share isEnabled, so
 * whichever runs first decides the look and later calls return at once.
 */
#include "powerups/InvisibleSubmitCloudHandler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using engine::tween::Ease;
using engine::tween::LoopType;

// Starts with a half-length rise so that the endless yoyo can begin at the top. With home 50,
// yOffset 10 and a 2 s loop, the cloud goes from 50 to 60 in 1 s, then swings between 60 and 40, 2
// s each way.
void InvisibleSubmitCloudHandler::bob(engine::Transform& cloud, double delay) {
  namespace tw = engine::tween;
  const float home = cloud.localPosition().y;
  const float low = home - yOffset;
  const double loop = movementLoopDuration;
  tw::localMoveY(cloud, home + yOffset, movementLoopDuration / 2.0)
      .setDelay(delay)
      .setEase(Ease::InOutSine)
      .onComplete([&cloud, low, loop] {
        tw::localMoveY(cloud, low, loop).setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo);
      });
}

void InvisibleSubmitCloudHandler::EnableClouds() {
  if (isEnabled) return;
  isEnabled = true;
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    engine::ui::Image* cloud = clouds[i].get();
    if (!cloud) continue;
    engine::Transform& t = cloud->transform();
    // Zero scale comes before activation, or the cloud would stand at its old size during its
    // delay.
    t.setLocalScale({0, 0, 0});
    cloud->gameObject().setActive(true);
    // The delay follows the list index, so an unset entry still takes its slot: at 0.2 s each, the
    // third cloud grows from 0.4 s.
    const double delay = static_cast<double>(delayPerEach) * static_cast<double>(i);
    engine::tween::scale(t, 1.0f, scalingDuration).setDelay(delay);
    bob(t, delay + scalingDuration);
  }
}

void InvisibleSubmitCloudHandler::InstantEnable() {
  if (isEnabled) return;
  isEnabled = true;
  for (auto& ref : clouds) {
    engine::ui::Image* cloud = ref.get();
    if (!cloud) continue;
    engine::Transform& t = cloud->transform();
    t.setLocalScale({1, 1, 1});
    cloud->gameObject().setActive(true);
    // Both moves start at once on the same height; the one the tween engine
    // updates last sets it, so the endless bobbing takes over.
    const float home = t.localPosition().y;
    engine::tween::localMoveY(t, home + yOffset, movementLoopDuration / 2.0);
    engine::tween::localMoveY(t, home - yOffset, movementLoopDuration)
        .setEase(Ease::InOutSine)
        .setLoops(-1, LoopType::Yoyo);
  }
}
