/*
 * Records every call, even one that leaves the playing state unchanged.
 */
#include "engine/ui/ParticleSystem.h"

namespace engine::ui {

void ParticleSystem::play() {
  history_.emplace_back("play");
  playing_ = true;
}

void ParticleSystem::stop() {
  history_.emplace_back("stop");
  playing_ = false;
}

}  // namespace engine::ui
