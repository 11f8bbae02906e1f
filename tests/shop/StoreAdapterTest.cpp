// The store adapters over the fake billing plugin, without a game server:
// billing that is unavailable answers at once, a second purchase during the
// first leaves the first its callbacks and id, and the store's prices are
// read in each store's unit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "platform/stores/FakeBillingPlugin.h"
#include "shop/CafeBazaar.h"

namespace {

using platform::stores::FakeBillingPlugin;

// The handlers capture `this`, so an Answers must stay at its address for as long as the store can
// call them.
struct Answers {
  std::vector<std::string> failures;
  int successes = 0;

  // Plain assignment replaces whatever handlers the store had, which the second-purchase test uses
  // to put another buyer in front of the same adapter.
  void assignTo(Marketplace& store) {
    store.PurchaseProductSucceed = [this](const PurchaseProductSucceedData&) { ++successes; };
    store.PurchaseProductFailed = [this](const std::string& message) { failures.push_back(message); };
  }
};

template <typename Adapter>
struct Store {
  // Both pointers only observe: the adapter owns the fake once it is moved in, and the adapter
  // itself lives on a game object.
  FakeBillingPlugin* plugin = nullptr;
  Adapter* adapter = nullptr;

  explicit Store(bool supported, bool configured = true) {
    // A temporary Adapter supplies the market's name for the game object, so the engine in the
    // fixture must exist before a Store is built.
    adapter = &engine::GameObject::create(Adapter().MarketName()).template addComponent<Adapter>();
    auto fake = std::make_unique<FakeBillingPlugin>();
    fake->supported = supported;
    // One price has Latin digits with thousands separators and the other Persian digits, so the
    // price reader has to cope with both.
    fake->prices = {{"coins-1490000", "1,490,000 ریال"}, {"keys-900", "۹۰۰ ریال"}};
    plugin = fake.get();
    adapter->plugin = std::move(fake);
    const StoreBillingConfig config{"PUBLICKEY", "Toman"};
    // The fake is in place before Init, because Init is what hands it the key; a null config is
    // the "no configuration" case.
    adapter->Init(configured ? &config : nullptr, false);
  }
};

class StoreAdapterTest : public ::testing::Test {
 protected:
  // The placeholder is static and shared by every Marketplace, so it is cleared on both sides of a
  // test to keep one test's id out of the next.
  StoreAdapterTest() { Marketplace::PurchaseTokenPlaceHolder.reset(); }
  ~StoreAdapterTest() override { Marketplace::PurchaseTokenPlaceHolder.reset(); }
  engine::testing::TestEngine t;
};

TEST_F(StoreAdapterTest, BillingUnavailableAnswersAFailureAtOnceAndSendsNothing) {
  struct Case {
    const char* name;
    bool supported, configured;
  };
  for (const Case& c : {Case{"not supported", false, true}, Case{"no configuration", true, false}}) {
    SCOPED_TRACE(c.name);
    Store<CafeBazaar> store(c.supported, c.configured);
    // An unsupported store is still given its key, while without a configuration the plugin is
    // never initialized with one.
    EXPECT_EQ(store.plugin->initializedWith, c.configured ? "PUBLICKEY" : "");
    Answers answers;
    answers.assignTo(*store.adapter);
    store.adapter->PurchaseProduct("coins-1490000", "item7", "");
    store.adapter->PurchaseProduct("coins-1490000", KnockoutTicketType::Emergency);
    // No engine time has passed yet, so both failures came from inside the two PurchaseProduct
    // calls. The same count after half a second shows that no late answer follows.
    EXPECT_EQ(answers.failures.size(), 2u);
    std::vector<std::string> priceFailures;
    engine::Connection subscription =
        store.adapter->SkuDetailsFailed += [&](const std::string& message) { priceFailures.push_back(message); };
    store.adapter->SkuDetails({"coins-1490000"});
    EXPECT_EQ(priceFailures.size(), 1u);
    t.runFor(0.5);
    EXPECT_EQ(answers.failures.size(), 2u);
    EXPECT_TRUE(store.plugin->purchasesAsked.empty());
    EXPECT_FALSE(Marketplace::PurchaseTokenPlaceHolder.has_value());
    store.adapter->Destroy();
    t.step();
  }
}

TEST_F(StoreAdapterTest, ASecondPurchaseDuringTheFirstLeavesTheFirstItsCallbacksAndId) {
  Store<CafeBazaar> store(true);
  Answers first, second;
  first.assignTo(*store.adapter);
  store.adapter->PurchaseProduct("coins-1490000", "item7", "");
  ASSERT_TRUE(Marketplace::PurchaseTokenPlaceHolder.has_value());
  // This is a copy, since the static may be rewritten by a later purchase.
  const std::string firstId = *Marketplace::PurchaseTokenPlaceHolder;
  EXPECT_TRUE(store.adapter->PurchaseInProgress());

  // The first purchase is still open here. Its end must reach the handlers it started with, not
  // the ones assigned now.
  second.assignTo(*store.adapter);
  store.adapter->PurchaseProduct("keys-900", "item8", "");
  EXPECT_EQ(second.failures, std::vector<std::string>{"another purchase is in progress"});
  EXPECT_EQ(Marketplace::PurchaseTokenPlaceHolder, firstId);

  // No transport opens the first purchase here: it ends with its own
  // buyer's failure, and the next purchase may start.
  ASSERT_TRUE(t.runUntil([&] { return !first.failures.empty(); }, 60));
  EXPECT_EQ(first.failures, std::vector<std::string>{"the server did not open the purchase"});
  // Still one: the first purchase's failure did not go to the handlers that replaced its own.
  EXPECT_EQ(second.failures.size(), 1u);
  EXPECT_TRUE(store.plugin->purchasesAsked.empty());
  EXPECT_FALSE(store.adapter->PurchaseInProgress());
  store.adapter->PurchaseProduct("keys-900", "item8", "");
  EXPECT_NE(Marketplace::PurchaseTokenPlaceHolder, firstId);
}

TEST_F(StoreAdapterTest, StorePricesAreReadInEachStoresUnit) {
  auto pricesOf = [](Marketplace& adapter) {
    std::vector<SkuDetailsSucceedData> details;
    engine::Connection subscription =
        adapter.SkuDetailsSucceed += [&](const std::vector<SkuDetailsSucceedData>& list) { details = list; };
    // The list is returned straight after this call, so the details must arrive before SkuDetails
    // returns. "unpriced-1" has no entry in the fake's prices and is left out, hence two results
    // for three ids.
    adapter.SkuDetails({"coins-1490000", "keys-900", "unpriced-1"});
    return details;
  };
  {
    Store<CafeBazaar> bazaar(true);
    const auto details = pricesOf(*bazaar.adapter);
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[0].productId, "coins-1490000");
    // The text is in Rials and ten Rials make a Toman: 1,490,000 / 10 = 149,000, and below 900 /
    // 10 = 90.
    EXPECT_EQ(details[0].price, 149000.0f);
    EXPECT_EQ(details[0].priceType, "Toman");
    EXPECT_EQ(details[1].price, 90.0f);
    bazaar.adapter->Destroy();
    t.step();
  }
  {
    Store<MyKet> myket(true);
    const auto details = pricesOf(*myket.adapter);
    ASSERT_EQ(details.size(), 2u);
    // MyKet keeps the number as it is written, although both adapters get the same configuration:
    // the scale belongs to the adapter class.
    EXPECT_EQ(details[0].price, 1490000.0f);
    EXPECT_EQ(details[1].price, 900.0f);
    myket.adapter->Destroy();
    t.step();
  }
  // The desktop's stand-in prices an id by its amount, in Rials.
  Store<CafeBazaar> desktop(true);
  desktop.plugin->prices.clear();
  // Now the number at the end of the id is the price and is not divided by ten, even for
  // CafeBazaar. "unpriced-1" therefore gets a price of 1 and the list has three entries.
  desktop.plugin->pricesFromProductIds = true;
  const auto details = pricesOf(*desktop.adapter);
  ASSERT_EQ(details.size(), 3u);
  EXPECT_EQ(details[0].price, 1490000.0f);
  EXPECT_EQ(details[1].price, 900.0f);
  EXPECT_EQ(details[2].price, 1.0f);
}

}  // namespace
