// The forms of a price's text: a store product id, the store's price merged
// into it, what the offer card and the buy modal show, the request body that
// opens a store purchase, and a store's price text read as a number.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"
#include "shop/Marketplace.h"
#include "shop/PriceForms.h"

namespace {

using Modules::Marketplace::Models::MarketplaceType;
using Modules::Shop::MergedStorePrice;
using Modules::Shop::MergeStorePrice;
using Modules::Shop::OfferCardPrice;
using Modules::Shop::StoreProductId;
using Modules::Shop::Models::Price;

TEST(PriceForms, WhatEachFormShowsAndWhichProductIdItBuys) {
  struct Case {
    const char* value;
    std::optional<long long> offerCard, buyModal;
    const char* productId;
  };
  const std::vector<Case> cases{
      {"goldpack-49000", 49, std::nullopt, "goldpack-49000"},
      {"4900_goldpack-49000", 4900, 4900, "goldpack-49000"},
      {"pack-900", 900, std::nullopt, "pack-900"},
      {"1234.5_x-1", 1234, 1234, "x-1"},
      {"noamount", std::nullopt, std::nullopt, "noamount"},
      {"pack-12x", std::nullopt, std::nullopt, "pack-12x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(OfferCardPrice(c.value), c.offerCard);
    EXPECT_EQ(MergedStorePrice(c.value), c.buyModal);
    EXPECT_EQ(StoreProductId(c.value), c.productId);
  }
}

TEST(PriceForms, MergingWritesTheStorePriceInPlaceAndAnUnpricedItemShowsNoPrice) {
  auto price = std::make_shared<Price>(Price{Modules::Shop::Enums::CurrencyType::SKU, "goldpack-49000"});
  const std::shared_ptr<Price> holder = price;  // another holder of the same price
  MergeStorePrice(*price, 4900.0f);
  EXPECT_EQ(holder->Value, "4900_goldpack-49000");
  // A category reload merges again from the product id, not on top.
  MergeStorePrice(*price, 1234.5f);
  EXPECT_EQ(holder->Value, "1234.5_goldpack-49000");
  EXPECT_EQ(MergedStorePrice(holder->Value), 1234);
  // The store stopped pricing it: no placeholder that would read as a price.
  MergeStorePrice(*price, std::nullopt);
  EXPECT_EQ(holder->Value, "goldpack-49000");
  EXPECT_EQ(MergedStorePrice(holder->Value), std::nullopt);
}

TEST(InitiatePurchaseBody, KeysInOrderWithTheItemOrANonBlankOffer) {
  Marketplace::PurchaseTokenPlaceHolder.reset();
  EXPECT_EQ(Marketplace::InitiatePurchaseBody("item7", "", MarketplaceType::CafeBazaar),
            R"({"PurchaseTokenPlaceHolder":null,"ShopItemId":"item7","MarketPlace":1})");
  EXPECT_EQ(Marketplace::InitiatePurchaseBody("item7", "   ", MarketplaceType::MyKet),
            R"({"PurchaseTokenPlaceHolder":null,"ShopItemId":"item7","MarketPlace":2})");
  Marketplace::PurchaseTokenPlaceHolder = "0f0e0d0c-0000-4000-8000-000000000001";
  EXPECT_EQ(Marketplace::InitiatePurchaseBody("item7", "offer3", MarketplaceType::CafeBazaar),
            R"({"PurchaseTokenPlaceHolder":"0f0e0d0c-0000-4000-8000-000000000001","OfferId":"offer3","MarketPlace":1})");
  EXPECT_EQ(Marketplace::InitiatePurchaseBody(KnockoutTicketType::Emergency, MarketplaceType::ZarinPal),
            R"({"PurchaseTokenPlaceHolder":"0f0e0d0c-0000-4000-8000-000000000001","TicketType":2,"MarketPlace":4})");
  Marketplace::PurchaseTokenPlaceHolder.reset();
}

TEST(StorePriceText, PersianDigitsAndTheDivisionByTen) {
  EXPECT_EQ(Marketplace::PersianToEnglishDigit("۱۲۳,۴۵۰ ریال"), "123,450 ریال");
  // Arabic-Indic digits are not Persian ones.
  EXPECT_EQ(Marketplace::PersianToEnglishDigit("١٢٣"), "١٢٣");
  struct Case {
    const char* text;
    bool divide;
    std::optional<float> price;
  };
  const std::vector<Case> cases{
      {"۱۲۳,۴۵۰ ریال", true, 12345.0f},  {"۱۲۳,۴۵۰ ریال", false, 123450.0f},
      {"1,490,000 ریال", true, 149000.0f}, {"۱,۴۹۰,۰۰۰ ریال", true, 149000.0f},
      {"149,000", false, 149000.0f},      {"قیمت 990 تومان 5", true, 99.0f},
      {"رایگان", true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Marketplace::StorePriceFromText(c.text, c.divide), c.price);
  }
}

}  // namespace
