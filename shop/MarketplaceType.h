#pragma once
// Who sells an item: the game itself (coin and key prices) or a store.

#include "json/Enum.h"

namespace Modules::Marketplace::Models {

enum class MarketplaceType { InGame = 0, CafeBazaar = 1, MyKet = 2, GooglePlay = 3, ZarinPal = 4 };
TW_JSON_ENUM(MarketplaceType, InGame, CafeBazaar, MyKet, GooglePlay, ZarinPal)

}  // namespace Modules::Marketplace::Models
