#pragma once
// A per-ability in-match card as the layout makes it: the card background
// (one picture per rarity, a sold-out one), the ability's icon, the
// cooldown mask, the dimming overlay, the owned-count badge and the price
// with its currency's picture.
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "powerups/InGamePowerUp.h"

InGamePowerUp& BuildInGamePowerUpCard(engine::GameObject& parent, PowerUpAbility ability);
// The picture of an ability on its card.
engine::ui::Sprite PowerUpIconSprite(PowerUpAbility ability);
