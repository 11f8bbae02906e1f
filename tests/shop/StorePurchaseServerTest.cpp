// A store purchase against the local game server (the CTest fixture
// shop_devserver) with both transports: the store's flow starts once, and
// only for a purchase the server opened; the store's proof reaches the
// buyer, and its token is never logged in full.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/stores/FakeBillingPlugin.h"
#include "shop/CafeBazaar.h"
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
    links.userId = "5708e000" + std::to_string(::getpid()) + "s" + std::to_string(++next);
    links.connectionType = ConnectionType::RestAndSocket;
    control.post("player", {{"userId", links.userId}});
    bootTransports(ConnectionType::RestAndSocket, control.port());
    store = &engine::GameObject::create("CafeBazaar").addComponent<CafeBazaar>();
    auto fake = std::make_unique<FakeBillingPlugin>();
    fake->tokenSeed = [] { return Marketplace::PurchaseTokenPlaceHolder.value_or(std::string()); };
    plugin = fake.get();
    store->plugin = std::move(fake);
    const StoreBillingConfig config{"PUBLICKEY", "Toman"};
    store->Init(&config, false);
    store->PurchaseProductSucceed = [this](const PurchaseProductSucceedData& proof) { proofs.push_back(proof); };
    store->PurchaseProductFailed = [this](const std::string& message) { failures.push_back(message); };
  }
  ~StorePurchaseOnServer() override {
    control.post("faults/clear", json::Tree::object());
    stopTransports();
  }

  void fault(const char* transport, const char* name, json::Tree rule) {
    rule["transport"] = transport;
    rule["name"] = name;
    rule["userId"] = links.userId;
    rule["count"] = 1;
    control.post("faults", rule);
  }
  int initiatesReceived() {
    const json::Tree reply = control.post("operations", {{"userId", links.userId}});
    int n = 0;
    for (const auto& op : reply["operations"]) n += op["name"] == "InitiatePurchase" || op["name"] == "initiate_purchase";
    return n;
  }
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
    plugin->owned.clear();
    const int initiatesBefore = initiatesReceived();
    if (c.socketFault) fault("socket", "InitiatePurchase", *c.socketFault);
    if (c.restFault) fault("rest", "initiate_purchase", *c.restFault);
    store->PurchaseProduct("coins-1490000", "coins1", "");
    ASSERT_TRUE(settle([&] { return ended(); }));
    // Both replies (and any twin) have landed.
    drain(500);
    EXPECT_EQ(initiatesReceived() - initiatesBefore, 2);
    if (c.paid) {
      EXPECT_EQ(plugin->purchasesAsked, std::vector<std::string>{"coins-1490000"});
      ASSERT_EQ(proofs.size(), 1u);
      EXPECT_EQ(proofs[0].purchaseToken, "fakestore-" + *Marketplace::PurchaseTokenPlaceHolder);
      EXPECT_TRUE(failures.empty());
    } else {
      EXPECT_TRUE(plugin->purchasesAsked.empty());
      EXPECT_TRUE(proofs.empty());
      EXPECT_EQ(failures, std::vector<std::string>{"status: 409"});
    }
    EXPECT_FALSE(store->PurchaseInProgress());
  }
}

TEST_F(StorePurchaseOnServer, ACancelledPurchaseFailsWithTheStoresMessageAndTheTokenIsNeverLoggedInFull) {
  plugin->nextOutcome = FakeBillingPlugin::Outcome::Cancelled;
  store->PurchaseProduct("coins-1490000", "coins1", "");
  ASSERT_TRUE(settle([&] { return ended(); }));
  EXPECT_EQ(failures, std::vector<std::string>{"the purchase was cancelled by the user"});

  failures.clear();
  plugin->nextOutcome = FakeBillingPlugin::Outcome::Paid;
  engine::LogCapture log;
  store->PurchaseProduct("keys-900", "keys1", "");
  ASSERT_TRUE(settle([&] { return ended(); }));
  ASSERT_EQ(proofs.size(), 1u);
  for (const auto& entry : log.entries()) {
    EXPECT_EQ(entry.message.find(proofs[0].purchaseToken), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find(proofs[0].dataSignature), std::string::npos) << entry.message;
  }
  // The same product again, not consumed: the store refuses it.
  store->PurchaseProduct("keys-900", "keys1", "");
  ASSERT_TRUE(settle([&] { return !failures.empty(); }));
  EXPECT_EQ(failures, std::vector<std::string>{"the product is owned already"});
}

}  // namespace
