// The loading panel against the local game server (the CTest fixture
// menu_devserver), in each connection type: a new player gets an id that is
// stored and reused by the next run, a known player keeps its stores, an
// ongoing game is routed to the match-making request.

#include <gtest/gtest.h>

#include <string>

#include "core/PlayerPrefsUtility.h"
#include "core/managers/GameManager.h"
#include "menu/LoadingPanel.h"
#include "network/Rest/API/RestHandler.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "tests/menu/support/LoadingPanelRuns.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using Managers::GameManager;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;
using ServerAndData::UserData;

class LoadingPanelOnServer : public menutest::LoadingPanelRuns {
 protected:
  LoadingPanelOnServer() : LoadingPanelRuns(TW_DEVSERVER_STATE_DIR) {}

  json::Tree account(const std::string& userId) { return control.account(userId); }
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
