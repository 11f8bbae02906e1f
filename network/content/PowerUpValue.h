#pragma once
// The value of a power-up reward: which power-up and how strong.

#include <cstddef>
#include <functional>
#include <string>

#include "json/Record.h"
#include "powerups/PowerUpTypes.h"

struct PowerUpValue {
  PowerUpAbility Ability = PowerUpAbility::KEY_LIMITER;
  PowerUpRarity Rarity = PowerUpRarity::COMMON;

  PowerUpValue() = default;
  PowerUpValue(PowerUpAbility ability, PowerUpRarity rarity) : Ability(ability), Rarity(rarity) {}

  // "PowerUpValue { Ability = KEY_LIMITER, Rarity = COMMON }".
  std::string ToString() const;

  friend bool operator==(const PowerUpValue&, const PowerUpValue&) = default;

  static constexpr auto jsonMembers =
      json::members(json::member("Ability", &PowerUpValue::Ability), json::member("Rarity", &PowerUpValue::Rarity));
};

template <>
struct std::hash<PowerUpValue> {
  std::size_t operator()(const PowerUpValue& value) const noexcept;
};
