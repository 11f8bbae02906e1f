/*
 * Restarts the loader's animation from a coroutine that waits between starts. awake fixes the wait
 * before onEnable may launch the loop, and onDisable ends it.
 */
#include "match/animation/GridAnimationLooper.h"

void GridAnimationLooper::awake() { wait_ = interval; }

void GridAnimationLooper::onEnable() {
  if (loopOnEnable) LoopAnimation();
}

void GridAnimationLooper::onDisable() { stopAllRoutines(); }

void GridAnimationLooper::LoopAnimation() {
  // A count of 0 or below -1 starts nothing.
  if (loopIterations == -1) {
    startRoutine(loop(-1));
  } else if (loopIterations > 0) {
    startRoutine(loop(loopIterations));
  }
}

engine::Routine GridAnimationLooper::loop(int iterations) {
  for (int i = 0; iterations < 0 || i < iterations; ++i) {
    if (auto* loader = animationLoader.get()) loader->PlayAnimation(false, {});
    co_await engine::waitSeconds(wait_);
  }
}
