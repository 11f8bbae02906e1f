// The loading panel against the local game server (the CTest fixture
// menu_devserver), in each connection type: a new player gets an id that is
// stored and reused by the next run, a known player keeps its stores, an
// ongoing game is routed to the match-making request.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "app/PlayerStores.h"
#include "core/PlayerPrefsUtility.h"
#include "core/services/ServiceLocator.h"
#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SaveFile.h"
#include "menu/LoadingPanel.h"
#include "network/Common/GameLinks.h"
#include "network/Rest/API/RestHandler.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using Managers::GameManager;
using Modules::Network::Rest::API::RestConfig;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketConfig;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;
using ServerAndData::UserData;

class LoadingPanelOnServer : public network::test::NetworkTest,
                             public testing::WithParamInterface<ConnectionType> {
 protected:
  LoadingPanelOnServer() {
    links.connectionType = GetParam();
    // The transports read the player id the save file holds, as in the game.
    Modules::Network::Common::GameLinks::Get().userId = [] { return UserData::LoadUserId(); };
    t.engine().application().version = "1.4.2";
    // Outside the home region every tutorial counts as passed, so a player
    // without an ongoing game goes to the main menu.
    EXPECT_TRUE(t.clock().setTimeZone("Europe/Paris"));
  }
  ~LoadingPanelOnServer() override {
    GameManager::CancelMatchMakeRequest();
    stopRun();
    Modules::Utilities::TarnwickServices::Scripts::ServiceLocator::Clear();
  }

  bool socketOn() const { return GetParam() != ConnectionType::Rest; }
  bool restOn() const { return GetParam() != ConnectionType::Socket; }

  // One run of the game: the transports of the connection type boot, then
  // the loading panel starts and waits for its sign-in reply.
  LoadingPanel& run() {
    bootTransports(GetParam(), control.port());
    panel_ = &engine::GameObject::create("LoadingPanel").addComponent<LoadingPanel>();
    t.step(0);
    EXPECT_TRUE(settle([&] { return panel_->currentLoadingStep() == 1; }, 10000));
    drain(300);  // the other transport's answer, when both are on
    return *panel_;
  }

  void stopRun() {
    GameManager::CancelMatchMakeRequest();
    if (panel_) engine::destroy(panel_->gameObject());
    panel_ = nullptr;
    stopTransports();
  }

  json::Tree account(const std::string& userId) { return control.account(userId); }

  std::string knownPlayer(const json::Tree& state = json::Tree::object()) {
    static int next = 0;
    const std::string id = "beef0000" + std::to_string(::getpid()) + "k" + std::to_string(++next);
    json::Tree body = state;
    body["userId"] = id;
    control.post("player", body);
    save_->set(UserData::UserIdKey, id);
    return id;
  }

  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
  app::PlayerStores stores_{t.engine()};
  engine::SaveFile* save_ = &stores_.saveFile;
  LoadingPanel* panel_ = nullptr;
};

TEST_P(LoadingPanelOnServer, ANewPlayerIsWipedStoredAndSignsInWithTheSameIdNextRun) {
  // Left behind by an earlier install: no id, but old values in both stores.
  save_->set("phoneNumber", std::string("09121234567"));
  PlayerPrefsUtility::SetString("firstResult", "DONE");
  const int before = GameManager::MatchMakeRequestCount();

  run();
  const std::string id = UserData::LoadUserId();
  ASSERT_FALSE(id.empty());
  EXPECT_NE(id, "NewUser");
  EXPECT_FALSE(account(id).is_null()) << "the server knows the stored id";
  EXPECT_FALSE(save_->hasKey("phoneNumber"));
  EXPECT_FALSE(PlayerPrefsUtility::HasKey("firstResult"));
  EXPECT_EQ(GameManager::MatchMakeRequestCount(), before) << "no ongoing game: the main menu";
  stopRun();

  // The next run signs in with the stored id and wipes nothing.
  PlayerPrefsUtility::SetString("firstResult", "DONE");
  run();
  EXPECT_EQ(UserData::LoadUserId(), id);
  ASSERT_TRUE(UserData::User.has_value());
  EXPECT_EQ(UserData::User->userId, id) << "the server signed in the stored player, not a new one";
  EXPECT_TRUE(PlayerPrefsUtility::HasKey("firstResult"));
}

TEST_P(LoadingPanelOnServer, AKnownPlayerKeepsItsStores) {
  const std::string id = knownPlayer();
  save_->set("phoneNumber", std::string("09121234567"));
  LoadingPanel& panel = run();
  EXPECT_EQ(UserData::LoadUserId(), id);
  EXPECT_TRUE(save_->hasKey("phoneNumber"));
  EXPECT_FALSE(panel.OnGoingGame());
  ASSERT_TRUE(UserData::User.has_value());
  EXPECT_EQ(UserData::User->userId, id);
  EXPECT_FALSE(UserData::User->username.empty());
}

TEST_P(LoadingPanelOnServer, AnOngoingGameIsRoutedToTheMatchMakingRequest) {
  knownPlayer({{"ongoingGame", 1}});
  int accepted = 0;
  engine::ScopedConnection a = SocketIOHandler::MatchMakeRequest().add([&](const SocketIO3Response& r) {
    if (r.StatusCode == 200 && r.Response == "200") ++accepted;
  });
  engine::ScopedConnection b = RestHandler::MatchMakeRequest().add([&](const RestResponse& r) {
    if (r.StatusCode() == 200 && r.Response() == "200") ++accepted;
  });
  const int before = GameManager::MatchMakeRequestCount();
  LoadingPanel& panel = run();
  EXPECT_TRUE(panel.OnGoingGame());
  EXPECT_EQ(panel.OnGoingGameMode(), GameMode::PVP_TURN_BASE);
  EXPECT_EQ(GameManager::ActiveGameMode, GameMode::PVP_TURN_BASE);
  EXPECT_EQ(GameManager::MatchMakeRequestCount(), before + 1);
  const int expected = (socketOn() ? 1 : 0) + (restOn() ? 1 : 0);
  EXPECT_TRUE(settle([&] { return accepted == expected; }));
}

INSTANTIATE_TEST_SUITE_P(EachConnectionType, LoadingPanelOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const testing::TestParamInfo<ConnectionType>& info) {
                           return std::string(json::enumName(info.param).value_or("Unknown"));
                         });

}  // namespace
