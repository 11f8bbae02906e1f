#pragma once
// The names the shop's analytics give rewards, currencies and shop item
// types. The shop page, the inventory, the rewards bar, the special offers,
// the in-match shop, the main menu and the tournament claims all name their
// rewards through these. A kind a function does not cover throws
// std::out_of_range; callers log it (analytics never stops a flow).

#include <string>
#include <string_view>

#include "network/content/IReward.h"
#include "network/content/RewardType.h"
#include "services/GameAnalyticsManager.h"
#include "shop/ShopEnums.h"

namespace Modules::Shop {

namespace Models {
struct ShopItem;
}

// "Coin", "Key", "Chest", "Cosmetic", "PowerUp", "Bundle".
std::string GetRewardName(RewardType type);

// The category's member name, "-", the reward type's member name ("-VI"
// after it for a video reward), "-", and the reward's own part: the amount
// of coins or keys, the chest rarity's member name, the cosmetic's Index,
// the power-up's word ("Remove", "Time", "Life", "Hide") or the bundle's
// BannerId. COIN-COIN-1000, CHEST-CHEST-RARE, POWER-POWERUP-Time.
std::string CreateUniqueIdForShopItem(const IReward& reward, Enums::ShopItemCategory category, bool isVideoReward);

// The reward type's member name, "-" and the reward's own part (KEY-5,
// COSMETIC-12); no bundles.
std::string CreateUniqueIdForReward(const IReward& reward);

// The count for COIN and KEY; 1 for CHEST, COSMETIC and POWERUP.
int CreateAmountForRewards(const IReward& reward);

// Coin, Key, Cosmetic; a chest by its rarity (PaidChestA..D for COMMON ..
// MYTHIC, FreeChestA..D for the boxes); a power-up by ability and rarity
// (PowerRemoveA ... PowerHideC).
ResourceEventCurrency GetCurrencyByRewardType(const IReward& reward);

// The resource item type of a shop item's category; a FREE_REWARD item is
// free keys or free coins by its reward type.
ResourceEventItemType GetShopItemTypeByCategory(Enums::ShopItemCategory category, RewardType rewardType);

// A reward gained, as a Source resource event of `itemType`: item id
// "<itemType>-<CreateUniqueIdForReward>", the reward's currency and amount.
// A reward the names do not cover is logged and sends nothing.
void SendRewardSourceEvent(ResourceEventItemType itemType, const IReward& reward);

// The shop design event of an item at `step` ("Clicked", "Started",
// "Purchased", "Confirmed", "Failed"): Shop:<reward name>:<unique id>:<step>.
// An item the names do not cover is logged and sends nothing.
void SendShopDesignEvent(const Models::ShopItem& item, std::string_view step);

}  // namespace Modules::Shop
