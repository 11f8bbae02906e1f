#pragma once
// One card of a shop section: the item's drawing, its name, a discount
// badge and one status line, which is the first that applies of
//   a bundle no longer on sale or wholly owned: "خریداری شده";
//   a cosmetic already owned: "خریداری شده";
//   a free reward taken and not yet renewed: the countdown to its reset;
//   else the price (a red amount when the wallet is short, "رایگان" for a
//   free item, the rewarded-ad footer for an item paid by an ad).
// A tap opens the shop page's buy modal. A countdown that ends reloads the
// card's category, which makes the card anew.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "network/content/ItemConstants.h"
#include "shop/PriceLabel.h"
#include "shop/ShopItem.h"

class ItemAppearance;
class RewardedAdHandler;
class Timer;
namespace Modules::Shop {
class ShopBundleInfoTrigger;
class ShopCurrency;
}  // namespace Modules::Shop

class ShopItemCard : public engine::Behaviour {
 public:
  using ShopItem = Modules::Shop::Models::ShopItem;

  static constexpr const char* ClickSound = "Sfx - Click";
  static constexpr const char* PurchasedText = "خریداری شده";
  static constexpr const char* FreeText = Modules::Shop::Models::FreePriceText;
  // The seconds a countdown runs past its date before the reload, so the
  // server has renewed the item by then.
  static constexpr int ReloadDelaySeconds = 2;

  // The item shown.
  ShopItem thisItem;
  // Layout.
  engine::Ref<ItemAppearance> appearance;
  engine::Ref<engine::ui::Text> name, itemStatus;
  engine::Ref<Modules::Shop::ShopCurrency> currency;
  // Hidden on a purchased card.
  std::vector<engine::Ref<engine::GameObject>> statusSpace;
  engine::Ref<Timer> timer;
  // The discount badge; its text is its child.
  engine::Ref<engine::GameObject> promotion;
  engine::Ref<engine::GameObject> bottomPart;
  // Optional: the rewarded-ad footer of a free reward, with its handler.
  engine::Ref<engine::GameObject> adFooter;
  engine::Ref<RewardedAdHandler> adHandler;
  // Optional: the bundle's information button.
  engine::Ref<Modules::Shop::ShopBundleInfoTrigger> bundleInfoTrigger;
  // The avatar part names, filled each time the card is shown.
  std::map<ItemConstants::CosmeticType, std::string> headerTexts;
  // The card's own button, taken each time the card is shown.
  engine::Ref<engine::ui::Button> button;

  // What an ended countdown of a card or section does: by default the shop
  // page empties the category's section and asks for it again.
  static std::function<void(Modules::Shop::Enums::ShopItemCategory)> ReloadCategory;

  virtual void SetData(const ShopItem& item);
  virtual void Initialize();
  virtual void SetupStatus();
  virtual void OnButtonClick();
  const ShopItem& GetCardItem() const { return thisItem; }

  // The discount badge's text: the number larger, then the word.
  static std::string DiscountText(int discount);
  // Whether the wallet holds a cosmetic with this index.
  static bool OwnsCosmetic(int index);

  void onCloned(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;

 private:
  void SetHeader();
  bool SetupBundleStatus();
  bool SetupCosmeticStatus();
  bool SetupFreeRewardStatus();
  void ShowPrice();
  void ShowPurchased(engine::ui::TextAlignment alignment);
  void StartCountdown();
  void ResetStatus();
  void SetClickable(bool clickable);

  bool countdownHooked_ = false;
};

// A card of the power-up items in the item sections (the template of the
// power-up shelf's own cards is ShopPowerUp).
class ShopPowerUpItemCard : public ShopItemCard {
 public:
  void SetData(const ShopItem& item) override { ShopItemCard::SetData(item); }
  void Initialize() override { ShopItemCard::Initialize(); }
  void SetupStatus() override { ShopItemCard::SetupStatus(); }
  void OnButtonClick() override { ShopItemCard::OnButtonClick(); }
};
