#pragma once
// Runs of the game up to the loading panel's sign-in against a local game
// server, once per connection type: the transports boot, the panel starts,
// and the player it signs in is the save file's (a known player, or none).

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "app/PlayerStores.h"
#include "core/managers/GameManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SaveFile.h"
#include "menu/LoadingPanel.h"
#include "network/Common/GameLinks.h"
#include "network/ServerAndData/UserData.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"

namespace menutest {

class LoadingPanelRuns : public network::test::NetworkTest, public testing::WithParamInterface<ConnectionType> {
 protected:
  explicit LoadingPanelRuns(const std::string& stateDir) : control(stateDir) {
    links.connectionType = GetParam();
    // The transports read the player id the save file holds, as in the game.
    Modules::Network::Common::GameLinks::Get().userId = [] { return ServerAndData::UserData::LoadUserId(); };
    t.engine().application().version = "1.4.2";
    // Outside the home region every tutorial counts as passed, so a player
    // without an ongoing game goes to the main menu.
    EXPECT_TRUE(t.clock().setTimeZone("Europe/Paris"));
  }
  ~LoadingPanelRuns() override {
    stopRun();
    Modules::Utilities::TarnwickServices::Scripts::ServiceLocator::Clear();
  }

  bool socketOn() const { return GetParam() != ConnectionType::Rest; }
  bool restOn() const { return GetParam() != ConnectionType::Socket; }

  void bootTransports() { NetworkTest::bootTransports(GetParam(), control.port()); }
  // The loading panel starts (its sign-in is sent).
  LoadingPanel& startPanel() {
    panel_ = &engine::GameObject::create("LoadingPanel").addComponent<LoadingPanel>();
    t.step(0);
    return *panel_;
  }
  // One run of the game: the transports boot, then the loading panel starts
  // and waits for its sign-in reply.
  LoadingPanel& run() {
    bootTransports();
    startPanel();
    EXPECT_TRUE(settle([&] { return panel_->currentLoadingStep() == 1; }, 10000));
    drain(300);  // the other transport's answer, when both are on
    return *panel_;
  }
  void stopRun() {
    Managers::GameManager::CancelMatchMakeRequest();
    if (panel_) engine::destroy(panel_->gameObject());
    panel_ = nullptr;
    stopTransports();
  }

  // An account the server knows, stored as the device's player.
  std::string knownPlayer(const json::Tree& state = json::Tree::object()) {
    static int next = 0;
    const std::string id = "beef0000" + std::to_string(::getpid()) + "k" + std::to_string(++next);
    json::Tree body = state;
    body["userId"] = id;
    control.post("player", body);
    save_->set(ServerAndData::UserData::UserIdKey, id);
    return id;
  }

  network::test::DevserverControl control;
  app::PlayerStores stores_{t.engine()};
  engine::SaveFile* save_ = &stores_.saveFile;
  LoadingPanel* panel_ = nullptr;
};

}  // namespace menutest
