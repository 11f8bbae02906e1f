// The ZarinPal gateway's product list as the server sends it: prices in
// Rials shown in Tomans, titles without one pair of quotes, an empty or
// unreadable list a failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shop/ZarinPal.h"

namespace {

TEST(ZarinPalProducts, ReadFromTheServersList) {
  // The two entries spell their keys with different capitals, and both must be read. The second
  // also has a null description, which does not spoil the list.
  const auto products = ZarinpalServerQueryProvider::ReadProducts(
      R"({"Result":{"a":{"SKU":"coinsmall-49000","Price":990,"Title":"\"بسته\"","Description":"'سکه'"},)"
      R"("b":{"sku":"x-1","price":5,"title":"\"","description":null}}})");
  ASSERT_TRUE(products.has_value());
  ASSERT_EQ(products->size(), 2u);
  EXPECT_EQ((*products)[0].productId, "coinsmall-49000");
  // The price stays as text in Rials here; the conversion comes later, in StorePriceFromText.
  EXPECT_EQ((*products)[0].price, "990");
  EXPECT_EQ((*products)[0].title, "بسته");
  EXPECT_EQ((*products)[0].description, "سکه");
  // One double quote alone is no pair.
  EXPECT_EQ((*products)[1].title, "\"");
  // With true as the second argument the Rials are divided by ten: 990 becomes 99.
  EXPECT_EQ(Marketplace::StorePriceFromText((*products)[0].price, true), 99.0f);

  // An entry of the wrong type, such as a numeric SKU or a price given as text, makes the whole
  // list unreadable.
  for (const char* unreadable : {"", "[]", R"({"Result":[]})", R"({"Result":{"a":{"SKU":1,"Price":2}}})",
                                 R"({"Result":{"a":{"SKU":"x-1","Price":"990"}}})"}) {
    SCOPED_TRACE(unreadable);
    EXPECT_FALSE(ZarinpalServerQueryProvider::ReadProducts(unreadable).has_value());
  }
  // An empty Result is a valid list of no products, unlike the failures above.
  EXPECT_EQ(ZarinpalServerQueryProvider::ReadProducts(R"({"Result":{}})")->size(), 0u);
}

TEST(ZarinPalAddress, OnlyHttpsOnAPaymentHostAndItsAuthority) {
  ZarinPal adapter;
  ZarinPalConfig config;
  config.paymentHosts = {"pay.tarnwick.example"};
  adapter.Init(&config);
  struct Case {
    const char* address;
    bool allowed;
  };
  // The host is compared whole and without regard to case: PAY.tarnwick.example passes, but a
  // longer name that merely begins with the payment host does not. The right host over http is
  // refused too.
  for (const Case& c : {Case{"https://pay.tarnwick.example/pg/StartPay/A00012345", true},
                        Case{"https://PAY.tarnwick.example/pg/StartPay/A1", true},
                        Case{"http://pay.tarnwick.example/pg/StartPay/A1", false},
                        Case{"https://pay.tarnwick.example.evil.example/A1", false},
                        Case{"https://evil.example/pg/StartPay/A1", false}, Case{"javascript:alert(1)", false},
                        Case{"", false}}) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(adapter.IsPaymentAddress(c.address), c.allowed);
  }
  EXPECT_EQ(ZarinPal::AuthorityOf("https://pay.tarnwick.example/pg/StartPay/A00012345"), "A00012345");
}

}  // namespace
