#pragma once
// The counts of free coin and key rewards the player has taken, kept in the
// save file for the life of the installation and reported with each new
// total. The shop's purchase counts a FREE_REWARD item once its request has
// been sent; a free reward that is neither coins nor keys counts nothing
// and is logged.

#include "shop/ShopItem.h"

namespace FreeRewardCounters {

inline constexpr const char* KeyCountKey = "TotalKeyFreeRewardPurchases";
inline constexpr const char* CoinCountKey = "TotalCoinFreeRewardPurchases";
inline constexpr const char* KeyEvent = "ShopItem_Free1Key";
inline constexpr const char* CoinEvent = "ShopItem_Free1000Gold";
inline constexpr const char* CountParameter = "Count";

// Counts one taken free reward; does nothing for another category. Returns
// the new total, none when nothing was counted.
std::optional<int> CountPurchase(const Modules::Shop::Models::ShopItem& item);

}  // namespace FreeRewardCounters
