/*
 * Reads and writes the two text forms of a store price, using the first "_" to tell a merged value
 * from a bare product id.
 */
#include "shop/PriceForms.h"

#include <charconv>
#include <cmath>

#include "json/Text.h"

namespace Modules::Shop {

std::string StoreProductId(std::string_view value) {
  const auto underscore = value.find('_');
  // "1234.5_pack-900" gives "pack-900"; "pack-900" comes back whole.
  return std::string(underscore == std::string_view::npos ? value : value.substr(underscore + 1));
}

std::optional<long long> ProductIdAmount(std::string_view productId) {
  const auto dash = productId.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::optional<long long> amount = json::parseInteger<long long>(productId.substr(dash + 1));
  // The split is at the first dash, so "pack--5" yields -5 and is rejected here.
  if (!amount || *amount < 0) return std::nullopt;
  return amount;
}

std::optional<long long> MergedStorePrice(std::string_view value) {
  const auto underscore = value.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  const std::optional<double> price = json::parseNumber(value.substr(0, underscore));
  // A price beyond a 64-bit whole number is no price (its conversion would
  // overflow).
  constexpr double kLimit = 9.2e18;
  // Written as a negated range so that NaN, which fails both comparisons, is rejected as well.
  if (!price || !(*price >= 0 && *price < kLimit)) return std::nullopt;
  return static_cast<long long>(std::floor(*price));
}

std::optional<long long> OfferCardPrice(std::string_view value) {
  // The merged form is tried first: "1234.5_x-1" must give 1234, not the 1 of its product id.
  if (const auto merged = MergedStorePrice(value)) return merged;
  const std::optional<long long> amount = ProductIdAmount(value);
  if (!amount) return std::nullopt;
  // 1000 becomes 1, while 999 stays 999.
  return *amount > 999 ? *amount / 1000 : *amount;
}

std::string InvariantPriceText(float price) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, price);
  if (error != std::errc{}) return "0";
  return std::string(buffer, end);
}

void MergeStorePrice(Models::Price& price, std::optional<float> storePrice) {
  // Strips any earlier price first, so merging 12 into "10_x-1" gives "12_x-1" rather than
  // stacking prefixes.
  const std::string productId = StoreProductId(price.Value);
  price.Value = storePrice ? InvariantPriceText(*storePrice) + "_" + productId : productId;
}

}  // namespace Modules::Shop
