// Match-making and emoji against the local game server (the CTest fixture
// match_devserver), in each connection type: a match found by the socket
// push or the REST poll leads once to the match screen, a cancel leads to the
// main menu and a refused one leaves the search going; an emoji cast reaches
// the server and the opponent's emoji shows once although the poll repeats it;
// quitting while searching still tells the server, and soon ends even when
// the server does not answer.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include <chrono>
#include <set>
#include <string>
#include <tuple>

#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "match/emoji/EmojiWidgets.h"
#include "match/panels/MatchMakePanel.h"
#include "match/status/MassiveData.h"
#include "menu/MenuDataHolder.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "MatchMakeStack.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"
#include "tutorials/TutorialMasterManager.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using Managers::GameManager;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestConfig;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Socket::IO::SocketConfig;
using Modules::Network::Socket::IO::SocketIOHandler;
using Panels::MatchMakePanel;

class MatchOnServer : public network::test::NetworkTest, public testing::WithParamInterface<ConnectionType> {
 protected:
  MatchOnServer() {
    links.connectionType = GetParam();
    static int next = 0;
    links.userId = "cafe0000" + std::to_string(::getpid()) + "m" + std::to_string(++next);
    json::Tree player = json::Tree::object();
    player["userId"] = links.userId;
    control.post("player", player);
    User me;
    me.userId = links.userId;
    me.username = "بازیکن";
    ServerAndData::UserData::LatestUserData = me;
    MenuDataHolder::data.clear();
    GameManager::ActiveGameMode = GameMode::PVP_TURN_BASE;
    auto& tutorials = engine::GameObject::create("Tutorials").addComponent<TutorialMasterManager>();
    tutorials.preferences = &prefs_;
    prefs_.setInt(TutorialMasterManager::ThirdGamePlayTutorialKey, 1);
    bootTransports(GetParam(), control.port());
  }
  ~MatchOnServer() override {
    GameManager::CancelMatchMakeRequest();
    stopTransports();
    // A quit mid-search may leave the player waiting on the server, where the
    // next test's player would be paired with it.
    control.post("games/stop-waiting", {{"userId", links.userId}});
    ServerAndData::UserData::LatestUserData.reset();
    MenuDataHolder::data.clear();
  }

  bool socketOn() const { return GetParam() != ConnectionType::Rest; }
  bool restOn() const { return GetParam() != ConnectionType::Socket; }

  void matchSettings(int matchDelayMs) {
    json::Tree settings = json::Tree::object();
    settings["matchDelayMs"] = matchDelayMs;
    settings["botDelayMs"] = 60000;
    settings["turnMs"] = 60000;
    control.post("games", settings);
  }

  // The match-making screen on a panel stack, with stand-ins for the screens it leads to.
  MatchMakePanel& showMatchMaking() {
    GameManager::SendMatchMakeRequest();
    MatchMakePanel& panel = stack_.push();
    t.step(0);
    return panel;
  }
  std::string top() const { return stack_.top(); }
  int onStack(const std::string& name) const { return stack_.count(name); }
  // Frames of game time until `done`, each serving the network.
  bool advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    for (double s = 0; s < maxSeconds; s += 0.1) {
      if (done()) return true;
      advance(0.1);
      waitForNetwork();
    }
    // The simulated seconds pass in a few real milliseconds each: on a loaded
    // machine the server's answer may still be on its way. Frames go on, the
    // clock standing, for up to about two seconds of real time.
    for (int i = 0; i < 2000 && !done(); ++i) {
      t.step(0);
      waitForNetwork();
    }
    return done();
  }

  json::Tree game() {
    const json::Tree games = control.get("games");
    for (const auto& g : games["games"]) {
      for (const auto& p : g["players"]) {
        if (p["userId"] == links.userId && !g["finished"].get<bool>()) return g;
      }
    }
    return json::Tree();
  }
  std::string botId() {
    const json::Tree g = game();
    if (g.is_null()) return "";
    for (const auto& p : g["players"]) {
      if (p["userId"] != links.userId) return p["userId"].get<std::string>();
    }
    return "";
  }
  // The game manager as the boot leaves it: it logs the player out at quit.
  void bootGameManager() { engine::GameObject::create("Game").addComponent<GameManager>().BootSequence(); }
  // Quits the engine as the program does; returns how long it took.
  double quit() {
    const auto start = std::chrono::steady_clock::now();
    t.engine().quit();
    // The quit destroyed them.
    socketHandler = nullptr;
    restHandler = nullptr;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // What the server received from this player, as "transport:name".
  std::set<std::string> received() {
    std::set<std::string> names;
    const json::Tree reply = control.post("operations", {{"userId", links.userId}});
    for (const auto& op : reply["operations"]) {
      names.insert(op["transport"].get<std::string>() + ":" + op["name"].get<std::string>());
    }
    return names;
  }
  // A fault rule for this player's next reply of `name`: status 500.
  void fault(const char* transport, const char* name) {
    faultRule(transport, name, {{"action", "status"}, {"statusCode", 500}, {"count", 1}});
  }
  // A fault rule for this player's replies of `name`: `action` and its settings.
  void faultRule(const char* transport, const char* name, json::Tree rule) {
    rule["transport"] = transport;
    rule["name"] = name;
    rule["userId"] = links.userId;
    control.post("faults", rule);
  }

  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
  engine::PreferenceStore prefs_;
  matchtest::MatchMakeStack stack_;
};

TEST_P(MatchOnServer, AMatchFoundLeadsOnceToTheMatchScreenWithTheOpponentsRecord) {
  matchSettings(0);
  MatchMakePanel& panel = showMatchMaking();
  ASSERT_TRUE(advanceUntil([&] { return panel.IsGameCreatedResponseCollected; }, 5));
  const std::string bot = botId();
  ASSERT_FALSE(bot.empty());
  ASSERT_TRUE(advanceUntil([&] { return top() == MatchMakePanel::GamePanelTemplate; }, 4));
  // The other transport's answers (a repeated push, further polls) change nothing.
  advance(4);
  drain(200);
  EXPECT_EQ(onStack(MatchMakePanel::GamePanelTemplate), 1);
  auto opponent = MenuDataHolder::Take<User>(MatchMakePanel::OpponentInfoKey);
  ASSERT_TRUE(opponent.has_value());
  EXPECT_EQ(opponent->userId, bot);
  EXPECT_FALSE(opponent->username.empty());
  EXPECT_FALSE(panel.Polling());
}

TEST_P(MatchOnServer, ACancelLeadsToTheMainMenuAndARefusedOneLeavesTheSearchGoing) {
  matchSettings(60000);
  MatchMakePanel& panel = showMatchMaking();
  drain(200);
  // The first cancel is refused on every transport in use.
  if (socketOn()) fault("socket", "CancelMatchMake");
  if (restOn()) fault("rest", "cancel_match_make");
  panel.cancelMatchMakeButton->onClick();
  EXPECT_FALSE(panel.cancelMatchMakeButton->interactable());
  ASSERT_TRUE(advanceUntil([&] { return panel.cancelMatchMakeButton->interactable(); }, 5));
  EXPECT_EQ(top(), MatchMakePanel::TemplateName);

  panel.cancelMatchMakeButton->onClick();
  ASSERT_TRUE(advanceUntil([&] { return top() == MatchMakePanel::MainMenuTemplate; }, 5));
  advance(1);
  drain(200);
  EXPECT_EQ(onStack(MatchMakePanel::MainMenuTemplate), 1);
  EXPECT_FALSE(panel.Polling());
}

TEST_P(MatchOnServer, ACancelStillOnItsWayWhenTheMatchIsFoundChangesNothingAndTheMatchIsPlayed) {
  matchSettings(300);
  // The cancel is held on its way, so that it reaches the server after the match is made.
  for (const auto& [on, transport, name] : {std::tuple{socketOn(), "socket", "CancelMatchMake"},
                                            std::tuple{restOn(), "rest", "cancel_match_make"}}) {
    if (on) faultRule(transport, name, {{"action", "delay"}, {"ms", 2000}});
  }
  MatchMakePanel& panel = showMatchMaking();
  panel.cancelMatchMakeButton->onClick();
  ASSERT_TRUE(panel.CancelPending());
  for (int i = 0; i < 200 && !panel.IsGameCreatedResponseCollected; ++i) {
    advance(0.05);
    drain(10);
  }
  ASSERT_TRUE(panel.IsGameCreatedResponseCollected) << "no match found";
  ASSERT_EQ(top(), MatchMakePanel::TemplateName);
  // The cancel's answers arrive while the found match is on show.
  ASSERT_TRUE(settle([&] { return !panel.CancelPending(); }, 5000)) << "the cancel was never answered";
  ASSERT_TRUE(advanceUntil([&] { return top() == MatchMakePanel::GamePanelTemplate; }, 4));
  advance(1);
  drain(200);
  EXPECT_EQ(onStack(MatchMakePanel::MainMenuTemplate), 0);
  EXPECT_EQ(top(), MatchMakePanel::GamePanelTemplate);
  EXPECT_FALSE(game().is_null()) << "the server's match goes on";
}

TEST_P(MatchOnServer, EmojiGoToTheServerAndTheOpponentsShowOnceThoughThePollRepeatsIt) {
  matchSettings(0);
  GameManager::SendMatchMakeRequest();
  ASSERT_TRUE(advanceUntil([&] { return !botId().empty(); }, 5));
  GameManager::CancelMatchMakeRequest();
  EmojiWidgets w;
  {
    engine::Engine::LifecycleBatch batch(t.engine());
    w = createEmojiSystem(engine::GameObject::create("GamePanel"));
  }
  t.step(0);
  // The match screen's poll, as it dispatches the batched reply.
  engine::ScopedConnection poll = RestHandler::GamePlayMassiveData().add(&Panels::DispatchGamePlayMassiveData);
  auto opponentShown = [&] { return w.opponentViewer->displayPosition->childCount(); };

  const EmojiCard card = w.catalogue->GetEmojis().at(0);
  w.selector->OnEmojiClick(card);
  const std::size_t casts = (socketOn() ? 1 : 0) + (restOn() ? 1 : 0);
  ASSERT_TRUE(settle([&] { return game()["emojis"].size() == casts; }));
  const json::Tree casts_ = game();
  for (const auto& cast : casts_["emojis"]) {
    EXPECT_EQ(cast["emojiId"], card.emojiID);
    EXPECT_EQ(cast["userId"], links.userId);
  }
  EXPECT_EQ(w.playerViewer->displayPosition->childCount(), 1u);
  EXPECT_EQ(opponentShown(), 0u) << "the own cast is not the opponent's";

  json::Tree botCast = json::Tree::object();
  botCast["userId"] = links.userId;
  botCast["emojiId"] = w.catalogue->GetEmojis().at(1).emojiID;
  control.post("games/cast-emoji", botCast);
  for (int i = 0; i < 3; ++i) {
    RestRequester::Create(EndPointName::game_play_massive_data, RestRequester::Method::Get)->Send();
    drain(150);
  }
  ASSERT_TRUE(settle([&] { return opponentShown() >= 1; }));
  drain(200);
  EXPECT_EQ(opponentShown(), 1u);
}

TEST_P(MatchOnServer, QuittingWhileSearchingTellsTheServerOfTheCancelAndTheLogOut) {
  bootGameManager();
  matchSettings(60000);
  showMatchMaking();
  drain(200);
  control.post("operations/clear", {{"userId", links.userId}});
  EXPECT_LT(quit(), 1.0);
  std::set<std::string> expected;
  if (socketOn()) expected.insert({"socket:CancelMatchMake", "socket:LogOut"});
  if (restOn()) expected.insert({"rest:cancel_match_make", "rest:log_out"});
  // Written before the quit ended; the server may log them a moment later.
  std::set<std::string> got;
  for (int i = 0; i < 20; ++i) {
    got = received();
    if (std::includes(got.begin(), got.end(), expected.begin(), expected.end())) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  for (const std::string& name : expected) EXPECT_TRUE(got.contains(name)) << name;
}

TEST_P(MatchOnServer, AQuitWhoseLastRequestsGetNoAnswerStillEndsWithinASecond) {
  bootGameManager();
  matchSettings(60000);
  showMatchMaking();
  drain(200);
  // From now on the server holds every reply to this player for 10 s.
  json::Tree rule = json::Tree::object();
  rule["transport"] = "*";
  rule["name"] = "*";
  rule["action"] = "delay";
  rule["ms"] = 10000;
  rule["userId"] = links.userId;
  control.post("faults", rule);
  EXPECT_LT(quit(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(EachConnectionType, MatchOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const testing::TestParamInfo<ConnectionType>& info) {
                           return std::string(json::enumName(info.param).value_or("Unknown"));
                         });

}  // namespace
