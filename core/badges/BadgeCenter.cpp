/*
 * Keeps two maps shared by the whole process: the badge ids per location and the chest counts per
 * rarity. `Load` replaces both, so anything registered before it and not saved is lost. The chest
 * handlers update the counts and pass new rarities to `RegisterToNotification`, which raises an
 * event for an id it adds; `ConsumeBadge` removes an id and raises the opposite event. Changes to
 * the badge ids stay in memory until `Save`.
 */
#include "core/badges/BadgeCenter.h"

#include "engine/core/Log.h"
#include "items/AtlasManager.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <charconv>

namespace {

using ServerAndData::UserData;

bool holds(const std::vector<std::int32_t>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Null when the item has no reward or one of another type, so callers test the result.
const ChestReward* chestOf(const Modules::Shop::Models::ShopItem& item) {
  return dynamic_cast<const ChestReward*>(item.Reward.get());
}

}  // namespace

// The map is created on first use, so it does not depend on the order in which static objects are
// initialised.
BadgeCenter::Registry& BadgeCenter::registeredBadges() {
  static Registry registry;
  return registry;
}

BadgeCenter::ChestCounts& BadgeCenter::prevChestCount() {
  static ChestCounts counts;
  return counts;
}

engine::Event<BadgeNotificationLocation, int>& BadgeCenter::badgeConsumed() {
  static engine::Event<BadgeNotificationLocation, int> event;
  return event;
}

engine::Event<BadgeNotificationLocation, int>& BadgeCenter::newBadgeRegistered() {
  static engine::Event<BadgeNotificationLocation, int> event;
  return event;
}

void BadgeCenter::Load() {
  registeredBadges() = UserData::LoadBadgeStates();
  // A list that a former version stored with an id twice holds it once.
  for (auto& [location, ids] : registeredBadges()) {
    // Keeps the first of each id in its order, so 4, 7, 4 becomes 4, 7. `ConsumeBadge` erases a
    // single entry, and a second copy would leave the dot on.
    std::vector<std::int32_t> unique;
    for (std::int32_t id : ids) {
      if (!holds(unique, id)) unique.push_back(id);
    }
    ids = std::move(unique);
  }
  prevChestCount() = UserData::LoadPrevChestCounts();
}

void BadgeCenter::Save() {
  UserData::SaveBadgeStates(registeredBadges());
  UserData::SavePrevChestCounts(prevChestCount());
}

void BadgeCenter::onApplicationPause(bool paused) {
  if (paused) Save();
}

bool BadgeCenter::LocationContainsNotification(BadgeNotificationLocation location) {
  auto it = registeredBadges().find(location);
  // An entry can exist with an empty list, left by `ConsumeBadge` or by a lookup in
  // `RegisteredToBadgeCenter`, so finding the location is not enough.
  return it != registeredBadges().end() && !it->second.empty();
}

bool BadgeCenter::CosmeticTypeContainsNotification(ItemConstants::CosmeticType type) {
  auto it = registeredBadges().find(BadgeNotificationLocation::Cosmetics);
  if (it == registeredBadges().end() || it->second.empty()) return false;
  for (std::int32_t id : it->second) {
    // An id for which the atlas gives no type counts as no match.
    if (std::optional<ItemConstants::CosmeticType> found = AtlasManager::GetCosmeticTypeById(id); found && *found == type) {
      return true;
    }
  }
  const auto& shop = UserData::GetUserShop();
  const int owned = shop ? static_cast<int>(shop->ownedCosmetics.size()) : 0;
  AnalyticsManager::SendAnalyticEvent("InventoryItems_Cosmetics", "TotalOwnedCosmetics", owned);
  return false;
}

void BadgeCenter::RegisterToNotification(BadgeNotificationLocation location, int id) {
  std::vector<std::int32_t>& ids = registeredBadges()[location];
  // Returning here also skips the event, so listeners hear of an id once until it is consumed.
  if (holds(ids, id)) return;
  ids.push_back(id);
  newBadgeRegistered()(location, id);
}

void BadgeCenter::ConsumeBadge(BadgeNotificationLocation location, int id) {
  if (auto it = registeredBadges().find(location); it != registeredBadges().end()) {
    if (auto at = std::find(it->second.begin(), it->second.end(), id); at != it->second.end()) it->second.erase(at);
  }
  if (location == BadgeNotificationLocation::Chests) UserData::SavePrevChestCounts(prevChestCount());
  // Raised even when the id was not held, so listeners must not take it as proof that a badge was
  // removed.
  badgeConsumed()(location, id);
}

// Gives the number under which an item is filed in the registry. A chest uses its reward's value,
// so chests of the same rarity share one badge; a chest item without a chest reward falls through
// to its Id.
std::optional<int> BadgeCenter::ItemId(const Modules::Shop::Models::ShopItem& item) {
  if (item.Category == Modules::Shop::Enums::ShopItemCategory::CHEST) {
    if (const ChestReward* chest = chestOf(item)) return chest->GetValue();
  }
  int id = 0;
  const char* begin = item.Id.data();
  const char* end = begin + item.Id.size();
  auto [at, error] = std::from_chars(begin, end, id);
  // The whole text has to be consumed: "12" gives 12, while "12a" stops at the letter and is
  // refused. Empty text and numbers too large for an int are refused as well.
  if (error != std::errc() || at != end) {
    engine::Log::warning("Badge: the shop item id '{}' is not a number; it carries no badge", item.Id);
    return std::nullopt;
  }
  return id;
}

bool BadgeCenter::RegisteredToBadgeCenter(const Modules::Shop::Models::ShopItem& item, BadgeNotificationLocation location) {
  auto it = registeredBadges().find(location);
  if (it == registeredBadges().end()) {
    // Indexing inserts an empty list, so a question about an unknown location adds that location
    // to the registry.
    registeredBadges()[location];
    return false;
  }
  const std::optional<int> id = ItemId(item);
  // An item without a usable id counts as not registered.
  return id && holds(it->second, *id);
}

bool BadgeCenter::RegisteredToBadgeCenter(const ItemConstants::CosmeticItem& item) {
  auto it = registeredBadges().find(BadgeNotificationLocation::Cosmetics);
  if (it == registeredBadges().end()) {
    registeredBadges()[BadgeNotificationLocation::Cosmetics];
    return false;
  }
  return holds(it->second, item.Index);
}

void BadgeCenter::reloadChestCountsIfShort() {
  if (prevChestCount().size() <= 3) prevChestCount() = UserData::LoadPrevChestCounts();
}

void BadgeCenter::HandleNewChest(const ChestReward& reward) {
  reloadChestCountsIfShort();
  const int rarity = reward.GetValue();
  // The event goes out before the count below is raised, so a listener reading the count still
  // sees the old one.
  RegisterToNotification(BadgeNotificationLocation::Chests, rarity);
  prevChestCount()[static_cast<ChestRarity>(rarity)] += 1;
}

// Takes the list as the full set of chests now held, and counts them by rarity. A rarity gets a
// badge only when its count exceeds the remembered one: with 1 remembered and 3 held, it is
// registered and 3 is stored; with 3 remembered and 2 held, nothing changes.
void BadgeCenter::HandleNewChests(const std::vector<Modules::Shop::Models::ShopItem>& chestRewards) {
  std::map<int, std::int32_t> groups;  // rarity number -> how many
  for (const auto& item : chestRewards) {
    if (const ChestReward* chest = chestOf(item)) ++groups[chest->GetValue()];
  }
  // Has to precede the loop, as it may replace the map that `seen` refers into.
  reloadChestCountsIfShort();
  for (const auto& [rarity, count] : groups) {
    std::int32_t& seen = prevChestCount()[static_cast<ChestRarity>(rarity)];
    if (seen < count) {
      RegisterToNotification(BadgeNotificationLocation::Chests, rarity);
      seen = count;
    }
  }
}

void BadgeCenter::ChestConsumed(ChestRarity rarity) {
  std::int32_t& seen = prevChestCount()[rarity];
  // A rarity not yet in the map starts at 0 and stays there instead of going to -1.
  seen = std::max(0, seen - 1);
  UserData::SavePrevChestCounts(prevChestCount());
}
