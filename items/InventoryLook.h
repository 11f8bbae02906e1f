#pragma once
// What the inventory and the reveal show for a reward until the card
// catalogue draws it: the artwork's sprite and the Persian name of each
// chest kind, avatar part and power-up.

#include <optional>
#include <string>

#include "engine/ui/Sprite.h"
#include "network/content/ItemConstants.h"
#include "network/content/PowerUpValue.h"
#include "network/content/RewardType.h"
#include "powerups/PowerUpTypes.h"

class IReward;
namespace engine {
class GameObject;
}

namespace InventoryLook {

// A sprite whose artwork is the file of the same name.
engine::ui::Sprite Sprite(std::string name);
// The chest card's localised name; a built-in name when the catalogue has
// none for the rarity.
std::string ChestName(ChestRarity rarity);
// The avatar part's name; none for KeyCap, which has no entry.
std::optional<std::string> PartName(ItemConstants::CosmeticType type);
// The power-up card's name; a built-in name by ability when the catalogue
// has no card for it.
std::string PowerUpName(const PowerUpValue& powerUp);
// The artwork of a reward's card ("" for PHYSICAL, BUNDLE and unknown kinds).
std::string RewardSpriteName(const IReward& reward);
// The number a coin, key or chest reward holds (the chest's rarity number);
// none for any other value.
std::optional<long long> RewardNumber(const IReward& reward);

// Destroys every child of `parent` at once (not at the end of the frame),
// so that a list rebuilt now sees only its new children.
void DestroyChildrenNow(engine::GameObject& parent);

}  // namespace InventoryLook
