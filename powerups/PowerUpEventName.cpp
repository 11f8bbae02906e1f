/*
 * Maps an ability to its word through a switch and builds the longer form on top of it, so an
 * unknown ability throws from both.
 */
#include "powerups/PowerUpEventName.h"

#include <stdexcept>

#include <fmt/format.h>

std::string PowerUpEventName(PowerUpAbility ability) {
  switch (ability) {
    case PowerUpAbility::KEY_LIMITER: return "Remove";
    case PowerUpAbility::SUBMIT_TIME_INCREASE: return "Time";
    case PowerUpAbility::HEAL: return "Life";
    case PowerUpAbility::HIDE_WORD: return "Hide";
  }
  throw std::out_of_range(fmt::format("No analytics name for the power-up ability {}", static_cast<int>(ability)));
}

std::string PowerUpEventName(const PowerUpValue& value) {
  // A rarity without an enum name leaves a trailing dash, as in "Life-".
  return PowerUpEventName(value.Ability) + "-" + std::string(json::enumName(value.Rarity).value_or(""));
}
