// Sign-in against a local game server of its own (the CTest fixture
// signin_devserver, its tests one at a time): a refused or lost sign-in
// shows the connection-error popup whose OK signs in again; a new install
// with both transports makes one account; a server that forgot the player
// (killed and started again) gets one new sign-in, not a loop.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/managers/GameManager.h"
#include "menu/LoadingPanel.h"
#include "network/Rest/API/RestRequester.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketEmitter.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "platform/socketio/Manager.h"
#include "tests/menu/support/LoadingPanelRuns.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using Managers::GameManager;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Socket::IO::SocketEmitter;
using Modules::Network::Socket::IO::SocketIOHandler;
using ServerAndData::UserData;

constexpr const char* kPopup = "connectionError";

struct Operation {
  std::string userId;
  std::string transport;
  std::string name;
};

class SignInOnServer : public menutest::LoadingPanelRuns {
 protected:
  SignInOnServer() : LoadingPanelRuns(TW_DEVSERVER_STATE_DIR) {}

  // Frames of 1/60 s of clock time with the network served in between,
  // until `done` holds or `seconds` of clock time passed.
  bool passUntil(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) {
      waitForNetwork();
      t.step(engine::testing::TestEngine::kFrame);
    }
    return done();
  }

  void pressPopupOk() {
    ASSERT_TRUE(links.isOpen(kPopup));
    auto popup = links.open.at(kPopup);
    popup.onOk([this] { links.open.erase(kPopup); });
  }

  std::set<std::string> accountIds() {
    std::set<std::string> ids;
    const json::Tree reply = control.get("accounts");
    for (const auto& account : reply["accounts"]) ids.insert(account["userId"].get<std::string>());
    return ids;
  }

  std::vector<Operation> operations() {
    std::vector<Operation> out;
    const json::Tree reply = control.get("operations");
    for (const auto& op : reply["operations"]) {
      out.push_back({op["userId"].is_string() ? op["userId"].get<std::string>() : std::string(),
                     op["transport"].get<std::string>(), op["name"].get<std::string>()});
    }
    return out;
  }

  int signInsOf(const std::string& userId, const std::string& transport) {
    int count = 0;
    for (const Operation& op : operations()) {
      if (op.userId == userId && op.transport == transport && (op.name == "SignIn" || op.name == "sign_in")) ++count;
    }
    return count;
  }

  // A fault on the next sign-in reply over `transport` (a POST is not resent).
  void fault(const std::string& transport, json::Tree rule) {
    rule["transport"] = transport;
    rule["name"] = transport == "rest" ? "sign_in" : "SignIn";
    rule["count"] = 1;
    control.post("faults", rule);
  }

  bool socketOpen() const {
    auto* manager = SocketIOHandler::Manager();
    return manager && manager->socket().isOpen();
  }
};

TEST_P(SignInOnServer, AFailedSignInShowsThePopupWhoseRetrySignsInAndRoutesOnce) {
  struct Case {
    const char* what;
    json::Tree rest;    // the fault on POST sign_in
    json::Tree socket;  // the fault on the socket's SignIn (no HTTP status there)
  };
  const std::vector<Case> cases = {
      {"an error status in the reply",
       {{"action", "status"}, {"statusCode", 500}, {"response", R"({"error":"the server failed"})"}},
       {{"action", "status"}, {"statusCode", 500}, {"response", R"({"error":"the server failed"})"}}},
      {"an HTTP error", {{"action", "http-status"}, {"httpStatus", 500}, {"body", "down"}}, {{"action", "drop"}}},
      {"no reply", {{"action", "drop"}}, {{"action", "drop"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string id = knownPlayer();
    if (restOn()) fault("rest", c.rest);
    if (socketOn()) fault("socket", c.socket);
    const int sessions = GameManager::SessionNumber();
    const int popupsBefore = links.shownCount(kPopup);
    bootTransports();
    LoadingPanel& panel = startPanel();

    EXPECT_TRUE(passUntil([&] { return links.isOpen(kPopup); }, LoadingPanel::SignInAnswerSeconds + 2));
    EXPECT_EQ(panel.currentLoadingStep(), 0) << "nothing is routed without a player";
    EXPECT_GE(signInsOf(id, socketOn() ? "socket" : "rest"), 1);

    pressPopupOk();
    EXPECT_TRUE(passUntil([&] { return panel.currentLoadingStep() == 1; }, 5));
    passUntil([] { return false; }, 0.5);  // late answers of the failed attempt
    EXPECT_EQ(GameManager::SessionNumber(), sessions + 1) << "routed once";
    EXPECT_EQ(links.shownCount(kPopup), popupsBefore + 1);
    EXPECT_FALSE(links.isOpen(kPopup));
    ASSERT_TRUE(UserData::User.has_value());
    EXPECT_EQ(UserData::User->userId, id);
    stopRun();
  }
}

class NewInstallOnServer : public SignInOnServer {};

TEST_P(NewInstallOnServer, MakesOneAccountThatBothTransportsSpeakFor) {
  enum class Socket { Connected, DownUntilTheIdIsStored, BackAsNewUserWhileRestSignsIn };
  struct Case {
    const char* what;
    Socket socket;
  };
  for (const Case& c : std::vector<Case>{{"socket connected", Socket::Connected},
                                         {"socket down at the sign-in", Socket::DownUntilTheIdIsStored},
                                         {"socket back as NewUser meanwhile", Socket::BackAsNewUserWhileRestSignsIn}}) {
    SCOPED_TRACE(c.what);
    save_->deleteKey(UserData::UserIdKey);
    const std::set<std::string> before = accountIds();
    bootTransports();
    if (c.socket != Socket::Connected) {
      if (c.socket == Socket::BackAsNewUserWhileRestSignsIn) {
        fault("rest", {{"action", "delay"}, {"ms", 2500}});
      }
      control.post("disconnect", {{"userId", "*"}, {"mode", "transport"}});
      ASSERT_TRUE(settle([&] { return !socketOpen(); }));
    }
    const std::size_t handshakesBefore = control.get("handshakes")["handshakes"].size();
    LoadingPanel& panel = startPanel();
    EXPECT_TRUE(settle([&] { return panel.currentLoadingStep() == 1; }, 8000));
    const std::string id = UserData::LoadUserId();
    ASSERT_FALSE(id.empty());
    // The other transport signs in once the id is stored, carrying it; the
    // socket on its way back connects as the stored player.
    const char* follower = c.socket == Socket::Connected ? "rest" : "socket";
    EXPECT_TRUE(settle([&] { return socketOpen() && signInsOf(id, follower) == 1; }, 8000));
    drain(500);

    std::set<std::string> made;
    for (const std::string& account : accountIds()) {
      if (!before.contains(account)) made.insert(account);
    }
    EXPECT_EQ(made, std::set<std::string>{id}) << "one account, the one stored";
    EXPECT_EQ(signInsOf(id, follower), 1);
    // The connection now speaks for the stored player.
    bool connectedAsStored = false;
    const json::Tree players = control.get("players");
    for (const auto& player : players["players"]) connectedAsStored |= player["userId"] == id;
    EXPECT_TRUE(connectedAsStored);
    if (c.socket != Socket::Connected) {
      const json::Tree handshakes = control.get("handshakes")["handshakes"];
      ASSERT_GT(handshakes.size(), handshakesBefore);
      EXPECT_EQ(handshakes.back()["query"]["userId"], id) << "the socket came back carrying the id";
    }
    stopRun();
  }
}

TEST_P(SignInOnServer, AServerThatForgotThePlayerIsSignedInAgainOnceEachTime) {
  const std::string stateDir = TW_DEVSERVER_STATE_DIR;
  knownPlayer();
  bootTransports();
  LoadingPanel& panel = startPanel();
  ASSERT_TRUE(settle([&] { return panel.currentLoadingStep() == 1; }, 8000));
  drain(500);

  std::string previous = UserData::LoadUserId();
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE("restart " + std::to_string(time));
    // Killed and started again: the new server knows no account.
    ASSERT_EQ(std::system((stateDir + "/restart >/dev/null 2>&1").c_str()), 0);
    ASSERT_TRUE(accountIds().empty());
    if (socketOn()) {
      // Connected again, to the new server.
      EXPECT_TRUE(settle([&] { return socketOpen() && !control.get("handshakes")["handshakes"].empty(); }, 10000));
    }

    // The screens go on asking, several requests at once, each answered 401.
    auto ask = [] {
      for (int i = 0; i < 3; ++i) {
        SocketEmitter(EventName::GetUserShop).Emit();
        RestRequester::Create(EndPointName::get_user_shop, RestRequester::Method::Get)->Send();
      }
    };
    ask();
    EXPECT_TRUE(settle([&] { return UserData::LoadUserId() != previous; }, 8000)) << "signed in again";
    const std::string id = UserData::LoadUserId();
    drain(1000);
    ask();  // as the new player: answered
    drain(1500);

    EXPECT_EQ(accountIds(), std::set<std::string>{id}) << "one new account, no loop";
    int signIns = 0;
    for (const Operation& op : operations()) signIns += op.name == "SignIn" || op.name == "sign_in";
    EXPECT_EQ(signIns, (socketOn() ? 1 : 0) + (restOn() ? 1 : 0)) << "one sign-in over each transport";
    ASSERT_TRUE(UserData::User.has_value());
    EXPECT_EQ(UserData::User->userId, id);
    previous = id;
  }
}

INSTANTIATE_TEST_SUITE_P(BothTransports, NewInstallOnServer, testing::Values(ConnectionType::RestAndSocket));

INSTANTIATE_TEST_SUITE_P(EachConnectionType, SignInOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const testing::TestParamInfo<ConnectionType>& info) {
                           return std::string(json::enumName(info.param).value_or("Unknown"));
                         });

}  // namespace
