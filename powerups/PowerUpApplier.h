#pragma once
// The hub through which power-up uses reach the match screen. The deck
// raises PowerUpUsed for each confirmed use (the player's after the use
// reply, the opponent's when it is reported; the flag is true for the
// opponent's) and LiveUserPowerUpModified for each power-up state of the
// player that arrives. Listeners are added and removed on the events; a
// raise without listeners does nothing.
//
// The events are process-wide and emptied when the engine that first used
// them ends, so each test starts without listeners.

#include "engine/events/Event.h"
#include "powerups/IUsedPowerUp.h"
#include "powerups/LiveUserPowerUp.h"

class PowerUpApplier {
 public:
  using UsedEvent = engine::Event<const UsedPowerUpPtr&, bool>;
  using ModifiedEvent = engine::Event<const LiveUserPowerUp&>;

  static UsedEvent& PowerUpUsed();
  static ModifiedEvent& LiveUserPowerUpModified();

  static void RaiseUsed(const UsedPowerUpPtr& usedPowerUp, bool isUsedByOpponent);
  static void RaiseModified(const LiveUserPowerUp& liveUserPowerUp);
};
