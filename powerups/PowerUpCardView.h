#pragma once
// One card of the in-match power-up deck.
#include "engine/core/Behaviour.h"
#include "powerups/PowerUpDefinition.h"

class PowerUpCardView : public engine::Behaviour {
 public:
  PowerUpDefinition config;
};
