#pragma once
// A power-up card's editor definition: what the card and its use animation show.
#include "engine/ui/Sprite.h"
#include "powerups/PowerUpTypes.h"

#include <optional>
#include <string>

struct PowerUpDefinition {
  PowerUpAbility ability = PowerUpAbility::KEY_LIMITER;
  std::string name;
  std::optional<engine::ui::Sprite> iconSprite;
  // The strength the card's use asks for.
  PowerUpRarity rarity = PowerUpRarity::COMMON;
};
