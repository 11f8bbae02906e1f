// The special offers against the local game server (the CTest fixture
// shop_devserver) with both transports: the offers as the controller keeps
// and shows them (sorted, the popup once per new set, the seen list, a reply
// that cannot be read, a late reply of an earlier request), and an offer
// bought through the fake store: one grant and one set of reports for a
// reply on both transports, a cancel that sends nothing, a reply without a
// wallet, and a proof whose reply was lost sent again and granted once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PlayerPrefsUtility.h"
#include "core/SaveFileUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/managers/GameManager.h"
#include "core/managers/MasterManager.h"
#include "core/notifications/NotificationSystem.h"
#include "core/notifications/NotificationSystemTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "json/Json.h"
#include "network/ServerAndData/UserData.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/stores/FakeBillingPlugin.h"
#include "services/AnalyticsManager.h"
#include "shop/CafeBazaar.h"
#include "shop/MarketplaceManager.h"
#include "shop/PendingStorePurchases.h"
#include "shop/ShopPanel.h"
#include "shop/SpecialOffersController.h"
#include "shop/SpecialOffersViews.h"
#include "engine/ui/Button.h"
#include "engine/ui/testing/UiTesting.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using network::test::DevserverControl;
using platform::analytics::AnalyticsServices;
using platform::analytics::SentCall;
using platform::stores::FakeBillingPlugin;

// An offer as the server sends it.
json::Tree Offer(const std::string& id, int value, const std::string& product, json::Tree rewards) {
  // The end date lies far ahead, so no offer runs out during a test, and discount and style are
  // the same in every offer, which leaves the value as the field the tests vary to set the order.
  return {{"offerType", 0},     {"id", id},          {"rewards", std::move(rewards)},
          {"discount", 50},     {"value", value},    {"offerStyleType", 0},
          {"price", {{"Currency", 2}, {"Value", product}}}, {"endDate", "2099-01-01T00:00:00Z"}};
}

json::Tree Coins(int count) { return {{"Type", 0}, {"Value", count}}; }
json::Tree Keys(int count) { return {{"Type", 1}, {"Value", count}}; }
// A chest's Value is its rarity and not a count: Chest(2) asks for rarity 2, while Keys(2) would
// ask for two keys.
json::Tree Chest(int rarity) { return {{"Type", 2}, {"Value", rarity}}; }

// Each test plays as a player of its own on the shared server. The game's side is built from real
// components, with the billing plugin faked and the popup replaced by a counter.
class SpecialOffersOnServer : public network::test::NetworkTest {
 protected:
  // The order matters: the player exists on the server before the transports start, and the
  // preferences and the save file are set before any component or the controller is made.
  SpecialOffersOnServer() {
    static int next = 0;
    // The process id and a counter make the id unique, so tests running side by side do not share
    // offers, faults or request counts. In process 1234 the first test plays as 0ffe20001234o1.
    links.userId = "0ffe2000" + std::to_string(::getpid()) + "o" + std::to_string(++next);
    links.connectionType = ConnectionType::RestAndSocket;
    control.post("player", {{"userId", links.userId}});
    PlayerPrefsUtility::SetStore(&preferences);
    SaveFileUtility::SetFile(save.get());
    bootTransports(ConnectionType::RestAndSocket, control.port());
    {
      // The analytics settings, the fake plugin and the static game manager are filled in while
      // this batch is open. It closes with the block, before the first step.
      engine::Engine::LifecycleBatch batch(t.engine());
      engine::GameObject::create("BackButtonHandler").addComponent<BackButtonHandler>();
      buildNotificationSystem(nullptr, loadNotificationSystemData());
      game = &engine::GameObject::create("GameManager").addComponent<Managers::GameManager>();
      Managers::MasterManager::GameManager = game;
      auto& analytics = engine::GameObject::create("AnalyticsManager").addComponent<AnalyticsManager>();
      analytics.analyticTypes = {Analytics::Models::AnalyticType::AppMetrica, Analytics::Models::AnalyticType::GameAnalytics};
      analytics.appMetricaApiKey = "00000000-0000-4000-8000-000000000000";
      analytics.preferences = &preferences;
      auto& marketplace = engine::GameObject::create("Marketplace");
      store = &marketplace.addComponent<CafeBazaar>();
      auto fake = std::make_unique<FakeBillingPlugin>();
      // The seed is read when the plugin asks for it, not now, so each purchase sees the
      // placeholder of that moment, or an empty string when none is set.
      fake->tokenSeed = [] { return Marketplace::PurchaseTokenPlaceHolder.value_or(std::string()); };
      // The raw pointer is taken before the move below. The store owns the plugin from then on,
      // and the tests use the pointer just to choose the next outcome.
      plugin = fake.get();
      store->plugin = std::move(fake);
      const StoreBillingConfig config{"PUBLICKEY", "Toman"};
      store->Init(&config, false);
      marketplace.addComponent<MarketplaceManager>();
    }
    t.step();
    controller = std::make_unique<SpecialOffersController>();
    // No view opens in these tests by itself; the controller's request for a popup is counted
    // instead.
    controller->ShowOffersPopup = [this](const SpecialOffersController::SpecialOffersData&, bool) { ++popups; };
    // Both events are static and outlive this fixture. The subscriptions are made before Init, so
    // what it reports is recorded too, and they are held by the members declared last, which are
    // destroyed before the vector and counters the lambdas write to.
    available = SpecialOffersController::OfferAvailable += [this](bool on) { availability.push_back(on); };
    bought = SpecialOffersController::OnOfferBought += [this] { ++offersBought; };
    controller->Init();
  }
  // Faults that were not used up are removed, because the server runs on after the test. The
  // static pointers are cleared here because the objects behind them are members and die right
  // after this body.
  ~SpecialOffersOnServer() override {
    control.post("faults/clear", {{"userId", links.userId}});
    controller.reset();
    Managers::MasterManager::GameManager = {};
    SaveFileUtility::SetFile(nullptr);
    PlayerPrefsUtility::SetStore(nullptr);
    stopTransports();
  }

  // This changes the server's side alone; the controller learns of the new offers at the next
  // askForOffers.
  void setOffers(json::Tree offers) { control.post("offers", {{"userId", links.userId}, {"offers", std::move(offers)}}); }
  void fault(const char* transport, const char* name, json::Tree rule) {
    control.faultOnce(links.userId, transport, name, std::move(rule));
  }
  // The same rule for the next reply of each transport.
  void faultBoth(const char* event, const char* endpoint, const json::Tree& rule) {
    // A rule is used up by one reply and the transports name the same request differently, so each
    // needs a rule of its own.
    fault("socket", event, rule);
    fault("rest", endpoint, rule);
  }
  // Asks for the offers and serves both transports' replies.
  void askForOffers() {
    // The count is taken before the request, as the server keeps counting through the whole test:
    // with 4 received so far, the wait ends at 6, one more for each transport.
    const int before = replies();
    controller->CheckSpecialOffersAvailability();
    // A failed ASSERT leaves this helper and not the calling test. The count tells that the server
    // has the requests, not that the game has the replies, which is why a drain follows.
    ASSERT_TRUE(settle([&] { return replies() >= before + 2; }));
    drain(100);
  }
  int replies() {
    return static_cast<int>(control.received(links.userId, "GetUserSpecialOffer", "get_user_special_offer"));
  }
  std::vector<std::string> shownIds() const {
    // The controller's order is kept, so comparing this list checks the sorting as well as the
    // content.
    std::vector<std::string> ids;
    for (const auto& offer : controller->availableOffers.Offers) ids.push_back(offer.OfferId);
    return ids;
  }
  int purchasesReceived() {
    return static_cast<int>(control.received(links.userId, "PurchaseShopItem", "purchase_shop_item"));
  }
  static int shownCount(const std::string& key) {
    // Repeated keys are counted, so a notification shown twice for one purchase gives 2 and fails
    // a check for 1.
    const auto& keys = NotificationSystem::ActiveNotifications();
    return static_cast<int>(std::count(keys.begin(), keys.end(), key));
  }
  // The record grows through the whole test, so a test that counts calls clears it just before the
  // purchase.
  static std::vector<SentCall> sent(const std::string& operation) {
    std::vector<SentCall> calls;
    for (const SentCall& call : AnalyticsServices::current().sent()) {
      if (call.operation == operation) calls.push_back(call);
    }
    return calls;
  }
  // The item is built by hand, so a purchase needs no offers reply first. The id must still be an
  // offer the server has for this player, and the product id travels as the price's value.
  Modules::Shop::Models::ShopItem offerItem(const std::string& id, const std::string& product) {
    auto price = std::make_shared<Modules::Shop::Models::Price>();
    price->Currency = Modules::Shop::Enums::CurrencyType::SKU;
    price->Value = product;
    Modules::Shop::Models::ShopItem item;
    item.Id = id;
    item.Category = Modules::Shop::Enums::ShopItemCategory::CHEST;
    item.MarketPlace = Modules::Marketplace::Models::MarketplaceType::CafeBazaar;
    item.Price = price;
    return item;
  }
  // This reads the account on the server and not the game's copy, so a grant is seen even when its
  // reply was lost.
  int serverCoins() { return control.account(links.userId)["coin"].get<int>(); }

  DevserverControl control{TW_DEVSERVER_STATE_DIR};
  // Members are built in the order declared: the preferences and the save file below take their
  // paths from this folder, so it must stay above them.
  engine::testing::ScratchFolder folder;
  engine::PreferenceStore preferences{folder.path() / "prefs"};
  // Held by pointer so that a test can close it and open another on the same folder, as a new run
  // of the game would.
  std::unique_ptr<engine::SaveFile> save = std::make_unique<engine::SaveFile>(folder.path() / "save");
  // These three point to objects owned by the engine or by the store; the fixture does not delete
  // them.
  Managers::GameManager* game = nullptr;
  CafeBazaar* store = nullptr;
  FakeBillingPlugin* plugin = nullptr;
  std::unique_ptr<SpecialOffersController> controller;
  int popups = 0;
  int offersBought = 0;
  std::vector<bool> availability;
  engine::ScopedConnection available, bought;
};

TEST_F(SpecialOffersOnServer, OffersAreSortedAndThePopupOpensOncePerNewSet) {
  setOffers(json::Tree::array({Offer("a", 3, "pa-1000", json::Tree::array({Coins(10)})),
                               Offer("b", 5, "pb-2000", json::Tree::array({Coins(20)})),
                               Offer("c", 5, "pc-3000", json::Tree::array({Coins(30)}))}));
  askForOffers();
  // Highest value first; b and c tie at 5 and keep the order in which they were sent.
  EXPECT_EQ(shownIds(), (std::vector<std::string>{"b", "c", "a"}));
  // Both transports answered; the popup was asked for once.
  EXPECT_EQ(popups, 1);
  // An assertion rather than an expectation, because back() on an empty vector is undefined.
  ASSERT_FALSE(availability.empty());
  EXPECT_TRUE(availability.back());

  // Marking the popup as seen writes the ids of the shown offers to the preferences, and the next
  // request is compared with that list.
  controller->PopUpSeen();
  EXPECT_EQ(PlayerPrefsUtility::GetObjectList<std::string>(SpecialOffersController::SpecialOffersKey),
            (std::vector<std::string>{"b", "c", "a"}));
  askForOffers();
  EXPECT_EQ(popups, 1) << "a set the player has seen";

  // One new offer beside a seen one: the icon, no popup.
  setOffers(json::Tree::array({Offer("d", 9, "pd-1000", json::Tree::array({Keys(3)})),
                               Offer("a", 3, "pa-1000", json::Tree::array({Coins(10)}))}));
  askForOffers();
  EXPECT_EQ(shownIds(), (std::vector<std::string>{"d", "a"}));
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(availability.back());

  // No offers: the seen list is emptied and the icon hides; the next set
  // opens the popup again.
  setOffers(json::Tree::array());
  askForOffers();
  EXPECT_FALSE(availability.back());
  EXPECT_TRUE(PlayerPrefsUtility::GetObjectList<std::string>(SpecialOffersController::SpecialOffersKey).empty());
  // Offer a was seen earlier. It counts as new here because the empty reply cleared the list, so
  // the count goes from 1 to 2.
  setOffers(json::Tree::array({Offer("a", 3, "pa-1000", json::Tree::array({Coins(10)}))}));
  askForOffers();
  EXPECT_EQ(popups, 2);
}

TEST_F(SpecialOffersOnServer, AnUnreadableOrOutdatedReplyLeavesTheOffersShown) {
  setOffers(json::Tree::array({Offer("kept", 4, "pk-4000", json::Tree::array({Coins(40)}))}));
  askForOffers();
  // Without this starting point the checks below could pass with nothing ever shown.
  ASSERT_EQ(shownIds(), std::vector<std::string>{"kept"});

  struct Case {
    const char* name;
    const char* response;
  };
  // The three bodies fail at different depths: the parsing, the type of the list, and one field
  // inside an offer. In the last case the whole reply is dropped, not just the bad offer.
  for (const Case& c : {Case{"not JSON", "<html>"}, Case{"offers of the wrong kind", R"({"activeOffers": 5})"},
                        Case{"an offer's date unreadable", R"({"activeOffers": [{"id": "x", "endDate": "soon"}]})"}}) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so an error logged by an earlier body cannot satisfy this one.
    engine::LogCapture log;
    // Status 200 makes the request itself succeed, so the failure comes from reading the body. The
    // rules are used up by one reply each and are set again in every round.
    faultBoth("GetUserSpecialOffer", "get_user_special_offer",
              {{"action", "status"}, {"statusCode", 200}, {"response", c.response}});
    askForOffers();
    EXPECT_EQ(shownIds(), std::vector<std::string>{"kept"});
    EXPECT_TRUE(log.contains("The special offers reply cannot be read", engine::LogLevel::Error));
  }

  // The replies of an earlier request land after a later one's.
  faultBoth("GetUserSpecialOffer", "get_user_special_offer", {{"action", "late"}, {"ms", 600}});
  // The server must hold both early requests before the next ones go out, otherwise the delay
  // would fall on the replies of the later request.
  const int before = replies();
  controller->CheckSpecialOffersAvailability();
  ASSERT_TRUE(settle([&] { return replies() >= before + 2; }));
  setOffers(json::Tree::array({Offer("new", 6, "pn-6000", json::Tree::array({Coins(60)}))}));
  askForOffers();
  ASSERT_EQ(shownIds(), std::vector<std::string>{"new"});
  // The wait of 900 outlasts the delay of 600, so the held replies have landed before the last
  // check.
  drain(900);
  EXPECT_EQ(shownIds(), std::vector<std::string>{"new"});
}

TEST_F(SpecialOffersOnServer, AnOfferPaidOnceIsGrantedAndReportedOnceWithBothTransportsAnswering) {
  // A prize the analytics cannot name a currency for comes with the pack.
  const json::Tree shirt = {{"Type", 5}, {"Value", "تی‌شرت بازی"}};
  setOffers(json::Tree::array(
      {Offer("gold", 5, "offergold-149000", json::Tree::array({Chest(2), Coins(5000), Keys(30), shirt}))}));
  askForOffers();
  const int coinsBefore = serverCoins();
  // The socket delivers its reply twice as well.
  fault("socket", "PurchaseShopItem", {{"action", "duplicate"}});
  // Cleared so that the counts below belong to this purchase alone.
  AnalyticsServices::current().clear();
  engine::LogCapture log;
  SpecialOffersController::BuyWithSKU(offerItem("gold", "offergold-149000"));
  // The longer tolerance is in force as soon as the call returns, before the store has answered.
  EXPECT_EQ(game->timeOut, SpecialOffersController::StorePauseToleranceSeconds);
  ASSERT_TRUE(settle([&] { return shownCount("shopBuySuccess") > 0; }));
  // The first reply has shown the success; the drain lets the remaining ones arrive, so that a
  // count of 1 below proves they were ignored.
  drain(500);
  // Two requests, one for each transport. The duplicated socket message is a reply and adds
  // nothing here.
  EXPECT_EQ(purchasesReceived(), 2);
  EXPECT_EQ(serverCoins(), coinsBefore + 5000);
  ASSERT_TRUE(ServerAndData::UserData::GetUserShop().has_value());
  // The game's wallet matches the server's. Adding the 5000 coins for every reply would leave it
  // 15000 up instead.
  EXPECT_EQ(ServerAndData::UserData::GetUserShop()->coin, coinsBefore + 5000);
  EXPECT_EQ(shownCount("shopBuySuccess"), 1);
  EXPECT_EQ(shownCount("shopBuyFailed"), 0);
  EXPECT_EQ(offersBought, 1);
  const auto revenue = sent("reportRevenue");
  ASSERT_EQ(revenue.size(), 1u);
  // The price comes from the end of the product id: 149000 toman are 1490000 rial, and times a
  // million that gives the micros.
  EXPECT_EQ(revenue[0].arguments["amountMicros"], 1'490'000'000'000);
  EXPECT_EQ(revenue[0].arguments["productId"], "offergold-149000");
  // The shirt's resource event fails: logged, the other rewards' events
  // still sent, and the purchase stays a success.
  EXPECT_EQ(sent("resourceEvent").size(), 3u);
  EXPECT_TRUE(log.contains("resource event", engine::LogLevel::Error));
  EXPECT_TRUE(Modules::Shop::PendingStorePurchases::All().empty());
  // The usual tolerance comes back a little after the purchase, so the check waits for it.
  t.runFor(1.2);
  EXPECT_EQ(game->timeOut, SpecialOffersController::PauseToleranceSeconds);
}

TEST_F(SpecialOffersOnServer, TheGoldCardsBuyButtonBuysItsOfferAndThePopupCloses) {
  // The fixture's controller merely counts popups, so this test builds the real popup and hands it
  // the offers itself.
  SpecialOffersPopup* popup = SpecialOffersInitializer::Create().popupView.get();
  ASSERT_NE(popup, nullptr);
  askForOffers();
  // No offers were set, so these are the ones the server gives a new player.
  ASSERT_EQ(shownIds(), (std::vector<std::string>{"offer-gold-pack", "offer-silver-pack"}));
  popup->SetData(controller->availableOffers);
  popup->ShowPopup();
  t.runFor(0.5);
  const int coinsBefore = serverCoins();
  SpecialOffersCardView& gold = *popup->popupView->specialOffersCardViewGold;
  ASSERT_TRUE(engine::ui::testing::click(t, gold.buyButton->gameObject()));
  ASSERT_TRUE(settle([&] { return shownCount("shopBuySuccess") > 0; }));
  EXPECT_FALSE(popup->IsOpen()) << "a bought offer closes the popup";
  EXPECT_FALSE(popup->container->activeSelf());
  EXPECT_EQ(serverCoins(), coinsBefore + 5000);
  EXPECT_EQ(ServerAndData::UserData::GetUserShop()->coin, coinsBefore + 5000);
}

TEST_F(SpecialOffersOnServer, ACancelledOrRefusedPurchaseLosesNothing) {
  // Cancelled in the store: nothing reaches the server and nothing is
  // shown; the shop page handles its own purchases again.
  auto& shop = engine::GameObject::create("ShopPanel").addComponent<Modules::Shop::ShopPanel>();
  // The page is registered first, so the test can see the offer's purchase take its place and give
  // it back.
  shop.RegisterToShopBuy();
  plugin->nextOutcome = FakeBillingPlugin::Outcome::Cancelled;
  SpecialOffersController::BuyWithSKU(offerItem("offer-gold-pack", "offergold-149000"));
  EXPECT_FALSE(shop.RegisteredToShopBuy()) << "the page does not handle an offer's purchase";
  // A cancel shows no notification to wait for, so the end of the store's purchase is the signal.
  ASSERT_TRUE(settle([&] { return !store->PurchaseInProgress(); }));
  EXPECT_TRUE(shop.RegisteredToShopBuy());
  // Gives a request sent by mistake time to reach the server before its absence is checked.
  drain(200);
  EXPECT_EQ(purchasesReceived(), 0);
  EXPECT_EQ(shownCount("shopBuyFailed") + shownCount("shopBuySuccess"), 0);
  EXPECT_TRUE(Modules::Shop::PendingStorePurchases::All().empty());
  t.runFor(1.2);
  EXPECT_EQ(game->timeOut, SpecialOffersController::PauseToleranceSeconds);

  // Paid, but the reply carries no wallet: the failure is shown, the
  // player's wallet stays, and nothing is reported.
  plugin->nextOutcome = FakeBillingPlugin::Outcome::Paid;
  // Starting from an empty wallet makes a wrong grant visible: the pack would bring the 0 coins to
  // 5000.
  ServerAndData::UserData::SetUserShop(::UserShop{});
  faultBoth("PurchaseShopItem", "purchase_shop_item",
            {{"action", "status"},
             {"statusCode", 200},
             {"response", {{"sku", "offergold-149000"}, {"addedRewards", json::Tree::array()}}}});
  AnalyticsServices::current().clear();
  SpecialOffersController::BuyWithSKU(offerItem("offer-gold-pack", "offergold-149000"));
  ASSERT_TRUE(settle([&] { return shownCount("shopBuyFailed") > 0; }));
  EXPECT_EQ(shownCount("shopBuySuccess"), 0);
  EXPECT_EQ(ServerAndData::UserData::GetUserShop()->coin, 0);
  // The bought event stays silent, so nothing that closes on it reacts to a failed purchase.
  EXPECT_EQ(offersBought, 0);
  EXPECT_TRUE(sent("reportRevenue").empty());
}

TEST_F(SpecialOffersOnServer, AProofWhoseReplyWasLostIsSentAgainAndGrantedOnce) {
  const int coinsBefore = serverCoins();
  // Neither transport's reply reaches the player.
  faultBoth("PurchaseShopItem", "purchase_shop_item", {{"action", "drop"}});
  SpecialOffersController::BuyWithSKU(offerItem("offer-gold-pack", "offergold-149000"));
  // With both requests received, the two drop rules are spent, so the resend later gets its
  // replies.
  ASSERT_TRUE(settle([&] { return purchasesReceived() >= 2; }));
  // The proof stays stored until a reply settles it, and none came.
  ASSERT_EQ(Modules::Shop::PendingStorePurchases::All().size(), 1u);

  // The next run, on the same data folder, sends it again at the menu show.
  save.reset();
  // The game's pointer still names the closed file until SetFile runs, so nothing that reads the
  // save may come between.
  save = std::make_unique<engine::SaveFile>(folder.path() / "save");
  SaveFileUtility::SetFile(save.get());
  ASSERT_EQ(Modules::Shop::PendingStorePurchases::All().size(), 1u);
  Modules::Shop::PendingStorePurchases::ResendShopPurchases();
  // An empty list means that a reply was accepted and the proof let go.
  ASSERT_TRUE(settle([&] { return Modules::Shop::PendingStorePurchases::All().empty(); }, 20000));
  drain(300);
  // The server got this proof on both transports and again with the resend, yet the balance rises
  // by a single 5000.
  EXPECT_EQ(serverCoins(), coinsBefore + 5000) << "granted once";
  EXPECT_EQ(shownCount("shopBuySuccess"), 1);
}

}  // namespace
