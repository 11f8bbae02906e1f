/*
 * Draws one shop or inventory item as a card and reports presses on it. SetData stores the item
 * and fills in name, art, discount, badge, ownership and price; SetQuantity then sets the count on
 * the same holder the discount uses. The card does not decide the selection: a press raises
 * ChestViewPanel's static event, and the panel answers by calling CardSelected and DeselectCard,
 * which only switch the highlight.
 */
#include "items/inventory/InventoryItem.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/badges/NotificationBadge.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/InventoryLook.h"
#include "items/inventory/ChestViewPanel.h"
#include "json/Text.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/IReward.h"
#include "network/content/Rewards.h"
#include "shop/ShopCurrency.h"

using Modules::Shop::Enums::CurrencyType;
using ServerAndData::UserData;

void InventoryItem::awake() {
  if (!button) return;
  // The click handler is stored in the button, so it holds a Ref and does nothing if the card has
  // gone.
  engine::Ref<InventoryItem> self(this);
  button->onClick += [self] {
    if (!self) return;
    if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound(ClickSound);
    ChestViewPanel::changeSelectedItem(self.get());
  };
}

BadgeNotificationLocation InventoryItem::BadgeLocation(RewardType type) {
  switch (type) {
    case RewardType::CHEST: return BadgeNotificationLocation::Chests;
    case RewardType::COSMETIC: return BadgeNotificationLocation::Cosmetics;
    default: return BadgeNotificationLocation::Unknown;
  }
}

std::string InventoryItem::PriceText(const Modules::Shop::Models::Price& price) {
  if (price.Currency == CurrencyType::SKU) {
    // Keeps the part before the first underscore, or the whole value if there is none, and strips
    // the dots: "49.000_x" becomes "49.000", then "49000". Text that is still not an integer gives
    // an empty price.
    std::string amount = price.Value.substr(0, price.Value.find('_'));
    std::erase(amount, '.');
    if (const auto parsed = json::parseInteger<long long>(amount)) return std::to_string(*parsed);
    return {};
  }
  // Only the exact text "0" is shown as free; other values are shown as received.
  if (price.Value == "0") return "رایگان";
  return price.Value;
}

std::string InventoryItem::NameOf(const IReward& reward) const {
  const auto number = InventoryLook::RewardNumber(reward);
  switch (reward.RewardType()) {
    // The amount goes in front of the word, so 50 coins read as 50 followed by the coin word. A
    // reward without a number gets an empty name.
    case RewardType::COIN: return number ? std::to_string(*number) + " سکه" : std::string();
    case RewardType::KEY: return number ? std::to_string(*number) + " کلید" : std::string();
    case RewardType::CHEST: return number ? InventoryLook::ChestName(static_cast<ChestRarity>(*number)) : std::string();
    case RewardType::COSMETIC:
      if (const auto* item = std::get_if<ItemConstants::CosmeticItem>(&reward.Value())) {
        return InventoryLook::PartName(item->Type).value_or("");
      }
      return {};
    case RewardType::POWERUP:
      if (const auto* power = std::get_if<PowerUpValue>(&reward.Value())) return InventoryLook::PowerUpName(*power);
      return {};
    default: return {};
  }
}

engine::ui::Text* InventoryItem::QuantityText() const {
  // Null when there is no holder or no text under it, so callers test the result before writing.
  return quantity ? quantity->getComponentInChildren<engine::ui::Text>(true) : nullptr;
}

void InventoryItem::SetData(const Modules::Shop::Models::ShopItem& item) {
  // Stored even for an item without a reward, since ChestViewPanel reads thisItem and checks the
  // reward itself.
  thisItem = item;
  if (!item.Reward) {
    engine::Log::warning("Inventory item {} has no reward; the card shows nothing", item.Id);
    return;
  }
  const IReward& reward = *item.Reward;
  if (name) name->setText(NameOf(reward));
  if (appearance) {
    const std::string art = InventoryLook::RewardSpriteName(reward);
    if (art.empty()) {
      engine::Log::warning("Inventory item {}: a {} reward is not drawn", item.Id,
                           json::enumName(reward.RewardType()).value_or("?"));
    } else {
      appearance->setSprite(InventoryLook::Sprite(art));
    }
  }
  // A discount of 20 is written as 20% in larger type. A later SetQuantity call replaces this text
  // and decides anew whether the holder is visible.
  if (item.Discount > 0 && quantity) {
    quantity->setActive(true);
    if (auto* text = QuantityText()) text->setText("<size=130%>" + std::to_string(item.Discount) + "% <size=100%>تخفیف");
  }
  if (notifBadge) notifBadge->InitializeItemNotificationBadge(item, BadgeLocation(reward.RewardType()));

  bool owned = false;
  // Ownership needs the wallet: until it is loaded no cosmetic is treated as owned. Matching is by
  // Index alone.
  if (const auto* cosmetic = std::get_if<ItemConstants::CosmeticItem>(&reward.Value());
      cosmetic && reward.RewardType() == RewardType::COSMETIC && UserData::UserShop) {
    for (const auto& mine : UserData::UserShop->ownedCosmetics) {
      if (mine && mine->GetValue().Index == cosmetic->Index) owned = true;
    }
  }
  if (owned) {
    if (currency) currency->gameObject().setActive(false);
    for (auto& space : statusSpace) {
      if (space) space->setActive(false);
    }
    if (itemStatus) itemStatus->setText("خریداری شده");
    if (button) button->setInteractable(false);
    // Returning here keeps the price below from overwriting the purchased label.
    return;
  }
  if (item.Price) {
    if (currency) currency->SetCurrencySprite(item.Price->Currency);
    if (itemStatus) itemStatus->setText(PriceText(*item.Price));
  }
}

void InventoryItem::SetQuantity(int count) {
  // A single item hides its counter and clears the text; larger counts are capped at 99 before the
  // plus sign, so 120 reads 99+.
  if (quantity) quantity->setActive(count > 1);
  if (auto* text = QuantityText()) text->setText(count < 2 ? std::string() : std::to_string(std::min(count, 99)) + "+");
}

// Raises the same event as a click but skips the sound, for the selection ChestViewPanel makes
// itself after filling the list.
void InventoryItem::SelectCardWithoutSound() { ChestViewPanel::changeSelectedItem(this); }

// Must not raise the selection event: changeSelectedCard calls this while handling that event and
// would be entered again.
void InventoryItem::CardSelected() {
  if (selectedImage) selectedImage->setActive(true);
}

void InventoryItem::DeselectCard() {
  if (selectedImage) selectedImage->setActive(false);
}
