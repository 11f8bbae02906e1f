/*
 * Turns a price into card text, reading SKU values through MergedStorePrice and passing other
 * currencies' values through.
 */
#include "shop/PriceLabel.h"

#include "engine/core/Log.h"
#include "shop/PriceForms.h"

namespace Modules::Shop::Models {

std::optional<std::string> PriceLabel(const Price& price) {
  if (price.Currency == Enums::CurrencyType::SKU) {
    const auto amount = MergedStorePrice(price.Value);
    if (!amount) {
      engine::Log::warning("The store price '{}' holds no store amount yet: no price shown", price.Value);
      return std::nullopt;
    }
    return *amount == 0 ? std::string(FreePriceText) : std::to_string(*amount);
  }
  // Compared as text, so just the exact value "0" becomes the free text.
  if (price.Value == "0") return std::string(FreePriceText);
  return price.Value;
}

}  // namespace Modules::Shop::Models
