#pragma once
// Which ad network serves the game's ads, and where in the game an ad is
// asked for.

#include "json/Enum.h"

#include <optional>
#include <string_view>

namespace Modules::AdManager::Models {

enum class AdManagers { ADIVERY = 0, ADMOB = 1, Tapsell = 2 };
TW_JSON_ENUM(AdManagers, ADIVERY, ADMOB, Tapsell)

// ShopFreeRewards: the free shop item paid by an ad (the only placement
// whose pay-out goes to an item request); ShopRotatingCosmetics: the shop's
// extra rotating cosmetics; GameResult: the results panel's coin reward;
// Leaderboard: the native banner.
enum class AdPlacement { ShopFreeRewards = 0, ShopRotatingCosmetics = 1, GameResult = 2, Cosmetic = 3, Leaderboard = 4 };
TW_JSON_ENUM(AdPlacement, ShopFreeRewards, ShopRotatingCosmetics, GameResult, Cosmetic, Leaderboard)

// The placement named `name` ("GameResult"), or none.
inline std::optional<AdPlacement> placementNamed(std::string_view name) {
  for (AdPlacement placement : {AdPlacement::ShopFreeRewards, AdPlacement::ShopRotatingCosmetics,
                                AdPlacement::GameResult, AdPlacement::Cosmetic, AdPlacement::Leaderboard}) {
    if (json::enumName(placement) == name) return placement;
  }
  return std::nullopt;
}

}  // namespace Modules::AdManager::Models
