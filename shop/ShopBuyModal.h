#pragma once
// The purchase confirmation of the shop: shows the item a card was clicked
// for in one of four containers chosen by its reward type (chest, power-up,
// bundle, anything else), with its name and price line. Confirming starts
// the purchase through the shop page and closes the modal; the close
// control, the Back key and the page's hiding close it too.
//
// Opening pushes one Back action; closing removes that action only, and
// only while the modal still holds it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "network/content/ItemConstants.h"
#include "network/content/RewardType.h"
#include "shop/ShopItem.h"

namespace engine {
class GameObject;
class CloneMap;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class ChestInfoSetter;
class ItemAppearance;
struct ChestRarityCard;
struct PowerCard;

namespace Modules::Shop {

class ShopCurrency;

// The price line of every container: "رایگان" and no currency icon for a
// coin or key price of "0"; otherwise the currency's icon and the amount
// (for a store price, the store's price merged into it; none while it has
// not been priced).
void SetPriceLine(const Models::Price& price, ShopCurrency* currency, engine::ui::Text* priceHolder);

class ShopBuyBundleModalContainer : public engine::Behaviour {
 public:
  engine::Ref<ShopCurrency> priceCurrency;
  engine::Ref<engine::ui::Text> priceHolder;
  engine::Ref<engine::ui::Text> name;
  engine::Ref<ItemAppearance> selectedItem;

  void ShowModal(const Models::ShopItem& item);
  void onCloned(const engine::CloneMap& map) override;
};

}  // namespace Modules::Shop

namespace Modules::Modals::Scripts {

class ShopBuyChestModalContainer : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> chestRarityIcon;
  engine::Ref<Shop::ShopCurrency> priceCurrency;
  engine::Ref<engine::ui::Text> itemName;
  engine::Ref<engine::ui::Text> priceHolder;
  engine::Ref<ChestInfoSetter> chestInfoSetter;
  std::map<ChestRarity, engine::ui::Sprite> chestRarityIcons;
  bool initialized = false;
  const ChestRarityCard* cardData = nullptr;

  void ShowModal(const Shop::Models::ShopItem& item);
  void onCloned(const engine::CloneMap& map) override;
};

class ShopBuyNormalModalContainer : public engine::Behaviour {
 public:
  engine::Ref<Shop::ShopCurrency> priceCurrency;
  engine::Ref<engine::ui::Text> itemName;
  engine::Ref<engine::ui::Text> priceHolder;
  engine::Ref<engine::GameObject> itemCardVisuals;
  engine::Ref<engine::GameObject> bannerCardVisuals;
  engine::Ref<ItemAppearance> selectedItem;
  std::map<ItemConstants::CosmeticType, std::string> headerTexts;

  void ShowModal(const Shop::Models::ShopItem& item);
  void onCloned(const engine::CloneMap& map) override;
};

class ShopBuyPowerUpModalContainer : public engine::Behaviour {
 public:
  engine::Ref<Shop::ShopCurrency> priceCurrency;
  engine::Ref<engine::ui::Text> itemName;
  engine::Ref<engine::ui::Text> itemDescription;
  engine::Ref<engine::ui::Text> itemSubDescription;
  engine::Ref<engine::ui::Text> priceHolder;
  engine::Ref<engine::GameObject> itemCardVisuals;
  engine::Ref<ItemAppearance> selectedItem;
  const PowerCard* cardData = nullptr;

  void ShowModal(const Shop::Models::ShopItem& item);
  void onCloned(const engine::CloneMap& map) override;
};

class ShopBuyModal : public engine::Behaviour {
 public:
  engine::Ref<ShopBuyPowerUpModalContainer> containerPowerUp;
  engine::Ref<ShopBuyNormalModalContainer> containerNormal;
  engine::Ref<ShopBuyChestModalContainer> containerChest;
  engine::Ref<Shop::ShopBuyBundleModalContainer> containerBundle;
  std::optional<Shop::Models::ShopItem> currentItem;

  // Fills and shows the container of the item's reward type.
  void ShowModal(const Shop::Models::ShopItem& item);
  // The confirm button: buys the item shown through the shop page, then
  // closes.
  void BuyItem();
  // Closes: hides the four containers and removes the modal's Back action.
  void DisableContainer();
  void ClearModal() {}
  // A container is shown.
  bool IsOpen() const;

  void onDestroy() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void hideContainers();
  std::uint64_t backAction_ = 0;
};

}  // namespace Modules::Modals::Scripts
