/*
 * Turns a clicked shop item into a filled confirmation and, on confirming, into a purchase call on
 * the shop page. ShopBuyModal keeps a copy of the item, hides the containers, then activates one
 * by reward type and has it fill itself; the containers share SetPriceLine and take names from
 * AtlasManager or the localization. backAction_ is the modal's claim on the Back key, with zero
 * meaning none is held, and opening, closing, the key itself and destruction all update it. Layout
 * parts may be absent and are checked before use.
 */
#include "shop/ShopBuyModal.h"

#include <variant>

#include "core/backbutton/BackButtonHandler.h"
#include "core/localization/LocalizationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/AtlasManager.h"
#include "items/ItemAppearance.h"
#include "items/inventory/InventoryDetailHandler.h"
#include "network/content/Rewards.h"
#include "powerups/PowerCard.h"
#include "shop/PriceForms.h"
#include "shop/PriceLabel.h"
#include "shop/ShopCurrency.h"
#include "shop/ShopPanel.h"

using CosmeticType = ItemConstants::CosmeticType;
using Modules::Shop::Models::ShopItem;

namespace {

void setText(engine::ui::Text* text, const std::string& value) {
  if (text) text->setText(value);
}

void setShown(engine::GameObject* object, bool shown) {
  if (object) object->setActive(shown);
}

// The Persian names of the cosmetic parts; KeyCap has none.
const std::map<CosmeticType, std::string>& CosmeticHeaderTexts() {
  static const std::map<CosmeticType, std::string> texts = {
      {CosmeticType::Body, "بدن"},      {CosmeticType::Cloth, "لباس"}, {CosmeticType::Eye, "چشم"},
      {CosmeticType::Mouth, "دهان"},    {CosmeticType::SpotLight, "نور"}, {CosmeticType::Banner, "بنر"},
  };
  return texts;
}

}  // namespace

namespace Modules::Shop {

void SetPriceLine(const Models::Price& price, ShopCurrency* currency, engine::ui::Text* priceHolder) {
  // The match is on the exact text, so a coin price of "0" is free and "00" is not. A SKU price is
  // left out because its Value goes through MergedStorePrice below.
  const bool free = price.Currency != Enums::CurrencyType::SKU && price.Value == "0";
  if (currency) {
    currency->gameObject().setActive(!free);
    if (!free) currency->SetCurrencySprite(price.Currency);
  }
  if (!priceHolder) return;
  priceHolder->setPersianDigits(true);
  if (price.Currency == Enums::CurrencyType::SKU) {
    std::optional<long long> amount = MergedStorePrice(price.Value);
    // An amount of 25000 is written as those digits; while none is known the text is emptied, so
    // an earlier item's amount does not stay.
    priceHolder->setText(amount ? std::to_string(*amount) : std::string());
    return;
  }
  priceHolder->setText(Models::PriceLabel(price).value_or(std::string()));
}

void ShopBuyBundleModalContainer::ShowModal(const ShopItem& item) {
  if (selectedItem) selectedItem->SetData(item);
  std::string title;
  if (item.Reward) {
    if (const auto* bundle = std::get_if<BundleValue>(&item.Reward->Value())) {
      const auto* texts = Notification::LocalizationController::Instance();
      // A BannerId of "7" looks up "Bundle_7"; without a localization controller the key itself
      // becomes the title.
      const std::string key = "Bundle_" + bundle->BannerId;
      title = texts ? texts->GetString(key) : key;
    }
  }
  // Written even when the reward is missing or is no bundle; the title is then empty and wipes the
  // previous name.
  setText(name.get(), title);
  if (item.Price) SetPriceLine(*item.Price, priceCurrency.get(), priceHolder.get());
}

void ShopBuyBundleModalContainer::onCloned(const engine::CloneMap& map) {
  priceCurrency = map.resolve(priceCurrency);
  priceHolder = map.resolve(priceHolder);
  name = map.resolve(name);
  selectedItem = map.resolve(selectedItem);
}

}  // namespace Modules::Shop

namespace Modules::Modals::Scripts {

using Shop::SetPriceLine;

void ShopBuyChestModalContainer::ShowModal(const ShopItem& item) {
  std::optional<ChestRarity> rarity = item.Reward ? ItemAppearance::ChestRarityOf(item.Reward->Value()) : std::nullopt;
  if (!rarity) engine::Log::warning("The chest item '{}' names no chest rarity", item.Id);
  if (rarity && chestRarityIcon) {
    auto icon = chestRarityIcons.find(*rarity);
    if (icon != chestRarityIcons.end()) chestRarityIcon->setSprite(icon->second);
  }
  // cardData is a plain pointer the container does not own. It is replaced at each showing, by
  // null too, so the name does not come from an earlier item.
  cardData = rarity ? AtlasManager::GetChestRewardCardOrDefault(*rarity) : nullptr;
  if (item.Price) SetPriceLine(*item.Price, priceCurrency.get(), priceHolder.get());
  setText(itemName.get(), cardData ? cardData->Name() : std::string());
  if (chestInfoSetter) {
    // InitializeInfos runs at the first showing, ahead of SetData; later showings only pass the
    // new item.
    if (!initialized) {
      const auto& info = Shop::ShopPanel::ChestInformation;
      chestInfoSetter->InitializeInfos(info ? &*info : nullptr);
      initialized = true;
    }
    chestInfoSetter->SetData(item);
  }
}

void ShopBuyChestModalContainer::onCloned(const engine::CloneMap& map) {
  chestRarityIcon = map.resolve(chestRarityIcon);
  priceCurrency = map.resolve(priceCurrency);
  itemName = map.resolve(itemName);
  priceHolder = map.resolve(priceHolder);
  chestInfoSetter = map.resolve(chestInfoSetter);
}

namespace {

// The name the normal container shows for the item's reward.
std::string NormalItemName(const ShopItem& item, const std::map<CosmeticType, std::string>& headerTexts) {
  if (!item.Reward) return {};
  const RewardValue& value = item.Reward->Value();
  switch (item.Reward->RewardType()) {
    case RewardType::COIN:
      // Coin and key packs are found by the shop item's Id, not by the amount in the reward.
      if (const auto* card = AtlasManager::GetCoinPackCardOrDefault(std::string_view(item.Id))) return card->Name;
      return {};
    case RewardType::KEY:
      if (const auto* card = AtlasManager::GetKeyPackCardOrDefault(std::string_view(item.Id))) return card->Name;
      return {};
    case RewardType::CHEST: {
      std::optional<ChestRarity> rarity = ItemAppearance::ChestRarityOf(value);
      const auto* card = rarity ? AtlasManager::GetChestRewardCardOrDefault(*rarity) : nullptr;
      return card ? card->Name() : std::string();
    }
    case RewardType::COSMETIC: {
      const auto* cosmetic = std::get_if<ItemConstants::CosmeticItem>(&value);
      const auto* card = cosmetic ? AtlasManager::GetSpecificCosmeticCardOrDefault(*cosmetic) : nullptr;
      if (!card) return {};
      // Cosmetics are named by their part, not by the single item; a part missing from the map,
      // such as KeyCap, gives an empty name.
      auto header = headerTexts.find(card->Type);
      return header != headerTexts.end() ? header->second : std::string();
    }
    case RewardType::POWERUP: {
      // The lookup takes the whole reward object rather than its value, hence the cast; a reward
      // of another class gives null and so an empty name.
      const auto* reward = dynamic_cast<const PowerUpReward*>(item.Reward.get());
      const auto* card = reward ? AtlasManager::GetPowerUpCardOrDefault(*reward) : nullptr;
      return card ? card->Name : std::string();
    }
    default:
      return {};
  }
}

bool IsBanner(const ShopItem& item) {
  if (!item.Reward || item.Reward->RewardType() != RewardType::COSMETIC) return false;
  const auto* cosmetic = std::get_if<ItemConstants::CosmeticItem>(&item.Reward->Value());
  return cosmetic && cosmetic->Type == CosmeticType::Banner;
}

}  // namespace

void ShopBuyNormalModalContainer::ShowModal(const ShopItem& item) {
  headerTexts = CosmeticHeaderTexts();
  if (selectedItem) selectedItem->SetData(item);
  const bool banner = IsBanner(item);
  // An item without a reward counts as no banner and gets itemCardVisuals.
  setShown(bannerCardVisuals.get(), banner);
  setShown(itemCardVisuals.get(), !banner);
  if (item.Price) SetPriceLine(*item.Price, priceCurrency.get(), priceHolder.get());
  setText(itemName.get(), NormalItemName(item, headerTexts));
}

void ShopBuyNormalModalContainer::onCloned(const engine::CloneMap& map) {
  priceCurrency = map.resolve(priceCurrency);
  itemName = map.resolve(itemName);
  priceHolder = map.resolve(priceHolder);
  itemCardVisuals = map.resolve(itemCardVisuals);
  bannerCardVisuals = map.resolve(bannerCardVisuals);
  selectedItem = map.resolve(selectedItem);
}

void ShopBuyPowerUpModalContainer::ShowModal(const ShopItem& item) {
  if (selectedItem) selectedItem->SetData(item);
  setShown(itemCardVisuals.get(), true);
  const auto* reward = dynamic_cast<const PowerUpReward*>(item.Reward.get());
  cardData = reward ? AtlasManager::GetPowerUpCardOrDefault(*reward) : nullptr;
  if (!cardData) engine::Log::warning("The power-up item '{}' has no power card", item.Id);
  if (item.Price) SetPriceLine(*item.Price, priceCurrency.get(), priceHolder.get());
  setText(itemName.get(), cardData ? cardData->Name : std::string());
  // Hidden first because the container is reused: a power-up without a condition would otherwise
  // keep the hint of the one before.
  if (itemSubDescription) itemSubDescription->gameObject().setActive(false);
  setText(itemDescription.get(), cardData ? cardData->Description : std::string());
  if (cardData && !cardData->ConditionItemName.empty() && itemSubDescription) {
    itemSubDescription->gameObject().setActive(true);
    itemSubDescription->setText("این قدرت فقط پس از\nقدرت " + cardData->ConditionItemName + " قابل استفاده است");
  }
}

void ShopBuyPowerUpModalContainer::onCloned(const engine::CloneMap& map) {
  priceCurrency = map.resolve(priceCurrency);
  itemName = map.resolve(itemName);
  itemDescription = map.resolve(itemDescription);
  itemSubDescription = map.resolve(itemSubDescription);
  priceHolder = map.resolve(priceHolder);
  itemCardVisuals = map.resolve(itemCardVisuals);
  selectedItem = map.resolve(selectedItem);
}

void ShopBuyModal::ShowModal(const ShopItem& item) {
  // An action is added only when none is held, so a second ShowModal on an open modal keeps the
  // first and one Back press closes it.
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && backAction_ == 0) {
    engine::Ref<ShopBuyModal> self(this);
    backAction_ = back->AddBackAction([self] {
      // The callback is held by the Back handler and could outlast the modal, so the reference is
      // tested before anything is touched.
      if (!self) return;
      self->backAction_ = 0;  // the Back key has taken it
      self->hideContainers();
    });
  }
  currentItem = item;
  // Going from a chest to a coin pack without closing must not leave both containers up, so all
  // four are hidden before one is shown.
  hideContainers();
  // An item without a reward is treated as COIN, which falls to the default case and the normal
  // container.
  const RewardType type = item.Reward ? item.Reward->RewardType() : RewardType::COIN;
  auto show = [&item](auto& container) {
    if (!container) return;
    container->gameObject().setActive(true);
    container->ShowModal(item);
  };
  switch (type) {
    case RewardType::CHEST:
      show(containerChest);
      break;
    case RewardType::POWERUP:
      show(containerPowerUp);
      break;
    case RewardType::BUNDLE:
      show(containerBundle);
      break;
    default:
      show(containerNormal);
      break;
  }
}

void ShopBuyModal::BuyItem() {
  if (!currentItem) return;
  // The copy stays valid for the call and the warning even if currentItem is changed meanwhile.
  const ShopItem item = *currentItem;
  if (Shop::ShopPanel* page = Shop::ShopPanel::GetInstance()) {
    page->BuyItem(item);
  } else {
    engine::Log::warning("No shop page to buy '{}' through", item.Id);
  }
  DisableContainer();
}

void ShopBuyModal::DisableContainer() {
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && backAction_ != 0) {
    back->RemoveBackAction(backAction_);
  }
  // Zeroed even without a handler, so the next ShowModal can add a new action.
  backAction_ = 0;
  hideContainers();
}

bool ShopBuyModal::IsOpen() const {
  auto open = [](const auto& container) { return container && container->gameObject().activeSelf(); };
  return open(containerPowerUp) || open(containerNormal) || open(containerChest) || open(containerBundle);
}

// Leaves backAction_ alone, so ShowModal can call this right after taking the action, and the Back
// key's callback can use it too.
void ShopBuyModal::hideContainers() {
  auto hide = [](auto& container) {
    if (container) container->gameObject().setActive(false);
  };
  hide(containerPowerUp);
  hide(containerNormal);
  hide(containerChest);
  hide(containerBundle);
}

void ShopBuyModal::onDestroy() {
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && backAction_ != 0) {
    // Without this the handler would keep an action whose modal is gone.
    back->RemoveBackAction(backAction_);
  }
  backAction_ = 0;
}

void ShopBuyModal::onCloned(const engine::CloneMap& map) {
  containerPowerUp = map.resolve(containerPowerUp);
  containerNormal = map.resolve(containerNormal);
  containerChest = map.resolve(containerChest);
  containerBundle = map.resolve(containerBundle);
}

}  // namespace Modules::Modals::Scripts
