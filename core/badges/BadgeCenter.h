#pragma once
// The red dots that tell the player something new is waiting. For each
// location (inventory, cosmetics, chests, shop) the registry holds the ids of
// the items that carry a dot, and it remembers how many chests of each
// rarity the player had when last seen; both are kept in the save file and
// written when the app pauses or quits (chest counts also when one is
// consumed). Ids: a chest by its rarity number, a cosmetic by its catalogue
// Index, any other shop item by its Id read as a decimal integer. An id is
// held at most once per location and a chest count never goes below zero.

#include "core/badges/BadgeNotificationLocation.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "network/content/ItemConstants.h"
#include "network/content/RewardType.h"
#include "shop/ShopItem.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class ChestReward;

class BadgeCenter : public engine::Behaviour {
 public:
  using Registry = std::map<BadgeNotificationLocation, std::vector<std::int32_t>>;
  using ChestCounts = std::map<ChestRarity, std::int32_t>;

  static Registry& registeredBadges();
  static ChestCounts& prevChestCount();
  // Raised with (location, id).
  static engine::Event<BadgeNotificationLocation, int>& badgeConsumed();
  static engine::Event<BadgeNotificationLocation, int>& newBadgeRegistered();

  static bool LocationContainsNotification(BadgeNotificationLocation location);
  static bool CosmeticTypeContainsNotification(ItemConstants::CosmeticType type);
  static void RegisterToNotification(BadgeNotificationLocation location, int id);
  static void ConsumeBadge(BadgeNotificationLocation location, int id);
  static bool RegisteredToBadgeCenter(const Modules::Shop::Models::ShopItem& item, BadgeNotificationLocation location);
  static bool RegisteredToBadgeCenter(const ItemConstants::CosmeticItem& item);
  static void HandleNewChest(const ChestReward& reward);
  static void HandleNewChests(const std::vector<Modules::Shop::Models::ShopItem>& chestRewards);
  static void ChestConsumed(ChestRarity rarity);

  // A shop item's badge id, or none when its Id is not a decimal integer.
  static std::optional<int> ItemId(const Modules::Shop::Models::ShopItem& item);

  // Reads both maps from the save file, and writes them.
  static void Load();
  static void Save();

  void awake() override { Load(); }
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override { Save(); }

 private:
  static void reloadChestCountsIfShort();
};
