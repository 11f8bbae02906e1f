#pragma once
// The forms of a store (SKU) price's Value: as the server sends it, the
// store product id "name-amount" (the name holds no "-" and the id no "_");
// once the shop has merged the store's price into it, "storePrice_productId"
// with the store price in invariant decimal form. An item that the store did
// not price keeps its product id and shows no price.

#include <optional>
#include <string>
#include <string_view>

#include "shop/Price.h"

namespace Modules::Shop {

// The store product id of a SKU value in either form.
std::string StoreProductId(std::string_view value);
// The amount after the product id's first "-"; none when there is none or
// it is no decimal integer.
std::optional<long long> ProductIdAmount(std::string_view productId);
// The special-offer card's price: the product id's amount without its last
// three digits when it has more than three ("goldpack-49000" shows 49,
// "pack-900" shows 900); once merged, the store's price as the buy modal
// shows it.
std::optional<long long> OfferCardPrice(std::string_view value);
// The store's price merged into a value, as the buy modal shows it: its
// whole part ("1234.5_x-1" shows 1234); none for an unmerged value.
std::optional<long long> MergedStorePrice(std::string_view value);
// Writes the store's price into the price in place (seen by every holder
// of it): "storePrice_productId"; an unpriced item goes back to its product
// id. A value merged before is merged again from its product id.
void MergeStorePrice(Models::Price& price, std::optional<float> storePrice);
// A store price in invariant decimal form, shortest round trip ("4900",
// "1234.5").
std::string InvariantPriceText(float price);

}  // namespace Modules::Shop
