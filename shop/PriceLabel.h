#pragma once
// The price text an item card shows. A store (SKU) price holds the store's
// price only once the shop has merged it ("12000.5_tarnwick_coin_500"); the
// card shows its whole part. A store price that was never merged (still the
// bare product reference) shows no price, with a logged warning.

#include "shop/Price.h"

#include <optional>
#include <string>

namespace Modules::Shop::Models {

// The text of a price of 0.
inline constexpr const char* FreePriceText = "رایگان";

// What the card writes: the store price's whole part, "رایگان" for a price
// of 0, else the price's value as it is; none for an unmerged store price.
std::optional<std::string> PriceLabel(const Price& price);

}  // namespace Modules::Shop::Models
