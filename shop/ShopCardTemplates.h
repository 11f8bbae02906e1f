#pragma once
// The shop's card templates and an empty section to hold them, as a scene
// editor would hold them: each function makes one object under `parent`
// and returns its component. Cards are sized by the section's grid
// (CardSize), three to a row from the right.
//
//   ShopContentFiller& coins = ShopCards::AddSection(content, "CoinSection", "سکه");
//   coins.itemTemplate = &ShopCards::MakeItemCard;

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class RotatingCosmetics;
class ShopContentFiller;
class ShopItemCard;
class ShopPowerUp;
class ShopPowerUpsContentFiller;
namespace Modules::Shop {
class ShopCurrency;
}

namespace ShopCards {

inline constexpr engine::Vec2 CardSize{310, 400};
inline constexpr int CardsPerRow = 3;
inline constexpr float SectionWidth = 1000;

// The currency icon of a price, `side` square, with the coin, key and
// Toman pictures.
Modules::Shop::ShopCurrency& CurrencyIcon(engine::GameObject& parent, engine::Vec2 centre, float side);
// An item card: the drawing, its name, the discount badge and the price line.
ShopItemCard& MakeItemCard(engine::GameObject& holder);
// A free reward's card: an item card with the rewarded-ad footer.
ShopItemCard& MakeFreeRewardCard(engine::GameObject& holder);
// A bundle's card: an item card with the sale's countdown above its price
// and the bundle's information button.
ShopItemCard& MakeBundleCard(engine::GameObject& holder);
// A power-up card: the picture, the name, the owned count and the price.
ShopPowerUp& MakePowerUpCard(engine::GameObject& holder);

// A section: its title, the reset countdown beside it and the grid of
// cards, growing with its rows; the section's height follows.
ShopContentFiller& AddSection(engine::GameObject& parent, const char* name, const char* title);
ShopPowerUpsContentFiller& AddPowerUpSection(engine::GameObject& parent, const char* name, const char* title);
// Makes a section's cards rotate: its first three, or after a rewarded ad
// (the "ShopRotatingCosmetics" button in the section's title row) the three
// after them until the section's next reset.
RotatingCosmetics& AddRotatingCosmetics(ShopContentFiller& section);

}  // namespace ShopCards
