#pragma once
// A power-up card's editor definition, one per ability: what the deck card
// shows, how often it may be used in a match and whether only once per
// round; the use animation shows its icon and name.
#include "engine/ui/Sprite.h"
#include "powerups/PowerUpTypes.h"

#include <optional>
#include <string>

struct PowerUpDefinition {
  PowerUpAbility ability = PowerUpAbility::KEY_LIMITER;
  std::optional<engine::ui::Sprite> backgroundSprite;
  std::optional<engine::ui::Sprite> cardSprite;
  // The card picture once every use is spent.
  std::optional<engine::ui::Sprite> disabledSprite;
  std::optional<engine::ui::Sprite> iconSprite;
  std::string name;
  int maxUsages = 3;
  bool limitToOnePerRound = false;
};
