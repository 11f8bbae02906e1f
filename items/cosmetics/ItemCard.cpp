/*
 * Turns one cosmetic into a card, and a click on it into an action. Create builds a template that
 * refers to its parts by pointer, cloning remaps those references, and SetData then fills the card
 * as often as a recycling grid needs. A click goes through OnClicked to ItemCardActions with the
 * values SetData stored. For owned cards the check mark is left to the grid, which sets it after
 * SetData.
 */
#include "items/cosmetics/ItemCard.h"

#include "core/audio/PlaySound.h"
#include "core/badges/NotificationBadge.h"
#include "engine/ui/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "items/cosmetics/ItemContentFiller.h"
#include "network/content/Rewards.h"

namespace ui = engine::ui;
using CosmeticType = ItemConstants::CosmeticType;

void ItemCard::SetData(const CosmeticReward& cosmetic, ItemConstants::ItemLocation itemLocation,
                       ItemContentFiller* filler, bool owned) {
  // Stored before the ownership branch, so a dimmed card also reports its cosmetic: the grid reads
  // Cosmetic() at the next bind to drop the card's old map entry.
  cosmetic_ = std::make_shared<CosmeticReward>(cosmetic.GetValue());
  filler_ = filler;
  location_ = itemLocation;
  itemData_ = cosmetic.GetValue();
  if (itemData_.Type != CosmeticType::KeyCap && cardItemAppearance) cardItemAppearance->SetData(itemData_);
  if (!owned) {
    if (selectButton) selectButton->setInteractable(false);
    if (cardItemAppearance) cardItemAppearance->ApplyTransparency();
    if (border) border->setAlpha(DimmedBorderAlpha);
    // A recycled card may have shown a worn or new cosmetic before.
    DeSelectCard();
    if (notificationBadge && notificationBadge->badgeVisual) notificationBadge->badgeVisual->gameObject().setActive(false);
    return;
  }
  // A recycled card may have been dimmed before.
  if (selectButton) selectButton->setInteractable(true);
  if (cardItemAppearance) cardItemAppearance->ClearTransparency();
  if (border) border->setAlpha(1);
  // The handler reads the card's fields at click time, so one attachment serves later refills.
  // Attaching at each fill would run the action once per earlier fill on a single click.
  if (selectButton && !clickAttached_) {
    clickAttached_ = true;
    engine::Ref<ItemCard> self(this);
    selectButton->onClick += [self] {
      if (self) self->OnClicked();
    };
  }
  if (notificationBadge) notificationBadge->InitializeItemNotificationBadge(itemData_);
}

void ItemCard::OnClicked() {
  if (!Selected()) Managers::playSound("Sfx - Click");
  ItemCardActions::Instance().SelectAction(itemData_, state, location_);
}

void ItemCard::SelectCard() {
  if (selectedIndicator) selectedIndicator->setActive(true);
}

void ItemCard::DeSelectCard() {
  if (selectedIndicator) selectedIndicator->setActive(false);
}

// The indicator's active flag is the only record of selection, so a card without an indicator is
// never selected and its clicks always play the sound.
bool ItemCard::Selected() const { return selectedIndicator && selectedIndicator->activeSelf(); }

bool ItemCard::IsPartOfAvatarBody(CosmeticType ItemType) {
  switch (ItemType) {
    case CosmeticType::Eye:
    case CosmeticType::Body:
    case CosmeticType::Cloth:
    case CosmeticType::Mouth:
    case CosmeticType::SpotLight:
    case CosmeticType::Banner:
      return true;
    default:
      return false;
  }
}

// The template's references point at the template's own parts; without resolving them a clone
// would draw and dim the template. The click flag is reset so that the clone attaches a handler
// holding its own card.
void ItemCard::onCloned(const engine::CloneMap& map) {
  selectButton = map.resolve(selectButton);
  cardItemAppearance = map.resolve(cardItemAppearance);
  selectedIndicator = map.resolve(selectedIndicator);
  border = map.resolve(border);
  notificationBadge = map.resolve(notificationBadge);
  clickAttached_ = false;
}

ItemCard& ItemCard::Create(engine::GameObject& parent, float side) {
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  ui::Button& button = ui::createButton(parent, "ItemCard");
  button.transform().setSize({side, side});
  engine::GameObject& root = button.gameObject();
  if (ui::Graphic* face = button.targetGraphic()) face->setColor(engine::Color::clear());
  auto& card = root.addComponent<ItemCard>();
  card.selectButton = &button;
  card.cardItemAppearance = &ItemAppearance::Create(root, {0, 0}, side);
  card.cardItemAppearance->NeedDescription = false;

  engine::GameObject& frame = engine::GameObject::create("Border", &root);
  frame.transform().setSize({side, side});
  card.border = &frame.addComponent<ui::Image>();
  card.border->setSprite(ui::Sprite{"ItemCardBorder", "Items", {}, {}, {}});
  card.border->setRaycastTarget(false);

  // The check and the dot sit on opposite sides: with side 200 the check is 60 wide at (64, 64)
  // and the dot 32 wide at (-72, 72). Their raycast targets are off so that clicks reach the
  // button.
  engine::GameObject& check = engine::GameObject::create("Selected", &root);
  check.transform().setAnchoredPosition({side * 0.32f, side * 0.32f});
  check.transform().setSize({side * 0.3f, side * 0.3f});
  check.addComponent<ui::Image>().setSprite(ui::Sprite{"ItemSelectedCheck", "Items", {}, {}, {}});
  check.getComponent<ui::Image>()->setRaycastTarget(false);
  check.setActive(false);
  card.selectedIndicator = &check;

  auto& dot = ui::createImage(root, "Badge");
  dot.setSprite(ui::Sprite{"BadgeDot", "Items", {}, {}, {}});
  dot.setColor({1.0f, 0.45f, 0.42f, 1});
  dot.setRaycastTarget(false);
  dot.transform().setAnchoredPosition({-side * 0.36f, side * 0.36f});
  dot.transform().setSize({side * 0.16f, side * 0.16f});
  // Shown only while the cosmetic is new to the player.
  dot.gameObject().setActive(false);
  auto& badge = root.addComponent<NotificationBadge>();
  badge.badgeVisual = &dot.transform();
  badge.itemButton = &button;
  card.notificationBadge = &badge;
  return card;
}
