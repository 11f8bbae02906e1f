/*
 * Turns one shop item into what its card shows and does on a tap. SetData stores the item and runs
 * Initialize, which fills the header, the drawing and the discount badge and then settles the
 * status. Status starts from a full reset; bundle, cosmetic and free-reward checks follow in that
 * order, and the first to return true ends the search, otherwise the price is shown. Countdowns
 * end in ReloadCategory, which section countdowns use as well. Layout parts are optional and
 * tested before use.
 */
#include "shop/ShopItemCard.h"

#include <chrono>

#include "core/audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "items/AtlasManager.h"
#include "items/InventoryLook.h"
#include "items/ItemAppearance.h"
#include "items/Timer.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/IReward.h"
#include "network/content/Rewards.h"
#include "services/ads/RewardedAdHandler.h"
#include "shop/Affordability.h"
#include "shop/PriceLabel.h"
#include "shop/ShopBundleInfo.h"
#include "shop/ShopCurrency.h"
#include "shop/ShopPanel.h"

using Modules::Shop::Enums::CurrencyType;
using Modules::Shop::Enums::ShopItemCategory;
using Modules::Shop::Models::Price;

namespace {

constexpr engine::Color kShortRed{1, 0, 0, 1};

engine::UtcTime Now() { return engine::Engine::current().clock().utcNow(); }

// Null when the item has no reward or the reward is no bundle. The pointer leads into the shared
// reward, so it must not outlive it.
const BundleValue* BundleOf(const ShopItemCard::ShopItem& item) {
  return item.Reward ? std::get_if<BundleValue>(&item.Reward->Value()) : nullptr;
}

// Accepts an unset object because card layouts differ: a plain item card, for one, has no ad
// footer.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

// Replaceable by assignment, even with an empty function, since the countdown handlers test it
// before calling.
std::function<void(ShopItemCategory)> ShopItemCard::ReloadCategory = [](ShopItemCategory category) {
  Modules::Shop::ShopPanel::ReloadSpecificContentFiller(category);
};

// For 30 this gives the number and percent sign at 130% size, then the word at 100%. The label
// needs rich text switched on.
std::string ShopItemCard::DiscountText(int discount) {
  return "<size=130%>" + std::to_string(discount) + "% <size=100%>تخفیف";
}

// Compares by cosmetic index alone. Until the user's shop data is there, nothing counts as owned.
bool ShopItemCard::OwnsCosmetic(int index) {
  const auto& shop = ServerAndData::UserData::GetUserShop();
  if (!shop) return false;
  for (const auto& owned : shop->ownedCosmetics) {
    if (owned && owned->GetValue().Index == index) return true;
  }
  return false;
}

void ShopItemCard::onEnable() {
  button = getComponent<engine::ui::Button>();
  if (button) {
    // Enabling can happen repeatedly, so old handlers go first; otherwise one tap would open the
    // buy modal several times. Handlers added by other code are dropped too.
    button->onClick.clear();
    engine::Ref<ShopItemCard> self(this);
    button->onClick += [self] {
      if (self) self->OnButtonClick();
    };
  }
  headerTexts.clear();
  using T = ItemConstants::CosmeticType;
  for (T type : {T::Eye, T::Body, T::Cloth, T::Mouth, T::SpotLight, T::KeyCap, T::Banner}) {
    // Types without a part name get no entry, and SetHeader then leaves the header empty for them.
    if (auto part = InventoryLook::PartName(type)) headerTexts[type] = *part;
  }
}

void ShopItemCard::SetData(const ShopItem& item) {
  // Stored before anything else, because Initialize, the tap handler and the countdown handler all
  // read thisItem.
  thisItem = item;
  if (item.Category == ShopItemCategory::BUNDLE && bundleInfoTrigger) {
    if (const BundleValue* bundle = BundleOf(item)) bundleInfoTrigger->SetData(*bundle);
  }
  Initialize();
}

void ShopItemCard::Initialize() {
  SetHeader();
  if (appearance) appearance->SetData(thisItem);
  Show(promotion, thisItem.Discount > 0);
  if (thisItem.Discount > 0 && promotion) {
    if (auto* text = promotion->getComponentInChildren<engine::ui::Text>(true)) text->setText(DiscountText(thisItem.Discount));
  }
  SetupStatus();
}

void ShopItemCard::SetHeader() {
  if (!name) return;
  std::string header;
  if (thisItem.Reward) {
    const IReward& reward = *thisItem.Reward;
    switch (reward.RewardType()) {
      case RewardType::COIN:
        if (const auto* card = AtlasManager::GetCoinPackCardOrDefault(thisItem.Id)) header = card->Name;
        break;
      case RewardType::KEY:
        if (const auto* card = AtlasManager::GetKeyPackCardOrDefault(thisItem.Id)) header = card->Name;
        break;
      case RewardType::CHEST:
        if (const auto rarity = ItemAppearance::ChestRarityOf(reward.Value())) header = InventoryLook::ChestName(*rarity);
        break;
      case RewardType::COSMETIC:
        if (const auto* item = std::get_if<ItemConstants::CosmeticItem>(&reward.Value())) {
          const CosmeticCard* card = AtlasManager::GetSpecificCosmeticCardOrDefault(*item);
          // The atlas card's type takes precedence over the type the reward carries.
          const auto part = headerTexts.find(card ? card->Type : item->Type);
          if (part != headerTexts.end()) header = part->second;
        }
        break;
      case RewardType::POWERUP:
        if (const auto* power = std::get_if<PowerUpValue>(&reward.Value())) header = InventoryLook::PowerUpName(*power);
        break;
      case RewardType::BUNDLE:
        if (const BundleValue* bundle = BundleOf(thisItem)) {
          if (const auto* card = AtlasManager::GetBundleCardOrDefault(bundle->BannerId)) header = card->Name;
        }
        break;
      default: break;
    }
  }
  // Written even when nothing matched, so a refilled card does not keep the previous item's name.
  name->setText(header);
}

// Undoes whatever the other status methods may have hidden, recoloured, realigned or disabled.
// Anything new they change has to be restored here as well.
void ShopItemCard::ResetStatus() {
  // A card refilled in place starts from the plain price face.
  if (timer) timer->StopCounterAndHide();
  Show(adFooter, false);
  Show(bottomPart, true);
  for (auto& space : statusSpace) Show(space, true);
  if (currency) currency->gameObject().setActive(true);
  if (itemStatus) {
    itemStatus->gameObject().setActive(true);
    itemStatus->setAlignment(engine::ui::TextAlignment::Center);
    itemStatus->setColor(engine::Color::white());
  }
  SetClickable(true);
}

void ShopItemCard::SetupStatus() {
  ResetStatus();
  if (SetupBundleStatus() || SetupCosmeticStatus() || SetupFreeRewardStatus()) return;
  ShowPrice();
}

// Returns false for a bundle still for sale: the countdown is already running, the cosmetic and
// free-reward checks don't apply to it, and SetupStatus goes on to show the price.
bool ShopItemCard::SetupBundleStatus() {
  if (thisItem.Category != ShopItemCategory::BUNDLE) return false;
  const BundleValue* bundle = BundleOf(thisItem);
  bool hasCosmetics = false;
  bool allOwned = true;
  if (bundle) {
    for (const auto& reward : bundle->Rewards) {
      if (!reward || reward->RewardType() != RewardType::COSMETIC) continue;
      const auto* item = std::get_if<ItemConstants::CosmeticItem>(&reward->Value());
      if (!item) continue;
      // One missing cosmetic is enough to keep the bundle buyable: owning two out of three leaves
      // allOwned false. Rewards of other kinds have no say.
      hasCosmetics = true;
      if (!OwnsCosmetic(item->Index)) allOwned = false;
    }
  }
  const auto now = Now();
  if (bundle && hasCosmetics && !allOwned && bundle->ArrivalDate <= now && now <= bundle->EndDate) {
    if (itemStatus) itemStatus->setAlignment(engine::ui::TextAlignment::Center);
    SetClickable(true);
    StartCountdown();
    return false;
  }
  ShowPurchased(engine::ui::TextAlignment::Left);
  return true;
}

bool ShopItemCard::SetupCosmeticStatus() {
  if (!thisItem.Reward || thisItem.Reward->RewardType() != RewardType::COSMETIC) return false;
  const auto* item = std::get_if<ItemConstants::CosmeticItem>(&thisItem.Reward->Value());
  if (!item || !OwnsCosmetic(item->Index)) return false;
  ShowPurchased(engine::ui::TextAlignment::Center);
  return true;
}

// Returns true for every free reward, since it calls ShowPrice itself and SetupStatus would
// otherwise do so a second time. A reset exactly at the current time no longer counts as waiting.
bool ShopItemCard::SetupFreeRewardStatus() {
  if (thisItem.Category != ShopItemCategory::FREE_REWARD) return false;
  if (thisItem.ResetDate && *thisItem.ResetDate > Now()) {
    StartCountdown();
    return true;
  }
  ShowPrice();
  return true;
}

void ShopItemCard::ShowPurchased(engine::ui::TextAlignment alignment) {
  if (currency) currency->gameObject().setActive(false);
  for (auto& space : statusSpace) Show(space, false);
  if (itemStatus) {
    itemStatus->setText(PurchasedText);
    itemStatus->setAlignment(alignment);
  }
  // An owned item cannot be bought again, so taps are off until the next ResetStatus.
  SetClickable(false);
}

void ShopItemCard::ShowPrice() {
  if (!thisItem.Price) {
    engine::Log::warning("Shop item {} has no price; its card shows none", thisItem.Id);
    if (itemStatus) itemStatus->setText("");
    if (currency) currency->gameObject().setActive(false);
    SetClickable(false);
    return;
  }
  const Price& price = *thisItem.Price;
  if (currency) currency->SetCurrencySprite(price.Currency);
  // An item paid by watching a rewarded ad: its footer in place of a price.
  if (adFooter && price.Currency != CurrencyType::SKU && price.Value == "-1") {
    // Only the footer's own button should react now, so the card's button is disabled. The handler
    // gets the item here, before an ad can be requested.
    SetClickable(false);
    Show(adFooter, true);
    if (adHandler) adHandler->thisItem = thisItem;
    if (itemStatus) itemStatus->gameObject().setActive(false);
    if (currency) currency->gameObject().setActive(false);
    return;
  }
  const auto text = Modules::Shop::Models::PriceLabel(price);
  const bool free = text && *text == FreeText;
  // The icon appears only beside a real amount: a free item or a price without a label shows none.
  if (currency) currency->gameObject().setActive(text && !free);
  if (!itemStatus) return;
  itemStatus->setText(text.value_or(""));
  const auto amount = Modules::Shop::PriceAmount(price);
  const auto balance = Modules::Shop::BalanceIn(price.Currency);
  // Red needs both numbers to be known. With a price of 100, a balance of 99 turns it red and 100
  // keeps it white. The card stays clickable either way.
  const bool tooFew = !free && amount && balance && *balance < *amount;
  itemStatus->setColor(tooFew ? kShortRed : engine::Color::white());
}

// A bundle keeps its price line and stays tappable while it counts to its sale's end. Any other
// item hides the price line, cannot be tapped and counts to its reset date.
void ShopItemCard::StartCountdown() {
  const bool isBundle = thisItem.Reward && thisItem.Reward->RewardType() == RewardType::BUNDLE;
  SetClickable(isBundle);
  Show(bottomPart, isBundle);
  // The clickable state and price line are settled above, so they hold even for a layout without a
  // timer.
  if (!timer) return;
  std::optional<engine::UtcTime> target;
  if (isBundle) {
    if (const BundleValue* bundle = BundleOf(thisItem)) target = bundle->EndDate;
  } else {
    target = thisItem.ResetDate;
  }
  if (!target) return;
  // One finish action per card: the timer keeps every handler it was given,
  // so the card gives it one that reads the card's current category.
  if (!countdownHooked_) {
    countdownHooked_ = true;
    engine::Ref<ShopItemCard> self(this);
    timer->OnCounterFinished([self] {
      if (!self) return;
      if (ReloadCategory) ReloadCategory(self->thisItem.Category);
    });
  }
  // The delay moves the finish past the target time, so the reload is asked for after the item has
  // changed over.
  timer->InitCounter(*target + std::chrono::seconds(ReloadDelaySeconds), true, std::nullopt, false, isBundle);
}

void ShopItemCard::SetClickable(bool clickable) {
  // Falls back to the button on this object, so the state can be set before onEnable has filled
  // the field.
  engine::ui::Button* own = button ? button.get() : getComponent<engine::ui::Button>();
  if (own) own->setInteractable(clickable);
}

void ShopItemCard::OnButtonClick() {
  if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound(ClickSound);
  if (auto* page = Modules::Shop::ShopPanel::GetInstance()) page->OpenBuyModal(thisItem);
  else engine::Log::warning("Shop item {} was tapped, but no shop page opens its buy modal", thisItem.Id);
}

void ShopItemCard::onCloned(const engine::CloneMap& map) {
  appearance = map.resolve(appearance);
  name = map.resolve(name);
  itemStatus = map.resolve(itemStatus);
  currency = map.resolve(currency);
  for (auto& space : statusSpace) space = map.resolve(space);
  timer = map.resolve(timer);
  promotion = map.resolve(promotion);
  bottomPart = map.resolve(bottomPart);
  adFooter = map.resolve(adFooter);
  adHandler = map.resolve(adHandler);
  bundleInfoTrigger = map.resolve(bundleInfoTrigger);
  button = map.resolve(button);
  // The clone has its own timer reference, so it must register its own finish handler, bound to
  // itself and not to the source card.
  countdownHooked_ = false;
}
