#pragma once
// The special offers the server holds for a player (get_user_special_offer):
// time-limited store-priced packs of several rewards, each with a worth
// multiplier (Value, the sort key) and an end date (UTC on the wire).
// Readers pass RewardConverter through the member and ignore null values;
// prices and rewards compare by identity, like ShopItem's.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "json/DateTime.h"
#include "json/Enum.h"
#include "json/Record.h"
#include "json/SharedConverter.h"
#include "network/content/RewardList.h"
#include "network/converters/RewardConverter.h"
#include "shop/Price.h"

namespace Modules::SpecialOffers::Models {

enum class OfferTypes { Global = 0, Personal = 1 };
TW_JSON_ENUM(OfferTypes, Global, Personal)

enum class SpecialOfferStyleType { A = 0, B = 1 };
TW_JSON_ENUM(SpecialOfferStyleType, A, B)

struct SpecialOfferData {
  // Carried, not read by the client.
  OfferTypes OfferType = OfferTypes::Global;
  // Sent as "OfferId" when buying; the unit of the seen list.
  std::string OfferId;
  // Carried, not read by the client.
  int OfferDiscountPercentage = 0;
  // The worth multiplier, shown with a small "x".
  int Value = 0;
  // Carried, not read by the client.
  SpecialOfferStyleType OfferStyleType = SpecialOfferStyleType::A;
  // A SKU price whose Value is the store product id ("name-price").
  std::shared_ptr<Shop::Models::Price> OfferPrice;
  RewardList Rewards;
  json::TimePoint SpecialOffersEndDate{};

  SpecialOfferData() = default;
  SpecialOfferData(OfferTypes offerType, std::string offerId, int discount, int value, SpecialOfferStyleType style,
                   std::shared_ptr<Shop::Models::Price> price, RewardList rewards, json::TimePoint endDate)
      : OfferType(offerType),
        OfferId(std::move(offerId)),
        OfferDiscountPercentage(discount),
        Value(value),
        OfferStyleType(style),
        OfferPrice(std::move(price)),
        Rewards(std::move(rewards)),
        SpecialOffersEndDate(endDate) {}

  friend bool operator==(const SpecialOfferData&, const SpecialOfferData&) = default;

  static constexpr auto jsonMembers = json::members(
      json::member("offerType", &SpecialOfferData::OfferType), json::member("id", &SpecialOfferData::OfferId),
      json::member("rewards", &SpecialOfferData::Rewards, json::convertWith<RewardConverter>),
      json::member("discount", &SpecialOfferData::OfferDiscountPercentage),
      json::member("value", &SpecialOfferData::Value), json::member("offerStyleType", &SpecialOfferData::OfferStyleType),
      json::member("price", &SpecialOfferData::OfferPrice, json::convertWith<json::SharedConverter<Shop::Models::Price>>),
      json::member("endDate", &SpecialOfferData::SpecialOffersEndDate));
};

// The reply record of get_user_special_offer.
struct SpecialOffersData {
  std::vector<SpecialOfferData> Offers;
  // Carried only.
  std::string UserId;

  friend bool operator==(const SpecialOffersData&, const SpecialOffersData&) = default;

  static constexpr auto jsonMembers = json::members(json::member("activeOffers", &SpecialOffersData::Offers),
                                                    json::member("userId", &SpecialOffersData::UserId));
};

}  // namespace Modules::SpecialOffers::Models
