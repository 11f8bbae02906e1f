// Buying from the shop page against the local game server (the CTest
// fixture shop_devserver), once per connection type: a wallet purchase, a
// store purchase paid with the fake billing, refusals, and what the player
// sees and the analytics receive when the reply arrives on both transports.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SaveFileUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "json/Json.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/CosmeticSaveTypes.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/stores/FakeBillingPlugin.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"
#include "shop/CafeBazaar.h"
#include "shop/PendingStorePurchases.h"
#include "shop/ShopPanel.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using Modules::Shop::ShopPanel;
using Modules::Shop::Models::ShopItem;
using network::test::DevserverControl;
using platform::stores::FakeBillingPlugin;
using ServerAndData::UserData;
using AnalyticType = AnalyticsManager::AnalyticType;

// An item of the local server's catalogue, read as the page reads it.
ShopItem CatalogueItem(const std::string& text) {
  // The converter is needed because a reward's Value has no single shape: it is a number for
  // coins, keys and chests, and an object for a cloth. Text that does not parse throws with the
  // parser's description, so a bad literal fails the test before anything is bought.
  auto item = json::read<ShopItem>(text, json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
  if (!item) throw std::runtime_error(item.error().describe());
  return std::move(*item);
}

// Costs 400 coins and gives 5 keys: 1000 coins and no keys become 600 and 5, while a wallet of 100
// coins is refused.
const char* const KeyPack =
    R"({"Id":"key-pack","Category":3,"MarketPlace":0,"Price":{"Currency":0,"Value":"400"},"Reward":{"Type":1,"Value":5}})";
const char* const RareChest =
    R"({"Id":"chest-rare","Category":2,"MarketPlace":0,"Price":{"Currency":1,"Value":"3"},"Reward":{"Type":2,"Value":1}})";
// The reward's Value is an object here. At 1200 coins, a wallet of 1500 keeps 300.
const char* const SilkCloth =
    R"({"Id":"cloth-silk","Category":8,"MarketPlace":0,"Price":{"Currency":0,"Value":"1200"},)"
    R"("Reward":{"Type":3,"Value":{"Type":2,"Rarity":2,"Index":7}}})";
// Its price of 10 fits the 100 coins of the refusal test, so the refusal comes from the unknown id
// and not from the balance.
const char* const UnknownItem =
    R"({"Id":"no-such-item","Category":3,"MarketPlace":0,"Price":{"Currency":0,"Value":"10"},"Reward":{"Type":1,"Value":1}})";
// The small coin pack once the store's price has been merged into it.
const char* const SmallCoinPack =
    R"({"Id":"coin-pack-small","Category":4,"MarketPlace":1,"Price":{"Currency":2,"Value":"49000_coinsmall-49000"},)"
    R"("Reward":{"Type":0,"Value":500}})";

// Signs one fresh player in to the local server over the connection type given as the parameter,
// and buys through a page that has no template, only a loading overlay. Tests set the wallet on
// the server, call BuyItem, wait in noticeShown, then compare three records: the notices in links,
// the server's account and request counts, and the calls recorded by the analytics. The save file
// and the latest item to buy are static state, so the destructor resets them for the next test.
class ShopPurchaseOnServer : public network::test::NetworkTest, public testing::WithParamInterface<ConnectionType> {
 protected:
  ShopPurchaseOnServer() {
    static int next = 0;
    // The process id and the counter keep players apart, so neither wallets nor request counts mix
    // between tests or between processes sharing the server. The first test of process 812 gets
    // "5409e000812p1".
    links.userId = "5409e000" + std::to_string(::getpid()) + "p" + std::to_string(++next);
    links.connectionType = GetParam();
    control.post("player", {{"userId", links.userId}});
    bootTransports(GetParam(), control.port());
    save.addHandler(std::make_unique<CosmeticItemSaveType>());
    save.addHandler(std::make_unique<CosmeticRewardSaveType>());
    SaveFileUtility::SetFile(&save);
    engine::GameObject::create("Analytics").addComponent<GameAnalyticsManager>();
    {
      // The key, the analytic types and the preferences are all assigned inside the batch's scope,
      // so the manager is fully configured when the batch ends.
      engine::Engine::LifecycleBatch batch(t.engine());
      auto& analytics = engine::GameObject::create("AnalyticsManager").addComponent<AnalyticsManager>();
      analytics.analyticTypes = {AnalyticType::AppMetrica};
      analytics.appMetricaApiKey = "00000000-0000-4000-8000-000000000000";
      analytics.preferences = &preferences;
    }
    store = &engine::GameObject::create("CafeBazaar").addComponent<CafeBazaar>();
    auto fake = std::make_unique<FakeBillingPlugin>();
    // The seed is read when the fake asks for it, not here, so a value set after this constructor
    // still counts. The store test rebuilds the same token from it.
    fake->tokenSeed = [] { return Marketplace::PurchaseTokenPlaceHolder.value_or(std::string()); };
    // The pointer is taken before the move hands ownership to the store. It stays usable for as
    // long as the store keeps this plugin.
    plugin = fake.get();
    store->plugin = std::move(fake);
    const StoreBillingConfig config{"PUBLICKEY", "Toman"};
    store->Init(&config, false);
    page = &engine::GameObject::create("ShopPanel").addComponent<ShopPanel>();
    page->loadingOverlay = &engine::GameObject::create("LoadingOverlay");
    // The overlay starts hidden, so a test that finds it active knows that the purchase raised it.
    page->loadingOverlay->setActive(false);
    t.step();
    page->onPanelShown();
  }
  // The body runs before the members are destroyed, so the save file is detached while `save`
  // still exists. The fault clearing names this player only and leaves other tests' faults alone.
  ~ShopPurchaseOnServer() override {
    control.post("faults/clear", {{"userId", links.userId}});
    stopTransports();
    SaveFileUtility::SetFile(nullptr);
    ShopPanel::LatestItemToBuy.reset();
  }

  // Changes the balance on the server and leaves the client's UserData alone, so a test that then
  // reads a new balance there sees what a reply brought.
  void wallet(int coin, int key) {
    control.post("inventory", {{"userId", links.userId}, {"coin", coin}, {"key", key}});
  }
  // Adds up the socket event and the REST endpoint, so one purchase on both transports counts as
  // 2.
  int purchasesReceived() {
    return static_cast<int>(control.received(links.userId, "PurchaseShopItem", "purchase_shop_item"));
  }
  // Waits for the purchase's notice, then lets any twin reply land.
  bool noticeShown() {
    const bool shown =
        settle([&] { return links.shownCount("shopBuySuccess") + links.shownCount("shopBuyFailed") > 0; });
    // A second notice from the slower transport would appear during this wait. Without it, a check
    // for exactly one notice could pass too early.
    drain(500);
    return shown;
  }
  std::vector<platform::analytics::SentCall> sent(const std::string& operation) {
    std::vector<platform::analytics::SentCall> calls;
    for (const auto& call : platform::analytics::AnalyticsServices::current().sent()) {
      if (call.operation == operation) calls.push_back(call);
    }
    return calls;
  }
  int designEvents(const std::string& id) {
    int count = 0;
    for (const auto& call : sent("designEvent")) count += call.arguments["eventId"] == id ? 1 : 0;
    return count;
  }
  // The factor for expected request counts: with RestAndSocket the same request goes out on both
  // links.
  int transports() const { return GetParam() == ConnectionType::RestAndSocket ? 2 : 1; }

  DevserverControl control{TW_DEVSERVER_STATE_DIR};
  // Members are built in this order: each folder has to exist before the file or store that takes
  // its path, and it is removed after them.
  engine::testing::ScratchFolder data;
  engine::SaveFile save{data.path()};
  engine::testing::ScratchFolder preferencesFolder;
  engine::PreferenceStore preferences{preferencesFolder.path()};
  CafeBazaar* store = nullptr;
  FakeBillingPlugin* plugin = nullptr;
  ShopPanel* page = nullptr;
};

TEST_P(ShopPurchaseOnServer, AWalletPurchaseStoresTheNewWalletAndShowsOneSuccess) {
  wallet(1000, 0);
  page->BuyItem(CatalogueItem(KeyPack));
  // Checked before any waiting: BuyItem records the item at once, not when the reply arrives.
  ASSERT_TRUE(ShopPanel::LatestItemToBuy.has_value());
  EXPECT_EQ(ShopPanel::LatestItemToBuy->Id, "key-pack");
  ASSERT_TRUE(noticeShown());
  EXPECT_EQ(links.shownCount("shopBuySuccess"), 1);
  EXPECT_EQ(links.shownCount("shopBuyFailed"), 0);
  EXPECT_EQ(purchasesReceived(), transports());
  ASSERT_TRUE(UserData::GetUserShop().has_value());
  EXPECT_EQ(UserData::GetUserShop()->coin, 600);
  EXPECT_EQ(UserData::GetUserShop()->key, 5);
  // Charged once on the server, whichever transports carried it.
  EXPECT_EQ(control.account(links.userId)["coin"], 600);
  EXPECT_EQ(designEvents("Shop:Key:KEY-KEY-5:Started"), 1);
  EXPECT_EQ(designEvents("Shop:Key:KEY-KEY-5:Purchased"), 1);
  // A wallet purchase reports no revenue.
  EXPECT_TRUE(sent("reportRevenue").empty());
  EXPECT_TRUE(sent("businessEvent").empty());
}

TEST_P(ShopPurchaseOnServer, AReplyOnBothTransportsIsGrantedAndReportedOnce) {
  wallet(0, 10);
  page->BuyItem(CatalogueItem(RareChest));
  ASSERT_TRUE(noticeShown());
  EXPECT_EQ(links.shownCount("shopBuySuccess"), 1);
  EXPECT_EQ(designEvents("Shop:Chest:CHEST-CHEST-RARE:Purchased"), 1);
  int sources = 0;
  for (const auto& call : sent("resourceEvent")) {
    // Each match adds 1, and resource events with another item id or flow add nothing. Handling
    // the twin reply as a second grant would make the sum 2.
    sources += call.arguments["itemId"] == "ShopItem_PaidChests-CHEST-CHEST-RARE" && call.arguments["flow"] == 1;
  }
  EXPECT_EQ(sources, 1);
  EXPECT_EQ(UserData::GetUserShop()->key, 7);
}

TEST_P(ShopPurchaseOnServer, AStorePurchaseIsValidatedGrantedOnceAndReportedInRials) {
  // This test sets no wallet, so the starting balance is read from the server and the 500 coins
  // are checked as a difference.
  const int coinsBefore = control.account(links.userId)["coin"].get<int>();
  page->BuyItem(CatalogueItem(SmallCoinPack));
  // The store was asked for the product id, and the overlay is up until the
  // server's reply.
  EXPECT_TRUE(page->loadingOverlay->activeSelf());
  ASSERT_TRUE(noticeShown());
  EXPECT_FALSE(page->loadingOverlay->activeSelf());
  // The merged price value is "49000_coinsmall-49000". The store must be asked once, and with the
  // part after the underscore alone.
  EXPECT_EQ(plugin->purchasesAsked, std::vector<std::string>{"coinsmall-49000"});
  EXPECT_EQ(links.shownCount("shopBuySuccess"), 1);
  EXPECT_EQ(links.shownCount("shopBuyFailed"), 0);
  EXPECT_EQ(UserData::GetUserShop()->coin, coinsBefore + 500);
  EXPECT_EQ(control.account(links.userId)["coin"], coinsBefore + 500);
  const json::Tree grants = control.post("store", json::Tree::object())["store"]["grants"];
  const std::string token = "fakestore-" + *Marketplace::PurchaseTokenPlaceHolder;
  ASSERT_TRUE(grants.contains(token));
  // Named once per transport, granted once: the twin gets the same answer.
  EXPECT_EQ(grants[token], 1);
  // The proof is no longer kept once its reply came.
  EXPECT_TRUE(Modules::Shop::PendingStorePurchases::All().empty());
  EXPECT_TRUE(ShopPanel::UserHadAnyPurchases());

  // 49,000 Toman: millionths of a Rial for AppMetrica, Rials for GameAnalytics.
  const auto revenue = sent("reportRevenue");
  ASSERT_EQ(revenue.size(), 1u);
  // 49,000 Toman are 490,000 Rials, and times 1,000,000 that makes 490,000,000,000 millionths.
  EXPECT_EQ(revenue[0].arguments["amountMicros"], 490'000'000'000LL);
  EXPECT_EQ(revenue[0].arguments["currency"], "IRR");
  EXPECT_EQ(revenue[0].arguments["productId"], "coinsmall-49000");
  const auto business = sent("businessEvent");
  ASSERT_EQ(business.size(), 1u);
  EXPECT_EQ(business[0].arguments["currency"], "IRR");
  EXPECT_EQ(business[0].arguments["amount"], 490'000);
  EXPECT_EQ(business[0].arguments["itemType"], "Coins");
  EXPECT_EQ(business[0].arguments["itemId"], "coinsmall-49000");
  EXPECT_EQ(business[0].arguments["cartType"], "CafeBazaar");
}

TEST_P(ShopPurchaseOnServer, RefusalsShowTheFailureAndChangeNothing) {
  struct Case {
    const char* name;
    const char* item;
    FakeBillingPlugin::Outcome store;
    // Requests expected per transport; the check multiplies it by transports().
    int sentToServer;
  };
  const std::vector<Case> cases{
      {"the wallet is short on the server", KeyPack, FakeBillingPlugin::Outcome::Paid, 1},
      {"the server sells no such item", UnknownItem, FakeBillingPlugin::Outcome::Paid, 1},
      {"the player cancels in the store", SmallCoinPack, FakeBillingPlugin::Outcome::Cancelled, 0},
  };
  wallet(100, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // noticeShown counts everything in this list, so a notice left from the previous case would
    // end the wait at once and be counted again.
    links.shown.clear();
    links.open.clear();
    plugin->nextOutcome = c.store;
    // The server's count runs on over the player's whole life, so each case is measured as a
    // difference.
    const int before = purchasesReceived();
    // A new capture for each case keeps an earlier case's failure line from satisfying this one.
    engine::LogCapture log;
    page->BuyItem(CatalogueItem(c.item));
    ASSERT_TRUE(noticeShown());
    EXPECT_EQ(links.shownCount("shopBuyFailed"), 1);
    EXPECT_EQ(links.shownCount("shopBuySuccess"), 0);
    EXPECT_FALSE(page->loadingOverlay->activeSelf());
    EXPECT_EQ(purchasesReceived() - before, c.sentToServer * transports());
    if (c.sentToServer > 0) {
      EXPECT_TRUE(log.contains("OnPurchase failed: "));
    }
    EXPECT_EQ(control.account(links.userId)["coin"], 100);
    EXPECT_EQ(control.account(links.userId)["key"], 10);
  }
}

TEST_P(ShopPurchaseOnServer, AnAnalyticsErrorAfterTheGrantShowsOnlyTheSuccess) {
  // A cloth is sold in a category that has no analytics item type: the
  // resource events cannot name it.
  wallet(1500, 0);
  engine::LogCapture log;
  page->BuyItem(CatalogueItem(SilkCloth));
  ASSERT_TRUE(noticeShown());
  EXPECT_EQ(links.shownCount("shopBuySuccess"), 1);
  EXPECT_EQ(links.shownCount("shopBuyFailed"), 0);
  EXPECT_FALSE(log.contains("OnPurchase failed"));
  EXPECT_TRUE(log.contains("category: no item type"));
  // 1500 - 1200 = 300: the new wallet is stored even though the resource events failed.
  EXPECT_EQ(UserData::GetUserShop()->coin, 300);
}

INSTANTIATE_TEST_SUITE_P(Transports, ShopPurchaseOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         network::test::connectionName);

}  // namespace
