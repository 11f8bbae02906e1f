#pragma once
// The six-part avatar of a player card, dressed in the player's worn
// cosmetics, and the spotlight that blinks on the player's turn.
//
// The parts are layered back to front on one square canvas: spotlight,
// banner, body, cloth (worn on the head), eyes, mouth. Every part's artwork
// is drawn on the same canvas, so the parts stack exactly at any size.

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "network/content/ItemConstants.h"

#include <vector>

class CosmeticBuilder : public engine::Behaviour {
 public:
  // A square avatar of side `side` centred at `at` in `parent`, its parts
  // layered as above and dressed in DefaultCosmetics(); the spotlight hidden.
  static CosmeticBuilder& Create(engine::GameObject& parent, engine::Vec2 at, float side);

  // One item of each avatar type, each the first card of its type (Index
  // 0): what an avatar shows before (or without) a player's cosmetics.
  static std::vector<ItemConstants::CosmeticItem> DefaultCosmetics();

  // Parts of the avatar; the spotlight and the banner may be missing.
  engine::Ref<engine::ui::Image> spotlight, body, head, eye, mouth, banner;

  // Draws the avatar: one item of each avatar type (SpotLight, Body, Eye,
  // Mouth, Cloth on the head, Banner). A list of other than six items leaves
  // the avatar as it is. The banner is drawn only when `forceBanner` or when
  // it is visible. Never shows or hides a part.
  void Build(const std::vector<ItemConstants::CosmeticItem>& cosmetics, bool forceBanner);

  // Shows the spotlight and blinks it (1.4 s).
  void ActivateSpotlightTurn();
  void ActivateSpotlight();
  void DeactivateSpotlight();

  // The picture of an item: its catalogue card's, or, when the catalogue has
  // none, the part named after the type and index ("Body_3"), or the type's
  // first part ("Body_0") when no such part is drawn.
  static engine::ui::Sprite SpriteOf(const ItemConstants::CosmeticItem& item);

  void onCloned(const engine::CloneMap& map) override;
};
