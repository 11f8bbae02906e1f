#pragma once
// The catalogue card of one power-up at one strength: what the inventory,
// the shop, the reward views and the in-match card draw for it. One card per
// (ability, rarity); the card catalogue keys it by the two.

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteNameConverter.h"
#include "json/Record.h"
#include "powerups/PowerUpTypes.h"

#include <string>

struct PowerCard {
  std::string Name;
  PowerUpAbility Ability = PowerUpAbility::KEY_LIMITER;
  PowerUpRarity Rarity = PowerUpRarity::COMMON;
  engine::ui::Sprite BackgroundSprite;
  engine::ui::Sprite VisualSprite;
  engine::ui::Sprite InGameVisualSprite;
  engine::ui::Sprite InGameCardSprite;
  std::string Description;
  // The power-up that has to be used before this one; empty when none.
  std::string ConditionItemName;

  static constexpr auto jsonMembers = json::members(
      json::member("Name", &PowerCard::Name), json::member("Ability", &PowerCard::Ability),
      json::member("Rarity", &PowerCard::Rarity),
      json::member("BackgroundSprite", &PowerCard::BackgroundSprite, json::convertWith<engine::ui::SpriteNameConverter>),
      json::member("VisualSprite", &PowerCard::VisualSprite, json::convertWith<engine::ui::SpriteNameConverter>),
      json::member("InGameVisualSprite", &PowerCard::InGameVisualSprite, json::convertWith<engine::ui::SpriteNameConverter>),
      json::member("InGameCardSprite", &PowerCard::InGameCardSprite, json::convertWith<engine::ui::SpriteNameConverter>),
      json::member("Description", &PowerCard::Description),
      json::member("ConditionItemName", &PowerCard::ConditionItemName));
};
