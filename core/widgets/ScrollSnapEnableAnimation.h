#pragma once
// The entrance of a scroll-snapped section: after `delay` it slides to its
// place (local Y `offset`) with a slight overshoot, and its tournament part
// appears a little later.

#include "engine/core/Behaviour.h"

class ScrollSnapEnableAnimation : public engine::Behaviour {
 public:
  ScrollSnapEnableAnimation() = default;
  ScrollSnapEnableAnimation(const ScrollSnapEnableAnimation& other)
      : engine::Behaviour(other), tournamentSection(other.tournamentSection), delay(other.delay), offset(other.offset) {}

  engine::Ref<engine::GameObject> tournamentSection;
  float delay = 0;
  int offset = 0;

  void start() override;
  void onCloned(const engine::CloneMap& map) override { tournamentSection = map.resolve(tournamentSection); }
};
