/*
 * Starts a delayed slide and a separate timer for the tournament part.
 */
#include "core/widgets/ScrollSnapEnableAnimation.h"

#include "core/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void ScrollSnapEnableAnimation::start() {
  engine::tween::localMoveY(transform(), static_cast<float>(offset), 0.7)
      .setDelay(delay)
      .setEase(engine::tween::Ease::OutBack);
  // The timer waits 1.5 times the delay, whether or not the slide has ended.
  startRoutine(Utils::Instance().DelayTask(delay * 1.5f, [section = tournamentSection] {
    if (section) section->setActive(true);
  }));
}
