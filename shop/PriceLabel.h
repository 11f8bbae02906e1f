#pragma once
// The price text an item card shows. A store (SKU) price holds the store's
// price only once the shop has merged it ("12000.0_tarnwick_coin_500"); the
// card shows the part before the first "_" without its "." as a whole
// number. A store price that was never merged (still the bare product
// reference) is no number: it shows no price, with a logged warning.

#include "shop/Price.h"

#include <optional>
#include <string>

namespace Modules::Shop::Models {

// The digits of a merged store price; none when the price is not one.
std::optional<std::string> StorePriceDigits(const Price& price);

// What the card writes: the store price's digits, "رایگان" for a price of
// "0", else the price's value as it is; none for an unmerged store price.
std::optional<std::string> PriceLabel(const Price& price);

}  // namespace Modules::Shop::Models
