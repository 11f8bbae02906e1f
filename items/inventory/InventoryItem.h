#pragma once
// The chest card of the inventory's chests tab: the chest's picture, name,
// price or status, red dot and count, and the selection highlight. A tap
// selects it (ChestViewPanel::changeSelectedItem).

#include <map>
#include <string>
#include <vector>

#include "core/badges/BadgeNotificationLocation.h"
#include "engine/core/Behaviour.h"
#include "network/content/ItemConstants.h"
#include "shop/ShopItem.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace Modules::Shop {
class ShopCurrency;
}
class NotificationBadge;

class InventoryItem : public engine::Behaviour {
 public:
  static constexpr const char* ClickSound = "Sfx - Click";

  Modules::Shop::Models::ShopItem thisItem;
  engine::Ref<engine::ui::Image> appearance;
  engine::Ref<engine::ui::Text> name, itemStatus;
  engine::Ref<Modules::Shop::ShopCurrency> currency;
  engine::Ref<engine::ui::Image> topImage;
  engine::Ref<engine::GameObject> selectedImage;
  std::vector<engine::Ref<engine::GameObject>> statusSpace;
  engine::Ref<NotificationBadge> notifBadge;
  // Holds the count or discount text.
  engine::Ref<engine::GameObject> quantity;
  engine::Ref<engine::ui::Button> button;

  void SetData(const Modules::Shop::Models::ShopItem& item);
  // The count badge: shown for 2 and more, "99+" at most.
  void SetQuantity(int count);
  void SelectCardWithoutSound();
  void CardSelected();
  void DeselectCard();

  // The red dot's place for an item's reward: Chests, Cosmetics, or Unknown
  // (coins, keys, power-ups, and the physical and bundle rewards no red dot
  // tracks).
  static BadgeNotificationLocation BadgeLocation(RewardType type);
  // The status text of a price: a store price's amount, "رایگان" for "0",
  // else the price as is; empty for a store price never merged with the
  // store's (its text holds no amount).
  static std::string PriceText(const Modules::Shop::Models::Price& price);

 protected:
  void awake() override;

 private:
  std::string NameOf(const IReward& reward) const;
  engine::ui::Text* QuantityText() const;
};
