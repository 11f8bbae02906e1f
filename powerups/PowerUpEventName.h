#pragma once
// The words that name a power-up in analytics events: "Remove", "Time",
// "Life" or "Hide" for the key limiter, the extra submit time, the heal and
// the hidden word; with the rarity, "Life-RARE". An ability without a word
// throws std::out_of_range.

#include <string>

#include "network/content/PowerUpValue.h"
#include "powerups/PowerUpTypes.h"

std::string PowerUpEventName(PowerUpAbility ability);
std::string PowerUpEventName(const PowerUpValue& value);
