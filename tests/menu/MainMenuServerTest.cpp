// The road from the loading panel to a match against the local game server
// (the CTest fixture menu_devserver), in each connection type: a returning
// player reaches the main menu, which asks for everything it draws; a play
// the server refuses (402) shows the toast and pushes nothing; an accepted
// play pushes the match-making screen once; a fresh install goes straight to
// the first tutorial's match-making.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/managers/GameManager.h"
#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "core/PlayerPrefsUtility.h"
#include "menu/LoadingDataCacheManager.h"
#include "menu/LoadingPanel.h"
#include "menu/MainMenuPanel.h"
#include "shop/Affordability.h"
#include "tests/menu/support/StandInPanel.h"
#include "network/ServerAndData/UserData.h"
#include "tests/menu/support/LoadingPanelRuns.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using Managers::GameManager;
using ServerAndData::UserData;

// Drives the real loading panel and main menu against a server whose accounts are set up and whose
// received operations are read back through `control`. A test names its player with knownPlayer,
// or leaves that out for a fresh install, then start() boots the transports and pushes the loading
// panel, menuLoaded() waits for the menu's data and play() asks for a match. Outcomes are read
// from the panel stack, the static tables of MainMenuPanel, GameManager and the server's list of
// operations. That list and the clean-up on the server go by userId_, so it has to be set before
// either is used.
class MainMenuOnServer : public menutest::LoadingPanelRuns {
 protected:
  MainMenuOnServer() : LoadingPanelRuns(TW_DEVSERVER_STATE_DIR) {
    // These tables are static and outlive a test. menuLoaded() waits for entries in them, so
    // leftovers would end its wait before this run's answers came.
    MainMenuPanel::GameModeEntranceFees.clear();
    MainMenuPanel::GameModeRewards.clear();
    MainMenuPanel::ActiveGameModeState.clear();
    auto& resources = engine::Resources::current();
    menutest::AddStandInPanel(LoadingPanel::MatchMakeTemplate);
    MainMenuPanel::AddTemplate(resources);
    LoadingPanel::AddTemplate(resources);
  }
  ~MainMenuOnServer() override {
    // An accepted play can leave the player waiting on the server, which outlives the test. The id
    // is empty when the test ended before it knew its player.
    if (!userId_.empty()) control.post("games/stop-waiting", json::Tree::object({{"userId", userId_}}));
    // Null when start() never ran, or when the test destroyed the stack itself as the routing test
    // does after each case.
    if (stack_) engine::destroy(stack_->gameObject());
  }

  // The game from the transports' boot to the loading panel's routing.
  void start() {
    // The transports come first because the panel signs in over them.
    bootTransports();
    stack_ = &engine::GameObject::create("PanelStack").addComponent<engine::PanelStack>();
    stack_->push(LoadingPanel::TemplateName);
    t.step(0);
  }
  // Gives "" before start() and for an empty stack, so it can be polled at any time without a null
  // check.
  std::string top() const { return stack_ && stack_->top() ? stack_->top()->templateName() : ""; }
  // Looks through the whole stack, so a second push hidden under the top panel is counted too.
  // Unlike top(), it needs start() to have run.
  int pushes(const std::string& name) const {
    int n = 0;
    for (std::size_t i = 0; i < stack_->size(); ++i) n += stack_->panel(i)->templateName() == name;
    return n;
  }
  MainMenuPanel* menu() const {
    return top() == MainMenuPanel::TemplateName ? stack_->top()->getComponent<MainMenuPanel>() : nullptr;
  }
  // The menu shown with every one of its data requests answered.
  MainMenuPanel& menuLoaded() {
    // Each term waits for a different piece of data, and `m` is tested first because the last term
    // reads through it.
    EXPECT_TRUE(settle(
        [&] {
          MainMenuPanel* m = menu();
          return m && UserData::GetUserShop() && UserData::GetUserTournament() &&
                 MainMenuPanel::GameModeEntranceFees.count(GameMode::PVP_TURN_BASE) &&
                 MainMenuPanel::GameModeRewards.count(GameMode::PVP_TURN_BASE) &&
                 m->activeTournaments.count(GameMode::PVP_TURN_BASE_REAL_REWARD);
        },
        10000));
    drain(300);  // the other transport's answers, when both are on
    return *menu();
  }
  // The operation names the server heard from the player, on one transport.
  std::multiset<std::string> heard(const char* transport) {
    // A multiset keeps repeats, so a caller can ask how often an operation came as well as whether
    // it came.
    std::multiset<std::string> names;
    const json::Tree reply = control.post("operations", json::Tree::object({{"userId", userId_}}));
    for (const json::Tree& op : reply["operations"]) {
      if (op["transport"].get<std::string>() == transport) names.insert(op["name"].get<std::string>());
    }
    return names;
  }
  void play(MainMenuPanel& m) {
    m.MatchMakeRequest();
    // The condition never holds, so the whole wait is served. Stopping at the first answer would
    // miss a second push or toast caused by the other transport.
    settle([&] { return false; }, 1500);
  }

  engine::LogCapture log_;
  engine::PanelStack* stack_ = nullptr;
  std::string userId_;
};

TEST_P(MainMenuOnServer, AReturningPlayerReachesTheMenuWhichAsksForEverythingItDraws) {
  userId_ = knownPlayer(json::Tree::object({{"coin", 750}, {"username", "بازیکن قدیمی"}}));
  start();
  MainMenuPanel& m = menuLoaded();
  EXPECT_EQ(pushes(MainMenuPanel::TemplateName), 1);
  // 750 is the balance given to knownPlayer above, so it shows that the figure came from the
  // server.
  EXPECT_EQ(UserData::GetUserShop()->coin, 750);
  EXPECT_TRUE(MainMenuPanel::ActiveGameModeState.at(GameMode::PVP_TURN_BASE));
  EXPECT_EQ(m.activeTournaments.at(GameMode::PVP_TURN_BASE_REAL_REWARD).Name, "مسابقه بزرگ جایزه‌دار");

  // The same eight operations, under the name each transport uses for them.
  const std::pair<const char*, std::vector<std::string>> wire[] = {
      {"socket",
       {"SignIn", "GetUserShop", "GetActiveTournament", "IsPhoneVerified", "GetWinStreak", "MatchMakeEntranceFee",
        "GetEndgameRewards", "GetUserTournament"}},
      {"rest",
       {"sign_in", "get_user_shop", "get_active_tournament", "is_phone_verified", "get_win_streak",
        "match_make_entrance_fee", "get_endgame_rewards", "get_user_tournament"}},
  };
  for (const auto& [transport, names] : wire) {
    const bool on = std::string(transport) == "socket" ? socketOn() : restOn();
    const std::multiset<std::string> got = heard(transport);
    // Checks both directions: with Rest alone, "sign_in" must have been heard and "SignIn" must
    // not, since `on` is false for the socket's list.
    for (const std::string& name : names) EXPECT_EQ(got.count(name) > 0, on) << transport << " " << name;
  }
}

TEST_P(MainMenuOnServer, APlayTheServerRefusesShowsTheToastAndPushesNothing) {
  userId_ = knownPlayer(json::Tree::object({{"coin", 500}}));
  start();
  // The menu has to load its 500 coins before the balance is taken away; the other way round it
  // would already know of the 0.
  MainMenuPanel& m = menuLoaded();
  // Spent elsewhere: the menu still shows 500, the server holds none.
  control.post("player", json::Tree::object({{"userId", userId_}, {"coin", 0}}));
  GameManager::ActiveGameMode = GameMode::PVP_TURN_BASE;
  GameManager::ActiveDifficulty = Difficulty::VERY_EASY;
  // Drops what was logged while loading, so that the count below covers this play alone.
  log_.clear();
  play(m);
  EXPECT_EQ(pushes(MainMenuPanel::MatchMakeTemplate), 0);
  EXPECT_EQ(top(), MainMenuPanel::TemplateName);
  int toasts = 0;
  for (const auto& entry : log_.entries()) toasts += entry.message.find(Modules::Shop::NotEnoughCurrencyToast(Modules::Shop::Enums::CurrencyType::COIN)) != std::string::npos;
  EXPECT_EQ(toasts, 1) << "one toast, whichever transport answered first";
  // With both transports on, only the socket's request is looked for.
  EXPECT_GE(heard(socketOn() ? "socket" : "rest").count(socketOn() ? "MatchMakeRequest" : "match_make_request"), 1u);
}

TEST_P(MainMenuOnServer, AnAcceptedPlayPushesMatchMakingOnce) {
  userId_ = knownPlayer(json::Tree::object({{"coin", 500}}));
  start();
  MainMenuPanel& m = menuLoaded();
  GameManager::ActiveGameMode = GameMode::PVP_TURN_BASE;
  GameManager::ActiveDifficulty = Difficulty::VERY_EASY;
  play(m);
  EXPECT_EQ(pushes(MainMenuPanel::MatchMakeTemplate), 1);
  EXPECT_EQ(top(), MainMenuPanel::MatchMakeTemplate);
  // GameManager's state is static, so the request is ended here rather than left to the next test.
  GameManager::CancelMatchMakeRequest();
}

TEST_P(MainMenuOnServer, AFreshInstallGoesToTheFirstTutorialsMatchMaking) {
  EXPECT_TRUE(t.clock().setTimeZone("Asia/Tehran"));  // the home region: the tutorials are to be played
  start();
  EXPECT_TRUE(settle([&] { return top() == LoadingPanel::MatchMakeTemplate; }, 10000));
  // No account was prepared, so the id is known only after the sign-in has stored it. heard()
  // below and the destructor need it.
  userId_ = UserData::LoadUserId();
  ASSERT_FALSE(userId_.empty());
  EXPECT_EQ(GameManager::ActiveGameMode, GameMode::First_GamePlay_TUTORIAL);
  // The menu must not lie under the match-making screen either.
  EXPECT_EQ(pushes(MainMenuPanel::TemplateName), 0);
  // The screen can be up before the server has logged the request, hence a wait and not a single
  // look.
  EXPECT_TRUE(settle([&] { return heard(restOn() ? "rest" : "socket").count(restOn() ? "match_make_request" : "MatchMakeRequest") > 0; }));
  GameManager::CancelMatchMakeRequest();
}

TEST_P(MainMenuOnServer, EachSignInRoutesOnceToItsScreen) {
  struct Case {
    const char* what;
    const char* zone;
    bool ongoingGame;
    bool firstGameDone;
    const char* screen;
    GameMode mode;
  };
  // Rows two and three differ only in the zone, rows two and four only in firstGameDone, so each
  // pair isolates one condition. Row one would also be due the tutorial, which shows that an
  // ongoing game goes first.
  const Case cases[] = {
      {"an ongoing game", "Asia/Tehran", true, false, LoadingPanel::MatchMakeTemplate, GameMode::PVP_TURN_BASE},
      {"the first tutorial to play", "Asia/Tehran", false, false, LoadingPanel::MatchMakeTemplate,
       GameMode::First_GamePlay_TUTORIAL},
      {"outside the home region", "Europe/Paris", false, false, MainMenuPanel::TemplateName, GameMode::PVP_TURN_BASE},
      {"an older player's first game done", "Asia/Tehran", false, true, MainMenuPanel::TemplateName,
       GameMode::PVP_TURN_BASE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to come before the "firstGame" mark is written, or it would wipe that as well.
    PlayerPrefsUtility::DeleteAll();
    if (c.firstGameDone) PlayerPrefsUtility::SetString("firstGame", "DONE");
    EXPECT_TRUE(t.clock().setTimeZone(c.zone));
    // The tutorial case leaves its own mode behind. With the reset, the mode checked below comes
    // from this case's routing.
    GameManager::ActiveGameMode = GameMode::PVP_TURN_BASE;
    json::Tree state = json::Tree::object({{"coin", 300}});
    if (c.ongoingGame) state["ongoingGame"] = 1;
    userId_ = knownPlayer(state);
    // The counter runs on across cases, so it is compared by its difference.
    const int sessions = GameManager::SessionNumber();
    start();
    ASSERT_TRUE(settle([&] { return top() == c.screen; }, 10000)) << top();
    drain(300);  // the other transport's answer, when both are on
    // The sum over both screens is 1 only if neither was pushed twice and the other was not pushed
    // as well.
    EXPECT_EQ(pushes(MainMenuPanel::TemplateName) + pushes(LoadingPanel::MatchMakeTemplate), 1) << "one push";
    EXPECT_EQ(GameManager::SessionNumber(), sessions + 1);
    EXPECT_EQ(t.engine().findObjectsOfType<LoadingDataCacheManager>(true).size(), 1u);
    // Compared as strings, not as pointers. The mode is checked for the match-making cases alone.
    if (std::string(c.screen) == LoadingPanel::MatchMakeTemplate) {
      EXPECT_EQ(GameManager::ActiveGameMode, c.mode);
    }
    // The destructor runs once, after the last case, so each case takes down its own run here.
    // stack_ is set to null so that the destructor does not destroy it again.
    GameManager::CancelMatchMakeRequest();
    control.post("games/stop-waiting", json::Tree::object({{"userId", userId_}}));
    engine::destroy(stack_->gameObject());
    stack_ = nullptr;
    stopTransports();
    t.step();
  }
}

INSTANTIATE_TEST_SUITE_P(EachConnectionType, MainMenuOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const testing::TestParamInfo<ConnectionType>& info) {
                           return std::string(json::enumName(info.param).value_or("Unknown"));
                         });

}  // namespace
