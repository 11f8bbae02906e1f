#pragma once
// Whether the player can pay a price, judged in the price's own currency:
// coins for COIN, keys for KEY. Store (SKU) prices are paid in money and are
// not judged here.

#include <optional>
#include <string_view>

#include "shop/Price.h"
#include "shop/ShopEnums.h"

struct UserShop;

namespace Modules::Shop {

// The wallet's coins or keys; none without a stored wallet and for SKU.
std::optional<int> BalanceIn(Enums::CurrencyType currency);
// The same from a given wallet.
std::optional<int> BalanceIn(const ::UserShop& shop, Enums::CurrencyType currency);

// A COIN or KEY price's amount: its Value read as a decimal integer of 0 or
// more. None for SKU prices and for a Value that is no such number (a store
// product reference): such a price shows no amount and is never affordable.
std::optional<int> PriceAmount(const Models::Price& price);

// The wallet holds at least the price, in the price's currency. False
// without a wallet and for a price without an amount.
bool CanAfford(const Models::Price& price);

// The toast that names the missing currency: "سکه کافی ندارید!" for coins,
// "کلید کافی ندارید!" for keys.
std::string_view NotEnoughCurrencyToast(Enums::CurrencyType currency);

}  // namespace Modules::Shop
