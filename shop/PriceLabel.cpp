#include "shop/PriceLabel.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Modules::Shop::Models {

std::optional<std::string> StorePriceDigits(const Price& price) {
  std::string head = price.Value.substr(0, price.Value.find('_'));
  head.erase(std::remove(head.begin(), head.end(), '.'), head.end());
  std::int64_t amount = 0;
  const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), amount);
  if (head.empty() || error != std::errc() || end != head.data() + head.size() || amount < 0) {
    engine::Log::warning("The store price '{}' holds no store amount yet: no price shown", price.Value);
    return std::nullopt;
  }
  return std::to_string(amount);
}

std::optional<std::string> PriceLabel(const Price& price) {
  if (price.Currency == Enums::CurrencyType::SKU) return StorePriceDigits(price);
  if (price.Value == "0") return std::string("رایگان");
  return price.Value;
}

}  // namespace Modules::Shop::Models
