#pragma once
// Replays a GridAnimationLoader every `interval` seconds, from one start to
// the next: `loopIterations` times, or forever with -1.
#include "engine/core/Behaviour.h"
#include "match/animation/GridAnimationLoader.h"

class GridAnimationLooper : public engine::Behaviour {
 public:
  engine::Ref<GridAnimationLoader> animationLoader;
  bool loopOnEnable = false;
  float interval = 1;
  // If set to -1, it will loop forever.
  int loopIterations = -1;

  void LoopAnimation();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override { animationLoader = map.resolve(animationLoader); }

 private:
  engine::Routine loop(int iterations);
  // Taken once when the component wakes; a later change of `interval` is not seen.
  float wait_ = 1;
};
