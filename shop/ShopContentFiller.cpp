/*
 * Keeps a section's item list and its cards in step. Items are gathered first, without duplicates,
 * and Initialize then refills or creates cards, shows or hides the section, and works out the next
 * reset. That reset starts the countdown and goes out through afterload; when the countdown ends,
 * the category is reloaded through ShopItemCard::ReloadCategory. The template and holder have to
 * be set before Initialize.
 */
#include "shop/ShopContentFiller.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "items/InventoryLook.h"
#include "items/Timer.h"
#include "network/content/IReward.h"

using Modules::Shop::Enums::ShopItemCategory;

namespace {

engine::UtcTime Now() { return engine::Engine::current().clock().utcNow(); }

bool SameId(const ShopContentFiller::ShopItem& item, const std::string& id) { return item.Id == id; }

}  // namespace

void ShopContentFiller::AddItem(const ShopItem& item) {
  // The first item with an Id wins, so changed data for a known Id is ignored until ClearItemList
  // has run.
  if (std::any_of(ShopItems.begin(), ShopItems.end(), [&](const ShopItem& mine) { return SameId(mine, item.Id); })) {
    return;
  }
  ShopItems.push_back(item);
}

void ShopContentFiller::AddItem(const std::vector<ShopItem>& items) {
  for (const ShopItem& item : items) AddItem(item);
}

void ShopContentFiller::ClearItemList() {
  ShopItems.clear();
  // The countdown hook is left in place, because the timer outlives the cards.
  InstantiatedCards_.clear();
  if (contentHolder) InventoryLook::DestroyChildrenNow(*contentHolder);
}

ShopItemCard* ShopContentFiller::CardFor(const std::string& id) const {
  for (const auto& card : InstantiatedCards_) {
    if (card && card->thisItem.Id == id) return card.get();
  }
  return nullptr;
}

// Items without a cosmetic reward count as type 0. The sort is stable, so items of one type keep
// the order they were added in.
void ShopContentFiller::SortCosmeticsByType() {
  auto typeOf = [](const ShopItem& item) {
    const auto* cosmetic = item.Reward ? std::get_if<ItemConstants::CosmeticItem>(&item.Reward->Value()) : nullptr;
    return cosmetic ? static_cast<int>(cosmetic->Type) : 0;
  };
  std::stable_sort(ShopItems.begin(), ShopItems.end(),
                   [&](const ShopItem& a, const ShopItem& b) { return typeOf(a) < typeOf(b); });
}

bool ShopContentFiller::BundleOnSale(const ShopItem& item) const {
  if (item.Category != ShopItemCategory::BUNDLE || !item.Reward) return true;
  const auto* bundle = std::get_if<BundleValue>(&item.Reward->Value());
  if (!bundle) return true;
  const auto now = Now();
  // Both ends count as on sale. This only decides whether a new card is made; a card already there
  // is refilled whatever the dates.
  return bundle->ArrivalDate <= now && bundle->EndDate >= now;
}

void ShopContentFiller::Initialize() {
  if (ShopItems.empty()) {
    afterload(NoReset);
    gameObject().setActive(false);
    return;
  }
  // Only the first item's category is looked at, as a section holds one category. Sorting comes
  // before the loop because new cards are created in list order.
  if (ShopItems.front().Category == ShopItemCategory::COSMETIC) SortCosmeticsByType();
  for (const ShopItem& item : ShopItems) {
    if (ShopItemCard* card = CardFor(item.Id)) {
      card->SetData(item);
      continue;
    }
    if (!BundleOnSale(item)) continue;
    if (!itemTemplate || !contentHolder) {
      engine::Log::error("Shop section {} has no card template or holder; item {} gets no card", gameObject().name(),
                         item.Id);
      continue;
    }
    ShopItemCard& card = itemTemplate(*contentHolder);
    InstantiatedCards_.push_back(&card);
    card.SetData(item);
  }
  if (InstantiatedCards_.empty()) {
    gameObject().setActive(false);
    return;
  }
  // A section hidden while it had nothing to show comes back with its cards.
  gameObject().setActive(true);

  std::optional<engine::UtcTime> earliest;
  for (const ShopItem& item : ShopItems) {
    if (item.Category == ShopItemCategory::FREE_REWARD || !item.ResetDate) continue;
    // With resets at 10:00 and 12:00, 10:00 is kept. Free rewards are left out, since their cards
    // count down on their own.
    if (!earliest || *item.ResetDate < *earliest) earliest = item.ResetDate;
  }
  if (!earliest) {
    afterload(NoReset);
    return;
  }
  const engine::UtcTime reset = *earliest + std::chrono::seconds(ShopItemCard::ReloadDelaySeconds);
  StartSectionCountdown(reset);
  afterload(reset);
}

void ShopContentFiller::StartSectionCountdown(engine::UtcTime reset) {
  // A reset already past starts nothing, so old data cannot set off an immediate reload.
  if (!Timer || reset < Now()) return;
  // One finish action per section, whatever number of restarts.
  if (!countdownHooked_) {
    countdownHooked_ = true;
    engine::Ref<ShopContentFiller> self(this);
    Timer->OnCounterFinished([self] {
      // The category is read when the countdown ends, by which time the list may have been cleared
      // or refilled.
      if (!self || self->ShopItems.empty()) return;
      if (ShopItemCard::ReloadCategory) ShopItemCard::ReloadCategory(self->ShopItems.front().Category);
    });
  }
  Timer->InitCounter(reset, true, std::nullopt, false, false);
}

void ShopContentFiller::onCloned(const engine::CloneMap& map) {
  contentHolder = map.resolve(contentHolder);
  contentHeader = map.resolve(contentHeader);
  Timer = map.resolve(Timer);
  // The copied references point at the source's cards, and the clone has yet to hook its own
  // timer.
  InstantiatedCards_.clear();
  countdownHooked_ = false;
}
