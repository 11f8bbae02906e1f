#pragma once
// What a price is paid in and the shop section an item belongs to; both
// travel as numbers.

#include "json/Enum.h"

namespace Modules::Shop::Enums {

enum class CurrencyType { COIN = 0, KEY = 1, SKU = 2 };
TW_JSON_ENUM(CurrencyType, COIN, KEY, SKU)

enum class ShopItemCategory {
  COSMETIC = 0,
  FREE_REWARD = 1,
  CHEST = 2,
  KEY = 3,
  COIN = 4,
  EMOJI = 5,
  POWER = 6,
  GAME_PROGRESS = 7,
  COSMETIC_CLOTH = 8,
  COSMETIC_BODY = 9,
  COSMETIC_EYE = 10,
  COSMETIC_MOUTH = 11,
  COSMETIC_KEY = 12,
  COSMETIC_SPOTLIGHT = 13,
  COSMETIC_KEYCAP = 14,
  ChampionsCup = 15,
  BUNDLE = 16,
};
TW_JSON_ENUM(ShopItemCategory, COSMETIC, FREE_REWARD, CHEST, KEY, COIN, EMOJI, POWER, GAME_PROGRESS, COSMETIC_CLOTH,
             COSMETIC_BODY, COSMETIC_EYE, COSMETIC_MOUTH, COSMETIC_KEY, COSMETIC_SPOTLIGHT, COSMETIC_KEYCAP,
             ChampionsCup, BUNDLE)

}  // namespace Modules::Shop::Enums
