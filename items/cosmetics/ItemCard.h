#pragma once
// One cosmetic on a cosmetics grid: the cosmetic drawn by an item view, a
// check mark when it is equipped, a red dot when it is new. An owned card is
// clickable and equips its cosmetic (ItemCardActions); one the player does
// not own is dimmed and does nothing.

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "items/ItemAppearance.h"
#include "items/cosmetics/ItemCardActions.h"
#include "network/content/ItemConstants.h"

#include <memory>

class CosmeticReward;
class NotificationBadge;
class ItemContentFiller;

class ItemCard : public engine::Behaviour {
 public:
  static constexpr float DimmedBorderAlpha = 0.7f;

  // Editor fields.
  engine::Ref<engine::ui::Button> selectButton;
  engine::Ref<ItemAppearance> cardItemAppearance;
  engine::Ref<engine::GameObject> selectedIndicator;
  engine::Ref<engine::ui::Image> border;
  engine::Ref<NotificationBadge> notificationBadge;
  ItemCardState state = ItemCardState::Selected;

  // A card template: the item view, the border, the check mark and the dot.
  static ItemCard& Create(engine::GameObject& parent, float side);

  // Fills the card. A card filled again keeps a single click action.
  void SetData(const CosmeticReward& cosmetic, ItemConstants::ItemLocation itemLocation, ItemContentFiller* filler,
               bool owned);
  void SelectCard();
  void DeSelectCard();
  bool Selected() const;
  static bool IsPartOfAvatarBody(ItemConstants::CosmeticType ItemType);

  const std::shared_ptr<CosmeticReward>& Cosmetic() const { return cosmetic_; }
  const ItemConstants::CosmeticItem& ItemData() const { return itemData_; }
  ItemConstants::ItemLocation Location() const { return location_; }

  // What a click does: the click sound unless the cosmetic is the equipped
  // one, then the action for the cosmetic.
  void OnClicked();

  void onCloned(const engine::CloneMap& map) override;

 private:
  std::shared_ptr<CosmeticReward> cosmetic_;
  ItemConstants::CosmeticItem itemData_;
  ItemConstants::ItemLocation location_ = ItemConstants::ItemLocation::Cosmetics;
  engine::Ref<ItemContentFiller> filler_;
  bool clickAttached_ = false;
};
