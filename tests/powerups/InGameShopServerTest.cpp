// The in-match purchase against the local game server (the CTest fixture
// powerups_devserver): it completes on the one reply that decides its own
// "PurchaseShopItem" / purchase_shop_item (a power-up state that happens to
// arrive first does not complete it), a refusal fails it once with
// "shopBuyFailed", and a second purchase while one waits is not sent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "network/Rest/API/RestHandler.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "powerups/InGamePowerUpCard.h"
#include "powerups/InGameShop.h"
#include "powerups/PowerUpHandler.h"
#include "powerups/PowerUpMatchState.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"
#include "tests/powerups/support/PowerUpItems.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;
using Modules::Shop::Enums::CurrencyType;
using ServerAndData::UserData;

// Compared as text with what the server received, so the order of the fields and the explicit
// nulls count as well.
constexpr const char* kRareHealBody =
    R"({"ShopItemId":"power-heal-rare","MarketPlace":0,"PurchaseToken":null,"PurchaseData":null,"DataSignature":null})";

// A test calls start() before anything else: until then shop is null and no transport is running.
// The client's wallet and the server's account are set apart from each other, which lets a test
// make the two disagree.
class InGameShopOnServer : public network::test::NetworkTest {
 protected:
  void start(ConnectionType type, int serverCoins) {
    static int next = 0;
    type_ = type;
    // The process id keeps parallel or repeated runs apart on the shared server, and the counter
    // keeps the tests of one process apart. Process 1234 would use beef00001234s1, then
    // beef00001234s2.
    links.userId = "beef0000" + std::to_string(::getpid()) + "s" + std::to_string(++next);
    links.connectionType = type;
    // serverCoins may be less than the client's 500. The client's own check then passes and the
    // refusal has to come from the server.
    control.post("player", {{"userId", links.userId}, {"coin", serverCoins}, {"key", 3}});
    // The wallet the client last heard: enough for the purchase.
    UserShop wallet;
    wallet.coin = 500;
    wallet.key = 3;
    UserData::UserShop = wallet;
    Managers::GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE_REAL_REWARD);
    bootTransports(type, control.port());
    shop = &engine::GameObject::create("InGameShop").addComponent<InGameShop>();
  }
  // The transports stop first, so that no late reply reaches a fixture that is being taken down.
  // The wallet and the game mode are static and would carry over into the next test, and a fault
  // that was never used up would stay on the server.
  ~InGameShopOnServer() override {
    stopTransports();
    UserData::UserShop.reset();
    Managers::GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE);
    control.post("faults/clear", json::Tree::object());
  }
  int transports() const { return type_ == ConnectionType::RestAndSocket ? 2 : 1; }

  void fault(const char* transport, const char* name, json::Tree rule) {
    control.faultOnce(links.userId, transport, name, std::move(rule));
  }
  // The requests of one operation the server received: "transport body" each.
  std::vector<std::string> received(const char* event, const char* endpoint) {
    std::vector<std::string> out;
    const json::Tree reply = control.post("operations", {{"userId", links.userId}});
    for (const auto& op : reply["operations"]) {
      // The same operation has one name as a socket event and another as a REST endpoint, so a
      // match on either counts.
      if (op["name"] == event || op["name"] == endpoint) {
        // A body that is not a string still counts as a request, with empty text after the
        // transport's name.
        out.push_back(op["transport"].get<std::string>() + " " + (op["body"].is_string() ? op["body"].get<std::string>() : ""));
      }
    }
    return out;
  }
  std::vector<std::string> purchases() { return received("PurchaseShopItem", "purchase_shop_item"); }
  // RestAndSocket passes both conditions and so expects two requests, while a single transport
  // expects one.
  std::vector<std::string> rareHealOnEachTransport() const {
    std::vector<std::string> out;
    if (type_ != ConnectionType::Rest) out.push_back(std::string("socket ") + kRareHealBody);
    if (type_ != ConnectionType::Socket) out.push_back(std::string("rest ") + kRareHealBody);
    return out;
  }
  // The two transports reach the server in no fixed order, so lists are sorted on both sides
  // before they are compared.
  static std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
  // The callbacks only count, so a purchase that ends twice shows up as a 2.
  void buy(const Modules::Shop::Models::ShopItem& item) {
    shop->BuyWithResource(item, [this] { ++succeeded; }, [this] { ++failed; });
  }
  static Modules::Shop::Models::ShopItem rareHeal() {
    return poweruptest::powerUpItem("power-heal-rare", PowerUpAbility::HEAL, PowerUpRarity::RARE, CurrencyType::COIN,
                                    "200");
  }

  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
  engine::LogCapture log;
  InGameShop* shop = nullptr;
  ConnectionType type_ = ConnectionType::Socket;
  int succeeded = 0, failed = 0;
};

class InGameShopOnEachTransport : public InGameShopOnServer, public testing::WithParamInterface<ConnectionType> {};

TEST_P(InGameShopOnEachTransport, APurchaseCompletesOnceOnItsOwnSuccessAndReportsIt) {
  start(GetParam(), 500);
  buy(rareHeal());
  // A power-up state that another screen asked for completes nothing.
  const std::string state = R"({"userId":"me","ownedPowerUps":{"0":{"rarities":{"0":1}}},"usedPowers":[]})";
  // Both replies go straight into the client's slots while the purchase is still waiting, so the
  // check on succeeded that follows sees their effect alone.
  SocketIOHandler::GetUserPowerUp()(SocketIO3Response{200, "GetUserPowerUp", state});
  RestHandler::GetUserPowerUp()(RestResponse(200, "get_user_power_up", state));
  EXPECT_EQ(succeeded, 0);

  // Waiting for either outcome lets a wrong failure show in the counts below instead of as a wait
  // that runs out.
  ASSERT_TRUE(settle([&] { return succeeded + failed > 0; }));
  drain(300);  // the twin over the other transport, if any, changes nothing
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_FALSE(shop->PurchasePending());
  EXPECT_EQ(sorted(purchases()), sorted(rareHealOnEachTransport()));
  // 500 - 200 = 300: the price is taken once, even when both transports carried the purchase.
  EXPECT_EQ(control.account(links.userId)["coin"], 300);
  EXPECT_TRUE(links.shown.empty());

  // The click and the start are reported under the item's id, the completed purchase under
  // Power-Life-RARE. The two resource events are the two sides of the trade: one power gained, 200
  // coins spent.
  for (const char* line : {
           "Design event: InGameShop:POWERUP:power-heal-rare:Clicked:RealReward_Normal_7days",
           "Design event: InGameShop:POWERUP:power-heal-rare:Started:RealReward_Normal_7days",
           "Design event: InGameShop:POWERUP:Power-Life-RARE:Purchased:RealReward_Normal_7days",
           "Resource Event: Source, PowerLifeB, InGameItem_Powers, InGameItem_Powers-Life-RARE, Amount: 1",
           "Resource Event: Sink, Coin, InGameItem_Powers, InGameItem_Powers-Life-RARE, Amount: 200",
       }) {
    EXPECT_TRUE(log.contains(line)) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Transports, InGameShopOnEachTransport,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         network::test::connectionName);

TEST_F(InGameShopOnServer, TheServersRefusalFailsThePurchaseOnceWithShopBuyFailed) {
  // The client believes it has 500 coins and the price is 200, so the purchase is sent, but the
  // server's account holds only 50.
  start(ConnectionType::RestAndSocket, 50);
  buy(rareHeal());
  ASSERT_TRUE(settle([&] { return succeeded + failed > 0; }));
  // Gives the other transport's refusal time to arrive, since it must not raise failed to 2 or
  // show a second toast.
  drain(300);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(succeeded, 0);
  EXPECT_EQ(links.shownCount("shopBuyFailed"), 1);
  EXPECT_TRUE(log.contains("Design event: InGameShop:POWERUP:HEAL-RARE:Failed:RealReward_Normal_7days"));
  EXPECT_FALSE(log.contains(":Purchased:"));
  EXPECT_EQ(control.account(links.userId)["coin"], 50);
}

TEST_F(InGameShopOnServer, ARefusalOnOneTransportWaitsForTheOthersSuccess) {
  start(ConnectionType::RestAndSocket, 500);
  // The socket's failure comes well ahead of the REST answer, which is held back by 400 ms. A
  // purchase that ended on the first reply would fail here.
  fault("socket", "PurchaseShopItem", {{"action", "status"}, {"statusCode", 500}});
  fault("rest", "purchase_shop_item", {{"action", "late"}, {"ms", 400}});
  buy(rareHeal());
  ASSERT_TRUE(settle([&] { return succeeded + failed > 0; }));
  drain(300);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(links.shownCount("shopBuyFailed"), 0);
  EXPECT_EQ(control.account(links.userId)["coin"], 300);
}

TEST_F(InGameShopOnServer, ASecondPurchaseWhileOneWaitsFailsAtOnceAndIsNotSent) {
  start(ConnectionType::RestAndSocket, 500);
  // With both replies held back, the first purchase is sure to be waiting when the second is
  // tried.
  fault("socket", "PurchaseShopItem", {{"action", "late"}, {"ms", 300}});
  fault("rest", "purchase_shop_item", {{"action", "late"}, {"ms", 300}});
  buy(rareHeal());
  int secondFailed = 0, secondSucceeded = 0;
  // This item costs 100 and the wallet still shows 500, so the waiting purchase is the only ground
  // for turning it down.
  shop->BuyWithResource(
      poweruptest::powerUpItem("power-key-limiter-common", PowerUpAbility::KEY_LIMITER, PowerUpRarity::COMMON,
                               CurrencyType::COIN, "100"),
      [&] { ++secondSucceeded; }, [&] { ++secondFailed; });
  // Checked with no waiting in between: the failure callback has to run inside BuyWithResource
  // itself.
  EXPECT_EQ(secondFailed, 1);
  ASSERT_TRUE(settle([&] { return succeeded + failed > 0; }));
  drain(300);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(secondSucceeded, 0);
  EXPECT_EQ(sorted(purchases()), sorted(rareHealOnEachTransport()));
  // Only the first price is gone. Had the second purchase gone through as well, 200 coins would
  // remain.
  EXPECT_EQ(control.account(links.userId)["coin"], 300);
}

TEST_F(InGameShopOnServer, APerAbilityCardLoadsOnceBuysWhatItLacksAndUsesIt) {
  start(ConnectionType::RestAndSocket, 500);
  // At health 1 the heal may be used; at full health its card would stay off and the wait below
  // would never end.
  PowerUpMatchState::PlayerHealth = [] { return std::optional<int>(1); };
  PowerUpHandler* handler = nullptr;
  InGamePowerUp* heal = nullptr;
  {
    // The batch spans the making of the handler and the filling of powerUpViews, and it closes
    // before the first wait.
    engine::Engine::LifecycleBatch batch(t.engine());
    auto& root = engine::GameObject::create("PerAbilityCards");
    handler = &root.addComponent<PowerUpHandler>();
    for (auto ability : {PowerUpAbility::KEY_LIMITER, PowerUpAbility::SUBMIT_TIME_INCREASE, PowerUpAbility::HEAL,
                         PowerUpAbility::HIDE_WORD}) {
      InGamePowerUp& card = BuildInGamePowerUpCard(root, ability);
      handler->powerUpViews.emplace_back(ability, card);
      if (ability == PowerUpAbility::HEAL) heal = &card;
    }
  }
  // The price shows that the catalogue has reached the card, and Interactable that the card can be
  // clicked.
  ASSERT_TRUE(settle([&] { return heal->price->text() == "100" && heal->Interactable(); }));
  // The poll keeps bringing power-up states: no catalogue request follows them.
  const std::string state = R"({"userId":"me","ownedPowerUps":{},"liveOwnedPowerUps":{},"usedPowers":[]})";
  for (int i = 0; i < 5; ++i) RestHandler::GetUserPowerUp()(RestResponse(200, "get_user_power_up", state));
  drain(200);
  EXPECT_EQ(received("GetShopItems", "get_shop_items").size(), 2u) << "one catalogue request per transport";
  // The five states above were put into the client's slot by hand, so the server has seen only the
  // handler's own request on each transport.
  EXPECT_EQ(received("GetUserPowerUp", "get_user_power_up").size(), 2u);

  // The account owns no heal, so this one click has to buy the item first and then use it.
  heal->powerUpButton->onClick();
  const std::vector<std::string> useOnEach{R"(socket {"ability":2,"rarity":0})", R"(rest {"ability":2,"rarity":0})"};
  // The use follows the purchase's reply, so the test waits until the server has heard it on both
  // transports.
  ASSERT_TRUE(settle([&] { return received("UsePowerUp", "use_power_up").size() >= 2; }));
  drain(200);
  EXPECT_EQ(sorted(received("UsePowerUp", "use_power_up")), sorted(useOnEach));
  EXPECT_EQ(purchases().size(), 2u);
  // 500 - 100 = 400: two purchase requests, one payment.
  EXPECT_EQ(control.account(links.userId)["coin"], 400);
  // The use went out twice but is counted once.
  EXPECT_EQ(handler->PowerUpUses(PowerUpAbility::HEAL), 1);
  // The hook is static and would otherwise still answer in later tests.
  PowerUpMatchState::PlayerHealth = nullptr;
}

}  // namespace
