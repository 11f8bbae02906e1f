// A store purchase against the local game server (the CTest fixture
// shop_devserver) with both transports: the store's flow starts once, and
// only for a purchase the server opened; the store's proof reaches the
// buyer, and its token is never logged in full; a proof whose validation
// reply never came (a coin pack's, an Emergency ticket's) is sent again
// after a restart and granted once; the
// ZarinPal payment page is opened and believed only on its payment hosts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "core/SaveFileUtility.h"
#include "core/webview/WebViewManager.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "json/Json.h"
#include "network/ServerAndData/UserData.h"
#include "platform/stores/FakeBillingPlugin.h"
#include "platform/webview/FakeWebView.h"
#include "platform/webview/WebView.h"
#include "shop/CafeBazaar.h"
#include "shop/PendingStorePurchases.h"
#include "shop/ZarinPal.h"
#include "tournaments/KnockoutCupEndGameResult.h"
#include "tournaments/KnockoutTicketPurchase.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using network::test::DevserverControl;
using platform::stores::FakeBillingPlugin;

class StorePurchaseOnServer : public network::test::NetworkTest {
 protected:
  StorePurchaseOnServer() {
    static int next = 0;
    // The process id and a counter give each test its own player, so that faults, request counts
    // and coins on the shared server do not mix. Process 4242 would start with "5708e0004242s1".
    links.userId = "5708e000" + std::to_string(::getpid()) + "s" + std::to_string(++next);
    links.connectionType = ConnectionType::RestAndSocket;
    control.post("player", {{"userId", links.userId}});
    bootTransports(ConnectionType::RestAndSocket, control.port());
    store = &engine::GameObject::create("CafeBazaar").addComponent<CafeBazaar>();
    auto fake = std::make_unique<FakeBillingPlugin>();
    // The fake builds its token from the id of the purchase in progress, so tokens differ between
    // purchases and a test can work out the one to expect.
    fake->tokenSeed = [] { return Marketplace::PurchaseTokenPlaceHolder.value_or(std::string()); };
    plugin = fake.get();
    store->plugin = std::move(fake);
    const StoreBillingConfig config{"PUBLICKEY", "Toman"};
    store->Init(&config, false);
    store->PurchaseProductSucceed = [this](const PurchaseProductSucceedData& proof) { proofs.push_back(proof); };
    store->PurchaseProductFailed = [this](const std::string& message) { failures.push_back(message); };
  }
  ~StorePurchaseOnServer() override {
    // A fault that no request used up would otherwise stay on the server for this player.
    control.post("faults/clear", {{"userId", links.userId}});
    stopTransports();
  }

  // The rule applies to one request on one transport, so a test that wants both transports to fail
  // must set two faults, and must do so before the purchase.
  void fault(const char* transport, const char* name, json::Tree rule) {
    control.faultOnce(links.userId, transport, name, std::move(rule));
  }
  // The socket and REST name the same request differently, and both names are counted. The count
  // runs on over the player's whole life, so tests compare it before and after.
  int initiatesReceived() {
    return static_cast<int>(control.received(links.userId, "InitiatePurchase", "initiate_purchase"));
  }
  // This stays true until both lists are cleared, so a later purchase in the same test needs
  // either a clear or a condition of its own.
  bool ended() { return !proofs.empty() || !failures.empty(); }

  DevserverControl control{TW_DEVSERVER_STATE_DIR};
  CafeBazaar* store = nullptr;
  FakeBillingPlugin* plugin = nullptr;
  std::vector<PurchaseProductSucceedData> proofs;
  std::vector<std::string> failures;
};

TEST_F(StorePurchaseOnServer, OnlyAPurchaseTheServerOpenedReachesTheStoreAndOnlyOnce) {
  const json::Tree refused = {{"action", "status"}, {"statusCode", 409}};
  const json::Tree late = {{"action", "late"}, {"ms", 300}};
  struct Case {
    const char* name;
    std::optional<json::Tree> socketFault, restFault;
    bool paid;
  };
  // In the second case the refusal arrives about 300 ms before the opening. One transport's
  // refusal must not end the purchase while the other can still open it.
  const std::vector<Case> cases{
      {"both open it", std::nullopt, std::nullopt, true},
      {"the socket refuses first, REST opens it later", refused, late, true},
      {"both refuse", refused, refused, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    proofs.clear();
    failures.clear();
    plugin->purchasesAsked.clear();
    // The cases buy the same product, and the fake refuses one that is still owned, so the
    // ownership from the case before has to go.
    plugin->owned.clear();
    const int initiatesBefore = initiatesReceived();
    if (c.socketFault) fault("socket", "InitiatePurchase", *c.socketFault);
    if (c.restFault) fault("rest", "initiate_purchase", *c.restFault);
    store->PurchaseProduct("coins-1490000", "coins1", "");
    ASSERT_TRUE(settle([&] { return ended(); }));
    // Both replies (and any twin) have landed.
    drain(500);
    // One request per transport: the purchase was neither repeated after a refusal nor limited to
    // one of them.
    EXPECT_EQ(initiatesReceived() - initiatesBefore, 2);
    if (c.paid) {
      // In the first case two replies open the purchase, yet the store's flow is asked for once.
      EXPECT_EQ(plugin->purchasesAsked, std::vector<std::string>{"coins-1490000"});
      ASSERT_EQ(proofs.size(), 1u);
      // The token was seeded from the placeholder during the purchase, so equality also shows that
      // the placeholder has not changed since.
      EXPECT_EQ(proofs[0].purchaseToken, "fakestore-" + *Marketplace::PurchaseTokenPlaceHolder);
      EXPECT_TRUE(failures.empty());
    } else {
      EXPECT_TRUE(plugin->purchasesAsked.empty());
      EXPECT_TRUE(proofs.empty());
      // Two refusals still give the buyer a single failure.
      EXPECT_EQ(failures, std::vector<std::string>{"status: 409"});
    }
    EXPECT_FALSE(store->PurchaseInProgress());
  }
}

TEST_F(StorePurchaseOnServer, ACancelledPurchaseFailsWithTheStoresMessageAndTheTokenIsNeverLoggedInFull) {
  // The server opens this purchase as usual; it is the store's own flow that ends it, so the
  // message comes from the plugin.
  plugin->nextOutcome = FakeBillingPlugin::Outcome::Cancelled;
  store->PurchaseProduct("coins-1490000", "coins1", "");
  ASSERT_TRUE(settle([&] { return ended(); }));
  EXPECT_EQ(failures, std::vector<std::string>{"the purchase was cancelled by the user"});

  failures.clear();
  plugin->nextOutcome = FakeBillingPlugin::Outcome::Paid;
  // Capturing starts before the purchase, so everything logged from its opening to the delivery of
  // its proof is searched.
  engine::LogCapture log;
  store->PurchaseProduct("keys-900", "keys1", "");
  ASSERT_TRUE(settle([&] { return ended(); }));
  ASSERT_EQ(proofs.size(), 1u);
  for (const auto& entry : log.entries()) {
    // The search is for the whole token, so a shortened form in the log would pass.
    EXPECT_EQ(entry.message.find(proofs[0].purchaseToken), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find(proofs[0].dataSignature), std::string::npos) << entry.message;
  }
  // The same product again, not consumed: the store refuses it.
  store->PurchaseProduct("keys-900", "keys1", "");
  // The proof of the paid purchase is still in the list, so ended() would be true at once; only a
  // new failure shows that this purchase is over.
  ASSERT_TRUE(settle([&] { return !failures.empty(); }));
  EXPECT_EQ(failures, std::vector<std::string>{"the product is owned already"});
}

// What the shop sends for a paid store purchase of `itemId`.
std::string ProofBody(const std::string& itemId, const PurchaseProductSucceedData& proof) {
  json::Tree body = json::Tree::object();
  // The placeholder is read when the body is built, so this must be called before another purchase
  // replaces the id.
  body["PurchaseTokenPlaceHolder"] = Marketplace::PurchaseTokenPlaceHolder.value_or(std::string());
  body["ShopItemId"] = itemId;
  body["MarketPlace"] = 1;
  body["PurchaseToken"] = proof.purchaseToken;
  body["PurchaseData"] = proof.purchaseData;
  body["DataSignature"] = proof.dataSignature;
  return json::dump(body);
}

TEST_F(StorePurchaseOnServer, AProofLostToARestartIsSentAgainAtTheMenuShowAndGrantedOnce) {
  // The folder is declared first because it has to outlast both save files that use it.
  engine::testing::ScratchFolder data;
  auto firstRun = std::make_unique<engine::SaveFile>(data.path());
  SaveFileUtility::SetFile(firstRun.get());
  // A missing account gives -1. If it were missing both times, the later check would compare -1
  // with 499 and fail, so an absent player cannot pass for an unchanged one.
  const auto serverCoins = [&] {
    const json::Tree reply = control.get("accounts");
    for (const auto& account : reply["accounts"]) {
      if (account["userId"] == links.userId) return account["coin"].get<int>();
    }
    return -1;
  };
  const int coinsBefore = serverCoins();

  // An Emergency ticket is on offer: a Silver run out of losses.
  control.post("knockout", {{"userId", links.userId},
                            {"state", {{"activeTicketType", 0}, {"hasActiveTicket", false}, {"losses", 2},
                                       {"maxLossTolerance", 2}}}});

  // A coin pack and an Emergency ticket paid in the store; the process ends
  // before either proof reaches the server.
  store->PurchaseProduct("coinsmall-49000", "coin-pack-small", "");
  ASSERT_TRUE(settle([&] { return ended(); }));
  ASSERT_EQ(proofs.size(), 1u);
  // Built before the ticket purchase below, which puts its own id in the placeholder.
  const std::string packProof = ProofBody("coin-pack-small", proofs[0]);
  Modules::Shop::PendingStorePurchases::Keep(packProof);
  store->PurchaseProduct("tarnwick_knockout_emergency-29000", KnockoutTicketType::Emergency);
  // The pack's proof is still in the list, so the wait is for a second one and not for ended().
  ASSERT_TRUE(settle([&] { return proofs.size() == 2; }));
  const std::string ticketProof = KnockoutTicketPurchase::EmergencyTicketBody(&proofs[1]);
  KnockoutPendingProofs::Keep(ticketProof);
  // Both Keep functions write to one list, in the order of the calls, and the stored text is
  // exactly the body that was given.
  EXPECT_EQ(Modules::Shop::PendingStorePurchases::All(), (std::vector<std::string>{packProof, ticketProof}));
  // SaveFileUtility holds only a raw pointer, so it must let go of the file before the file is
  // destroyed.
  SaveFileUtility::SetFile(nullptr);
  firstRun.reset();

  // The next run reads the same data folder; the menu is shown twice before
  // the replies land, and sends each kept proof where it belongs.
  engine::SaveFile secondRun(data.path());
  SaveFileUtility::SetFile(&secondRun);
  // Nothing waits between the two rounds, so the second finds the proofs still kept and sends them
  // again. That gives the server the duplicates that it must not grant twice.
  for (int show = 0; show < 2; ++show) {
    KnockoutPendingProofs::ResendAll();
    Modules::Shop::PendingStorePurchases::ResendShopPurchases();
  }
  // The list is empty once both proofs have been answered. The drain after it lets the remaining
  // duplicate replies land before the server's state is read.
  ASSERT_TRUE(settle([&] { return Modules::Shop::PendingStorePurchases::All().empty(); }));
  drain(300);
  const json::Tree packGrants = control.post("store", json::Tree::object())["store"]["grants"];
  ASSERT_TRUE(packGrants.contains(proofs[0].purchaseToken));
  // Each transport of both menu shows named it; it was granted once.
  EXPECT_GE(packGrants[proofs[0].purchaseToken].get<int>(), 2);
  // The pack is worth 500 coins, so a second grant would show as 1000 more.
  EXPECT_EQ(serverCoins(), coinsBefore + 500);
  // The client's own shop data must have followed the reply too, not just the server's account.
  ASSERT_TRUE(ServerAndData::UserData::GetUserShop().has_value());
  EXPECT_EQ(ServerAndData::UserData::GetUserShop()->coin, coinsBefore + 500);
  const json::Tree cup = control.post("knockout", {{"userId", links.userId}})["knockout"];
  ASSERT_TRUE(cup["grants"].contains(proofs[1].purchaseToken));
  EXPECT_GE(cup["grants"][proofs[1].purchaseToken].get<int>(), 2);
  EXPECT_EQ(cup["state"]["hasActiveTicket"], true);
  // Granted once: the allowance grew by the ticket's once.
  EXPECT_EQ(cup["state"]["maxLossTolerance"], 3);
  // secondRun is a local, so the pointer to it is dropped before it goes out of scope.
  SaveFileUtility::SetFile(nullptr);
}

// The ZarinPal gateway: the server's initiate_purchase reply (set through
// the fault controls) names the payment page, which the fake web view plays.
class ZarinPalOnServer : public network::test::NetworkTest {
 protected:
  ZarinPalOnServer() {
    static int next = 0;
    links.userId = "2a21a000" + std::to_string(::getpid()) + "z" + std::to_string(++next);
    links.connectionType = ConnectionType::RestAndSocket;
    control.post("player", {{"userId", links.userId}});
    bootTransports(ConnectionType::RestAndSocket, control.port());
    views = &engine::GameObject::create("WebViewManager").addComponent<Modules::WebViewManager>();
    store = &engine::GameObject::create("ZarinPal").addComponent<ZarinPal>();
    ZarinPalConfig config;
    // The only host whose pages may be opened or believed in these tests; the cases below vary the
    // address around it.
    config.paymentHosts = {"pay.tarnwick.example"};
    store->Init(&config);
    t.step();
    store->PurchaseProductSucceed = [this](const PurchaseProductSucceedData& proof) { proofs.push_back(proof); };
    store->PurchaseProductFailed = [this](const std::string& message) { failures.push_back(message); };
  }
  ~ZarinPalOnServer() override {
    control.post("faults/clear", {{"userId", links.userId}});
    stopTransports();
  }

  // The server opens the purchase with `address` as its reply.
  void opensWith(const std::string& address) {
    // Either transport may answer first, so both get the same reply. Each rule counts for one
    // request, which covers one purchase, so call this again before the next.
    for (const auto& [transport, name] : {std::pair{"socket", "InitiatePurchase"}, std::pair{"rest", "initiate_purchase"}}) {
      control.post("faults", {{"transport", transport},
                              {"name", name},
                              {"userId", links.userId},
                              {"count", 1},
                              {"action", "status"},
                              {"statusCode", 200},
                              {"response", address}});
    }
  }
  // The cast is to a reference, so it throws if the backend is not the fake.
  platform::webview::FakeWebView& page() {
    return dynamic_cast<platform::webview::FakeWebView&>(views->webView()->backend());
  }
  // Only the latest load counts, and it must be an address, not HTML content, that matches
  // exactly.
  bool pageOpened(const std::string& address) {
    const auto& loads = page().loads;
    return !loads.empty() && !loads.back().html && loads.back().content == address;
  }
  bool ended() { return !proofs.empty() || !failures.empty(); }

  DevserverControl control{TW_DEVSERVER_STATE_DIR};
  Modules::WebViewManager* views = nullptr;
  ZarinPal* store = nullptr;
  std::vector<PurchaseProductSucceedData> proofs;
  std::vector<std::string> failures;
};

// The last part of the path, A00012345, is the authority that the tests expect back as the
// purchase token.
constexpr const char* PaymentPage = "https://pay.tarnwick.example/pg/StartPay/A00012345";

TEST_F(ZarinPalOnServer, ThePaymentPagesOwnMessageDecidesAndALaterCloseDoesNothing) {
  opensWith(PaymentPage);
  store->PurchaseProduct("coinsmall-49000", "coin-pack-small", "");
  ASSERT_TRUE(settle([&] { return pageOpened(PaymentPage); }));
  // The page is reported as loaded before it sends its message, because a result is judged by the
  // page that is showing.
  page().pageLoaded(PaymentPage);
  page().postMessage(R"({"key":"paymentDone","data":{"Status":"OK"}})");
  // There is no wait here: the message must complete the purchase within postMessage.
  ASSERT_EQ(proofs.size(), 1u);
  EXPECT_EQ(proofs[0].productId, "coinsmall-49000");
  // The message carries only a status, so the token has to come from the payment address.
  EXPECT_EQ(proofs[0].purchaseToken, "A00012345");
  EXPECT_EQ(proofs[0].purchaseData, "");
  // Another page closed later finds no purchase to complete.
  views->OpenUrl(PaymentPage);
  page().pageLoaded(PaymentPage);
  page().postMessage(R"({"key":"paymentDone","data":{"Status":"OK"}})");
  views->CloseWebView(std::nullopt);
  EXPECT_EQ(proofs.size(), 1u);
  EXPECT_TRUE(failures.empty());
}

TEST_F(ZarinPalOnServer, AnErrorInTheBuyersCallbackIsLoggedAndFailsNothing) {
  // Only the success handler is replaced; the fixture's failure handler still records, so a
  // wrongly reported failure would be seen.
  store->PurchaseProductSucceed = [](const PurchaseProductSucceedData&) {
    throw std::runtime_error("the buyer's own fault");
  };
  opensWith(PaymentPage);
  store->PurchaseProduct("coinsmall-49000", "coin-pack-small", "");
  ASSERT_TRUE(settle([&] { return pageOpened(PaymentPage); }));
  engine::LogCapture log;
  page().pageLoaded(PaymentPage);
  page().postMessage(R"({"key":"paymentDone","data":{"Status":"OK"}})");
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(log.contains("the buyer's own fault", engine::LogLevel::Error));
  // The purchase is closed although its callback threw, so the store can take the next one.
  EXPECT_FALSE(store->PurchaseInProgress());
}

TEST_F(ZarinPalOnServer, AnAddressOrAResultFromElsewhereFails) {
  struct Case {
    const char* name;
    const char* address;
    const char* shownPage;  // none: the address is refused before any page
    const char* message;    // none: the player closes the view
    const char* failure;
  };
  // The failure text quotes a status only if the payment page sent it: NOK is repeated, while the
  // other page's OK is dropped and leaves "status: " with nothing after it, just as closing the
  // view does.
  const std::vector<Case> cases{
      {"an http address", "http://pay.tarnwick.example/pg/StartPay/A1", nullptr, nullptr,
       "the payment address is not allowed"},
      {"a foreign host", "https://evil.example/pg/StartPay/A1", nullptr, nullptr, "the payment address is not allowed"},
      {"a result sent by another page", PaymentPage, "https://evil.example/done", R"({"key":"paymentDone","data":{"Status":"OK"}})",
       "status: "},
      {"the gateway's refusal", PaymentPage, PaymentPage, R"({"key":"paymentDone","data":{"Status":"NOK"}})", "status: NOK"},
      {"the player closes the view", PaymentPage, PaymentPage, nullptr, "status: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    proofs.clear();
    failures.clear();
    opensWith(c.address);
    store->PurchaseProduct("coinsmall-49000", "coin-pack-small", "");
    if (!c.shownPage) {
      // A refused address fails only after the server's reply, so this branch waits. In the other
      // branch the failure must come within postMessage or CloseWebView.
      ASSERT_TRUE(settle([&] { return ended(); }));
      EXPECT_FALSE(pageOpened(c.address));
    } else {
      ASSERT_TRUE(settle([&] { return pageOpened(c.address); }));
      page().pageLoaded(c.shownPage);
      if (c.message) {
        page().postMessage(c.message);
      } else {
        views->CloseWebView(std::nullopt);
      }
    }
    EXPECT_TRUE(proofs.empty());
    EXPECT_EQ(failures, std::vector<std::string>{c.failure});
    drain(300);  // the twin reply lands before the next case
    EXPECT_FALSE(store->PurchaseInProgress());
  }
}

}  // namespace
