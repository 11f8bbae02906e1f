/*
 * Keeps the two power-up events in one function-local state that the accessors and raise functions
 * all go through, so listeners and raisers meet on the same objects.
 */
#include "powerups/PowerUpApplier.h"

#include "core/EngineStatics.h"

namespace {

struct Events {
  PowerUpApplier::UsedEvent used;
  PowerUpApplier::ModifiedEvent modified;
  bool bound = false;
};

// Cleanup is registered once per engine: bound stops a second registration, and its reset at
// engine end lets the next engine register again. Before an engine exists the events already work,
// and a later call binds them.
Events& events() {
  static Events state;
  if (!state.bound && engine::Engine::exists()) {
    state.bound = true;
    core::EngineStatics::onEngineEnd([] {
      state.used.clear();
      state.modified.clear();
      state.bound = false;
    });
  }
  return state;
}

}  // namespace

PowerUpApplier::UsedEvent& PowerUpApplier::PowerUpUsed() { return events().used; }
PowerUpApplier::ModifiedEvent& PowerUpApplier::LiveUserPowerUpModified() { return events().modified; }

void PowerUpApplier::RaiseUsed(const UsedPowerUpPtr& usedPowerUp, bool isUsedByOpponent) {
  events().used(usedPowerUp, isUsedByOpponent);
}

void PowerUpApplier::RaiseModified(const LiveUserPowerUp& liveUserPowerUp) { events().modified(liveUserPowerUp); }
