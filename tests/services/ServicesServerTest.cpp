// Against the local game server (CTest fixture services_devserver): the push
// token registration at each menu visit, a push sent by the server shown in
// the tray, and the rewards bar's ad request, heard once per pay-out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "network/ServerAndData/CurrentMatch.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/push/PushServices.h"
#include "services/GameAnalyticsManager.h"
#include "services/ads/AdCallbacks.h"
#include "services/push/NotificationController.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using Modules::Notification::NotificationController;
using network::test::DevserverControl;
using platform::push::PushServices;

// Runs the notification controller and the ad callbacks over real transports and judges them by
// what the server recorded. Each test calls boot() first: it makes a new user id, registers that
// player and starts the transports. operations() then asks for that id alone, so a test counts
// only its own traffic. Replies take time, so expected results are awaited with settle(), while
// checks that nothing further arrives first let time pass with drain().
class ServicesOnServer : public network::test::NetworkTest {
 protected:
  void boot(ConnectionType type) {
    // Static, so it counts on across tests and repeated boots, while the process id separates
    // parallel runs. The second boot in process 812 gives 5e7c0000812s2.
    static int next = 0;
    links.userId = "5e7c0000" + std::to_string(::getpid()) + "s" + std::to_string(++next);
    links.connectionType = type;
    // The player is registered before the transports start under its id.
    control.post("player", {{"userId", links.userId}});
    bootTransports(type, control.port());
  }
  // The body runs before `control` is destroyed. After the rewards bar test the transports are
  // already stopped, so stopping them a second time has to be harmless.
  ~ServicesOnServer() override { stopTransports(); }

  // One action has a different name on each transport, so both are matched. With both transports
  // on, an action therefore yields two entries.
  std::vector<json::Tree> operations(const std::string& socketName, const std::string& restName) {
    std::vector<json::Tree> found;
    // Held in a named value because the loop refers into it; matching entries are copied out
    // before it goes.
    const json::Tree reply = control.post("operations", {{"userId", links.userId}});
    for (const auto& op : reply["operations"]) {
      if (op["name"] == socketName || op["name"] == restName) found.push_back(op);
    }
    return found;
  }
  DevserverControl control{TW_DEVSERVER_STATE_DIR};
};

TEST_F(ServicesOnServer, EachMenuVisitSendsThePushTokenOnBothTransportsAndTheServerSeesIt) {
  boot(ConnectionType::RestAndSocket);
  // Built from the unique user id, so the account check below cannot be met by a token from an
  // earlier run.
  PushServices::current().token = "fcm-" + links.userId;
  auto& controller = engine::GameObject::create("NotificationController").addComponent<NotificationController>();
  GameAnalyticsManager::Instance();
  t.step();

  controller.GetFirebaseTokenAndCreate();
  // One visit on two transports makes two entries. The count after the second visit is 4, because
  // the server's record keeps growing.
  ASSERT_TRUE(settle([&] { return operations("NotificationStatusData", "notification_status_data").size() == 2; }));
  for (const auto& op : operations("NotificationStatusData", "notification_status_data")) {
    if (op["transport"] == "socket") {
      EXPECT_EQ(op["body"], "") << "the socket event has no body";
    }
  }
  const json::Tree account = control.account(links.userId);
  EXPECT_EQ(account["pushToken"], "fcm-" + links.userId);
  EXPECT_EQ(account["gameAnalyticId"], platform::analytics::AnalyticsServices::current().gameAnalyticsUserId);

  // The second visit sends the same token without fetching it again.
  controller.GetFirebaseTokenAndCreate();
  ASSERT_TRUE(settle([&] { return operations("NotificationStatusData", "notification_status_data").size() == 4; }));
  EXPECT_EQ(PushServices::current().tokenRequests(), 1);

  // A push the server sends to the player reaches the tray.
  PushServices::current().pollGateway(control.url() + "/control/notifications/take");
  control.post("notifications", {{"userId", links.userId}, {"title", "تارنویک"}, {"body", "صندوقچه‌ات آماده است"}});
  ASSERT_TRUE(settle([&] {
    // Moves the clock on by one poll interval only while the tray is empty, so polling repeats
    // until the server's push has come through.
    if (PushServices::current().tray().empty()) advance(PushServices::GatewayPollSeconds);
    return !PushServices::current().tray().empty();
  }));
  EXPECT_EQ(PushServices::current().tray().back(),
            (platform::push::ShownNotification{"تارنویک", "صندوقچه‌ات آماده است"}));
}

TEST_F(ServicesOnServer, AnEmptyTokenSendsNothing) {
  boot(ConnectionType::RestAndSocket);
  PushServices::current().token = std::string();
  auto& controller = engine::GameObject::create("NotificationController").addComponent<NotificationController>();
  t.step();
  controller.GetFirebaseTokenAndCreate();
  // There is no event to wait for, so both calls just give an unwanted send its chance before the
  // record is read.
  drain(300);
  advance(0.5);
  EXPECT_TRUE(operations("NotificationStatusData", "notification_status_data").empty());
}

TEST_F(ServicesOnServer, EachRewardsBarPayOutIsHeardOnceWhateverTheTransports) {
  // Each round boots a new player, so the operation counts start from zero again.
  for (ConnectionType type : {ConnectionType::Socket, ConnectionType::RestAndSocket}) {
    SCOPED_TRACE(type == ConnectionType::Socket ? "socket" : "both");
    boot(type);
    auto& callbacks = engine::GameObject::create("RewardsBarAd").addComponent<AdCallbacks>();
    int refreshes = 0;
    callbacks.rewardsBarRefresh += [&] { ++refreshes; };
    Modules::Network::ServerAndData::CurrentMatch::GameID.clear();
    callbacks.RewardBarAdCallback();
    ASSERT_TRUE(settle([&] { return refreshes == 1; }));
    Modules::Network::ServerAndData::CurrentMatch::GameID = "g-last";
    callbacks.RewardBarAdCallback();
    // Accepts more than two so that an extra refresh ends the wait and is reported by the exact
    // check after the drain.
    ASSERT_TRUE(settle([&] { return refreshes >= 2; }));
    drain(300);
    EXPECT_EQ(refreshes, 2) << "one refresh per pay-out";
    const auto sent = operations("DecreaseRewardBarEndDate", "decrease_reward_bar_end_date");
    // Two pay-outs over one transport make 2 operations, over two transports 4, yet the refreshes
    // stay at 2 in both rounds.
    ASSERT_EQ(sent.size(), type == ConnectionType::Socket ? 2u : 4u);
    // The first pay-out came with no last match and the second with one, so the ends of the list
    // show both forms of the body.
    EXPECT_EQ(sent.front()["body"], R"({"GameId":null})");
    EXPECT_EQ(sent.back()["body"], R"({"GameId":"g-last"})");
    Modules::Network::ServerAndData::CurrentMatch::GameID.clear();
    // The component goes while `refreshes`, which its handler refers to, is still in scope, and
    // before the next round boots again.
    engine::destroy(callbacks.gameObject());
    stopTransports();
  }
}

}  // namespace
