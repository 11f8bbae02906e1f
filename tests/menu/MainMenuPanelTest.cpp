// The main menu against replies handed to its transport slots: the fee and
// reward tables, the tournament end restart on an injected timer, the play
// request and its answer, and the phone-verification button.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <limits>

#include "app/PlayerStores.h"
#include "core/PlayerPrefsUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/managers/GameManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "json/DateTime.h"
#include "items/RewardsBarController.h"
#include "menu/MainMenuPanel.h"
#include "tests/menu/support/StandInPanel.h"
#include "tests/support/GamePlayTutorialSteps.h"
#include "tutorials/GamePlayTutorialConfigurers.h"
#include "network/Common/ServerCall.h"
#include "menu/FooterButtonsController.h"
#include "menu/TournamentEndRestart.h"
#include "menu/modes/GameModeSelector.h"
#include "menu/modes/ButtonInfinitScroll.h"
#include "menu/modes/LevelSelectionPanel.h"
#include "menu/modes/LevelSelectionPanelProvider.h"
#include "menu/pages/RateUs.h"
#include "network/Rest/API/RestHandler.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "platform/android/Device.h"
#include "platform/android/RecordingDevice.h"
#include "tournaments/TournamentHelpPanel.h"
#include "engine/ui/testing/UiTesting.h"
#include "items/CosmeticBuilder.h"
#include "items/InfoBuilder.h"
#include "tutorials/GamePlayTutorialManagers.h"
#include "tutorials/TutorialMasterManager.h"

namespace {

using Managers::GameManager;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;
using ServerAndData::UserData;

// The case table of the fee test stores these same pointers, and its checks compare addresses, not
// text.
constexpr const char* kCoinsToast = "سکه کافی ندارید!";
constexpr const char* kKeysToast = "کلید کافی ندارید!";

// Wraps fee rows in a full reply. The tail is fixed: a keyboard number under the lower-case name
// "easy", default mode 1 and mode 8 as coming soon. A test that needs a reply without a default
// mode has to write it out itself.
std::string fees(const std::string& rows) {
  return R"({"gameEntranceFee":)" + rows +
         R"(,"difficultyKeyboardNumber":{"easy":5},"defaultGameMode":1,"comingSoonGameMode":{"8":null}})";
}

class MainMenuPanelTest : public testing::Test {
 protected:
  // The menu's tables and the active mode are static and keep what an earlier test left, so they
  // are reset first. Tutorials, player and templates must be ready before the push, since the menu
  // reads them once it is shown.
  void SetUp() override {
    MainMenuPanel::GameModeEntranceFees.clear();
    MainMenuPanel::GameModeRewards.clear();
    MainMenuPanel::ActiveGameModeState.clear();
    MainMenuPanel::difficultyGameModeKeys.clear();
    MainMenuPanel::DefaultGameMode = {};
    MainMenuPanel::_shouldShowLevelSelectionPanel = false;
    GameManager::ActiveGameMode = GameMode::PVP_TURN_BASE;
    GameManager::ActiveDifficulty = Difficulty::VERY_EASY;
    tutorials_ = &engine::GameObject::create("Tutorials").addComponent<TutorialMasterManager>();
    tutorials_->preferences = &prefs_;
    passTutorials(3);
    User me;
    me.userId = "u-menu-0001";
    me.username = "ستاره";
    UserData::User = me;
    UserData::LatestUserData = me;
    auto& resources = engine::Resources::current();
    MainMenuPanel::AddTemplate(resources);
    menutest::AddStandInPanel(MainMenuPanel::MatchMakeTemplate);
    stack_ = &engine::GameObject::create("Stack").addComponent<engine::PanelStack>();
    stack_->push(MainMenuPanel::TemplateName);
    t.step();
    menu_ = stack_->top()->getComponent<MainMenuPanel>();
    // Records each value the menu hands to the carousel. It is installed after the first frame, so
    // the list holds nothing from the menu's start.
    ButtonInfinitScroll::AllowScroll = [this](bool allowed) { scrollAllowed_.push_back(allowed); };
  }
  // The scroll hook captures this fixture, and a timer factory may point at a TimerLog that ended
  // with the test body. Both are dropped here, before a later test could call them. A null factory
  // brings back the program's own timer.
  void TearDown() override {
    ButtonInfinitScroll::AllowScroll = nullptr;
    TournamentEndRestart::SetTimerFactory(nullptr);
    UserData::User.reset();
    UserData::LatestUserData.reset();
    UserData::UserShop.reset();
    Modules::Utilities::TarnwickServices::Scripts::ServiceLocator::Clear();
  }

  // The menu hidden and shown again, and a frame run.
  void showAgain() {
    menu_->gameObject().setActive(false);
    menu_->gameObject().setActive(true);
    t.step();
  }
  // Writes all three keys, so it can also take progress back: a count of 1 stores 1, 0, 0, and a
  // count of 0 clears what SetUp passed.
  void passTutorials(int count) {
    prefs_.setInt(TutorialMasterManager::FirstGamePlayTutorialKey, count >= 1);
    prefs_.setInt(TutorialMasterManager::SecondGamePlayTutorialKey, count >= 2);
    prefs_.setInt(TutorialMasterManager::ThirdGamePlayTutorialKey, count >= 3);
  }
  // Replaces the whole shop, not just the two amounts. The leading :: picks the type, as UserData
  // has a static member of the same name.
  void wallet(int coin, int key) {
    ::UserShop shop;
    shop.coin = coin;
    shop.key = key;
    UserData::UserShop = shop;
  }
  // Counts the panels with this template that are on the stack now. One that was pushed and has
  // left again no longer counts, which is how the tests see a page close.
  int pushes(const std::string& name) const {
    int n = 0;
    for (std::size_t i = 0; i < stack_->size(); ++i) n += stack_->panel(i)->templateName() == name;
    return n;
  }
  // Toasts are observed through the log: this counts the captured entries that contain the text.
  // The count covers everything since the capture began or was last cleared.
  int toasts(std::string_view text) const {
    int n = 0;
    for (const auto& entry : log_.entries()) n += entry.message.find(text) != std::string::npos;
    return n;
  }
  // A restart is recorded by the device's recorder instead of being carried out, so a test can go
  // on after it.
  int relaunches() const { return platform::android::Android::current().recorder()->relaunches; }

  // The engine comes first because the stores are built from it, and it is destroyed last. The
  // three raw pointers further down stay null until SetUp and own nothing.
  engine::testing::TestEngine t;
  app::PlayerStores stores_{t.engine()};
  engine::LogCapture log_;
  engine::PreferenceStore prefs_;
  TutorialMasterManager* tutorials_ = nullptr;
  engine::PanelStack* stack_ = nullptr;
  MainMenuPanel* menu_ = nullptr;
  std::vector<bool> scrollAllowed_;
};

TEST_F(MainMenuPanelTest, TheFeeTableOpensAndClosesModesAndSkipsBadKeys) {
  int raised = 0;
  engine::ScopedConnection listen = MainMenuPanel::OnActiveGameModeUpdated += [&](const auto&) { ++raised; };
  // Row 1 is free and opens. Row 7 stays closed because its VERY_EASY value is -1, although EASY
  // costs 50. Row 4 is closed because 2.5 is not a whole number. Row 6 has no readable price and
  // gets no entry at all. Keys 9 and abc are skipped with a warning, and the rows before them
  // still count.
  menu_->HandleMatchMakeEntranceFee(fees(R"({
      "1":{"VERY_EASY":{"Currency":0,"Value":"0"},"EASY":{"Currency":0,"Value":"100"}},
      "7":{"VERY_EASY":{"Currency":0,"Value":"-1"},"EASY":{"Currency":0,"Value":"50"}},
      "4":{"VERY_EASY":{"Currency":1,"Value":"2.5"}},
      "6":{"VERY_EASY":"not a price"},
      "9":{"VERY_EASY":{"Currency":0,"Value":"0"}},
      "abc":{"VERY_EASY":{"Currency":0,"Value":"0"}}})"));
  const std::map<GameMode, bool> expected{{GameMode::PVP_TURN_BASE, true},
                                          {GameMode::PVP_DIFFICULTY_FREE, false},
                                          {GameMode::PVP_TURN_BASE_REAL_REWARD, false}};
  EXPECT_EQ(MainMenuPanel::ActiveGameModeState, expected);
  // The event is raised once per reply, not once per row.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(MainMenuPanel::GameModeEntranceFees.count(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP), 0u);
  EXPECT_TRUE(log_.contains("Unknown GameMode key: 9", engine::LogLevel::Warning));
  EXPECT_TRUE(log_.contains("Invalid GameMode key format: abc", engine::LogLevel::Warning));
  EXPECT_EQ(MainMenuPanel::DefaultGameMode, GameMode::PVP_TURN_BASE);
  // The reply spells the name "easy", so names are matched without regard to case. That also makes
  // the "EASY":6 of the next reply the same entry, which keeps its 5.
  EXPECT_EQ(MainMenuPanel::difficultyGameModeKeys.at(Difficulty::EASY), "5");

  // A later reply keeps the first keyboard number and keeps rows it does not name.
  menu_->HandleMatchMakeEntranceFee(R"({"gameEntranceFee":{"7":{"VERY_EASY":{"Currency":0,"Value":"10"}}},)"
                                    R"("difficultyKeyboardNumber":{"EASY":6}})");
  EXPECT_EQ(MainMenuPanel::difficultyGameModeKeys.at(Difficulty::EASY), "5");
  // Mode 7 moves from closed to open because its VERY_EASY value is now 10 instead of -1.
  EXPECT_TRUE(MainMenuPanel::ActiveGameModeState.at(GameMode::PVP_DIFFICULTY_FREE));
  EXPECT_TRUE(MainMenuPanel::ActiveGameModeState.at(GameMode::PVP_TURN_BASE));
  EXPECT_EQ(raised, 2);
}

// In each reply the bad mode 4 stands before the good mode 1, so giving up at the first error
// would lose mode 1 as well.
TEST_F(MainMenuPanelTest, ABadModeOfTheRewardTableIsSkippedAndTheOthersStillArrive) {
  int filled = 0;
  engine::ScopedConnection listen = MainMenuPanel::OnEndGameRewardsFilled += [&] { ++filled; };
  // Amounts arrive as a number or as a string of digits; both forms have to be read, hence the two
  // entries expected under "Win".
  const std::string coins = R"({"VERY_EASY":{"Type":0,"Value":100},"EASY":{"Type":0,"Value":"200"}})";
  const char* badTables[] = {
      R"({"Win":{"VERY_EASY":{"Type":0,"Value":10},"EASY":{"Type":1,"Value":2}}})",    // coins and keys mixed
      R"({"Win":{"VERY_EASY":{"Type":0,"Value":"ten"}}})",                            // not a whole number
      R"({"Win":{"VERY_EASY":{"Type":2,"Value":1}}})",                                // a chest
      R"({"Win":{"EASY":{"Type":0,"Value":10}}})",                                    // no VERY_EASY
  };
  for (const char* bad : badTables) {
    // Without this, mode 1 from the previous round would satisfy the check even if the current
    // reply had delivered nothing.
    MainMenuPanel::GameModeRewards.clear();
    menu_->HandleGetEndgameRewards(R"({"endGameRewards":{"4":)" + std::string(bad) + R"(,"1":{"Win":)" + coins +
                                   R"(,"Draw":{},"Lose":)" + coins + "}}}");
    EXPECT_EQ(MainMenuPanel::GameModeRewards.count(GameMode::PVP_TURN_BASE_REAL_REWARD), 0u) << bad;
    ASSERT_EQ(MainMenuPanel::GameModeRewards.count(GameMode::PVP_TURN_BASE), 1u) << bad;
    const auto& one = MainMenuPanel::GameModeRewards.at(GameMode::PVP_TURN_BASE);
    EXPECT_EQ(one.at("Win").size(), 2u) << bad;
    // An empty outcome is valid: "Draw" stays in the table with no rewards, and at() would throw
    // if it had been dropped.
    EXPECT_TRUE(one.at("Draw").empty()) << bad;
  }
  // Four replies raise the event four times, so a skipped mode does not hold back the signal that
  // the table is filled.
  EXPECT_EQ(filled, 4);
  EXPECT_EQ(log_.count(engine::LogLevel::Warning) >= 4, true);
}

TEST_F(MainMenuPanelTest, DefaultGameModeNoneRaisesTheEventWithoutException) {
  // The listener throws while the default mode is the zero value. The menu has to contain that
  // exception and log it as an error, or it would escape from the reply handler.
  engine::ScopedConnection listen = MainMenuPanel::OnActiveGameModeUpdated += [](const auto&) {
    if (MainMenuPanel::DefaultGameMode == GameMode{}) throw std::out_of_range("no card for mode 0");
  };
  // Written out instead of built with fees(), which would set the default mode to 1 and keep the
  // listener from throwing.
  EXPECT_NO_THROW(menu_->HandleMatchMakeEntranceFee(R"({"gameEntranceFee":{"1":{"VERY_EASY":{"Currency":0,"Value":"0"}}}})"));
  EXPECT_EQ(MainMenuPanel::DefaultGameMode, GameMode{});
  EXPECT_TRUE(log_.contains("no card for mode 0", engine::LogLevel::Error));
}

// --- the tournament end restart ---------------------------------------------

// The armed timer can outlive the test's log: each holds its own flag.
struct FakeTimer final : TournamentEndRestart::Timer {
  explicit FakeTimer(std::shared_ptr<bool> stopped) : stopped_(std::move(stopped)) {}
  void Stop() override { *stopped_ = true; }
  std::shared_ptr<bool> stopped_;
};

// Entry i of each list belongs to the i-th timer made: its interval, its callback and its stop
// flag. The factory keeps a pointer to this log, so the log must live as long as timers can be
// armed through it.
struct TimerLog {
  std::vector<std::chrono::milliseconds> intervals;
  std::vector<std::function<void()>> fires;
  std::vector<std::shared_ptr<bool>> stopped;
  // Nothing is waited for here: a test fires timer i by calling fires[i], whether or not that
  // timer was stopped.
  TournamentEndRestart::TimerFactory factory() {
    return [this](std::chrono::milliseconds interval, std::function<void()> fire) {
      intervals.push_back(interval);
      fires.push_back(std::move(fire));
      stopped.push_back(std::make_shared<bool>(false));
      return std::make_unique<FakeTimer>(stopped.back());
    };
  }
};

// Row 4 carries the end under test. Row 6 is a valid tournament with a fixed end for which the
// tests expect no timer, and the keys x and 12 name no mode and must be skipped.
std::string activeTournaments(engine::UtcTime end) {
  return R"({"4":{"tournamentId":2002,"gameMode":4,"name":"مسابقه بزرگ","endDate":")" + json::formatDateTime(end) +
         R"("},"6":{"tournamentId":3003,"gameMode":6,"endDate":"2030-01-01T00:00:00Z"},"x":{},"12":{}})";
}

TEST_F(MainMenuPanelTest, AFutureEndRestartsOnceOnTheMainThreadAndTwoRepliesLeaveOneTimer) {
  TimerLog timers;
  TournamentEndRestart::SetTimerFactory(timers.factory());
  const engine::UtcTime now = t.clock().utcNow();
  menu_->HandleGetActiveTournamentComplete(activeTournaments(now + std::chrono::seconds(90)));
  // The second reply has to stop the 90-second timer before it leaves the 60-second one, or both
  // would fire.
  menu_->HandleGetActiveTournamentComplete(activeTournaments(now + std::chrono::seconds(60)));
  ASSERT_EQ(timers.intervals.size(), 2u);
  EXPECT_TRUE(*timers.stopped[0]);
  EXPECT_FALSE(*timers.stopped[1]);
  EXPECT_EQ(timers.intervals[1], std::chrono::milliseconds(60000));
  EXPECT_EQ(menu_->tournamentEndDates.size(), 3u);  // DISABLED, 4 and 6

  // The callback may not relaunch by itself, as a real timer calls it from another thread. The
  // count stays 0 until the next step runs the handed-over work on the main thread.
  timers.fires[1]();  // on the timer's thread: only handed over
  EXPECT_EQ(relaunches(), 0);
  t.step();
  EXPECT_EQ(relaunches(), 1);
  // Neither a second firing nor a reply whose end has passed may add another restart once one was
  // made.
  timers.fires[1]();
  t.step();
  menu_->HandleGetActiveTournamentComplete(activeTournaments(now - std::chrono::seconds(1)));
  EXPECT_EQ(relaunches(), 1);
}

// If an old end restarted the program, the same reply after the relaunch would restart it again,
// without end. Ends before the process start are therefore ignored, and no timer is made for them
// either.
TEST_F(MainMenuPanelTest, AnEndFromBeforeTheProcessStartedNeverRestarts) {
  TimerLog timers;
  TournamentEndRestart::SetTimerFactory(timers.factory());
  // Moves the clock five seconds on, so start + 2 s, used at the end of the test, lies in the past
  // and yet after the process start.
  t.runFor(5);
  const engine::UtcTime start = TournamentEndRestart::ProcessStart();
  for (int reply = 0; reply < 3; ++reply) {
    menu_->HandleGetActiveTournamentComplete(activeTournaments(start - std::chrono::seconds(1)));
    t.step();
  }
  EXPECT_EQ(relaunches(), 0);
  EXPECT_TRUE(timers.intervals.empty());

  // An end that passes while this process runs restarts at once, once.
  menu_->HandleGetActiveTournamentComplete(activeTournaments(start + std::chrono::seconds(2)));
  menu_->HandleGetActiveTournamentComplete(activeTournaments(start + std::chrono::seconds(2)));
  // No frame is run between the replies and this check: an end that has already passed restarts
  // directly, without a timer, and the second reply adds nothing.
  EXPECT_EQ(relaunches(), 1);
}

TEST_F(MainMenuPanelTest, AnEndWeeksAheadKeepsItsWholeInterval) {
  TimerLog timers;
  TournamentEndRestart::SetTimerFactory(timers.factory());
  menu_->HandleGetActiveTournamentComplete(activeTournaments(t.clock().utcNow() + std::chrono::hours(24 * 30)));
  ASSERT_EQ(timers.intervals.size(), 1u);
  // Thirty days are 2,592,000,000 ms, above the 2,147,483,647 a signed 32-bit integer holds. An
  // interval kept in such a type would be wrong.
  EXPECT_GT(timers.intervals[0].count(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(timers.intervals[0], std::chrono::hours(24 * 30));
}

TEST_F(MainMenuPanelTest, TheProgramsOwnTimerFiresOnItsThreadAndStopsForGood) {
  // The default timer: a real thread, a short real wait.
  const auto waitUntil = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      t.step();
    }
    return done();
  };
  TournamentEndRestart::Arm(t.clock().utcNow() + std::chrono::milliseconds(30));
  TournamentEndRestart::Stop();
  // The 80 ms outlast the 30 ms of the stopped timer. The step that follows would carry out a
  // restart that had been handed over in spite of the stop.
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
  t.step();
  EXPECT_EQ(relaunches(), 0) << "a stopped timer never fires";
  EXPECT_FALSE(TournamentEndRestart::Armed());

  // Stopping does not block later use: the same call arms a new timer, and this one is left to
  // fire.
  EXPECT_EQ(TournamentEndRestart::Arm(t.clock().utcNow() + std::chrono::milliseconds(30)),
            TournamentEndRestart::Outcome::Armed);
  EXPECT_TRUE(waitUntil([&] { return relaunches() == 1; }));
}

// --- the play request -------------------------------------------------------

void answerMatchMake(int status) {
  const std::string body = std::to_string(status);
  SocketIOHandler::MatchMakeRequest()(SocketIO3Response{200, "MatchMakeRequest", body});
  RestHandler::MatchMakeRequest()(RestResponse(200, "match_make_request", body));
}

// Currency 0 is coins and 1 is keys. The fee belongs to the mode that is really requested, which
// during the tutorials is not the selected one.
TEST_F(MainMenuPanelTest, TheRequestedModesFeeIsComparedInItsOwnCurrency) {
  menu_->HandleMatchMakeEntranceFee(fees(R"({
      "1":{"VERY_EASY":{"Currency":0,"Value":"50"}},
      "4":{"VERY_EASY":{"Currency":1,"Value":"3"}},
      "2":{"VERY_EASY":{"Currency":0,"Value":"0"}}})"));
  // selected is the mode set before the call and requested the active mode expected after it,
  // compared only when a request goes out. A null toast means no refusal.
  struct Case {
    const char* what;
    int passed;
    GameMode selected;
    Difficulty difficulty;
    int coin, key;
    bool sent;
    GameMode requested;
    const char* toast;
  };
  // Mode 4 costs 3 keys, so 2 keys fail even beside 900 coins, and 3 keys pass with no coins. Mode
  // 1 costs 50 coins, so 49 fail by one. With no tutorial passed an empty wallet is enough, though
  // mode 1's fee would refuse it. HARD has no row for mode 1, so nothing is compared and the
  // request is sent.
  const Case cases[] = {
      {"keys are short, coins plenty", 3, GameMode::PVP_TURN_BASE_REAL_REWARD, Difficulty::VERY_EASY, 900, 2, false,
       GameMode::PVP_TURN_BASE_REAL_REWARD, kKeysToast},
      {"enough keys, no coins", 3, GameMode::PVP_TURN_BASE_REAL_REWARD, Difficulty::VERY_EASY, 0, 3, true,
       GameMode::PVP_TURN_BASE_REAL_REWARD, nullptr},
      {"coins are short", 3, GameMode::PVP_TURN_BASE, Difficulty::VERY_EASY, 49, 99, false, GameMode::PVP_TURN_BASE,
       kCoinsToast},
      {"the first tutorial's free fee, not mode 1's", 0, GameMode::PVP_TURN_BASE, Difficulty::VERY_EASY, 0, 0, true,
       GameMode::First_GamePlay_TUTORIAL, nullptr},
      {"no fee row: the server decides", 3, GameMode::PVP_TURN_BASE, Difficulty::HARD, 0, 0, true,
       GameMode::PVP_TURN_BASE, nullptr},
  };
  for (const Case& c : cases) {
    passTutorials(c.passed);
    for (GameMode mode : {GameMode::PVP_TURN_BASE, GameMode::PVP_TURN_BASE_REAL_REWARD}) {
      // Marks the help of both modes as seen. Otherwise the first play of a mode would open its
      // help instead of sending the request.
      PlayerPrefsUtility::SetInt(std::string(json::enumName(mode).value()) + TournamentHelpPanel::GameModeInfoPrefix, 1);
    }
    GameManager::ActiveGameMode = c.selected;
    GameManager::ActiveDifficulty = c.difficulty;
    wallet(c.coin, c.key);
    log_.clear();
    scrollAllowed_.clear();
    // The request count is static and runs on across cases and tests, so only the difference means
    // anything.
    const int before = GameManager::MatchMakeRequestCount();
    menu_->MatchMakeRequest();
    EXPECT_EQ(GameManager::MatchMakeRequestCount() - before, c.sent ? 1 : 0) << c.what;
    if (c.sent) {
      EXPECT_EQ(GameManager::ActiveGameMode, c.requested) << c.what;
    }
    EXPECT_EQ(toasts(kCoinsToast), c.toast == kCoinsToast ? 1 : 0) << c.what;
    EXPECT_EQ(toasts(kKeysToast), c.toast == kKeysToast ? 1 : 0) << c.what;
    // A refusal gives the carousel back with a single true. When the request is sent nothing is
    // recorded, as the menu is still waiting for the answer.
    EXPECT_EQ(scrollAllowed_, c.toast ? std::vector<bool>{true} : std::vector<bool>{}) << c.what;
  }
}

TEST_F(MainMenuPanelTest, TheFirstPlayOfAModeShowsItsHelpAndClosingItAsks) {
  TournamentHelpPanel::AddTemplate(engine::Resources::current());
  menu_->HandleMatchMakeEntranceFee(fees(R"({"1":{"VERY_EASY":{"Currency":0,"Value":"0"}}})"));
  GameManager::ActiveGameMode = GameMode::PVP_TURN_BASE;
  // The fee is 0, so an empty wallet cannot be what holds the request back; only the help can.
  wallet(0, 0);
  const int before = GameManager::MatchMakeRequestCount();
  EXPECT_TRUE(MainMenuPanel::NeedToSeeGameModeInfo(GameMode::PVP_TURN_BASE));
  menu_->MatchMakeRequest();
  TournamentHelpPanel* help = TournamentHelpPanel::Instance();
  ASSERT_TRUE(help->IsShowing());
  // The help counts as seen as soon as it opens, not when it is closed.
  EXPECT_TRUE(TournamentHelpPanel::InfoHasShownAlready(GameMode::PVP_TURN_BASE));
  EXPECT_EQ(GameManager::MatchMakeRequestCount(), before);
  t.runFor(2.1);
  auto* view = help->gameModePanels.at(GameMode::PVP_TURN_BASE)->getComponent<TournamentInfoHandlerView>();
  ASSERT_TRUE(engine::ui::testing::click(t, *view->closeButton));
  EXPECT_FALSE(help->IsShowing());
  // Closing the help sends the request itself, so the player does not have to press play again.
  EXPECT_EQ(GameManager::MatchMakeRequestCount(), before + 1);
  // The next match starts without the help.
  menu_->MatchMakeRequest();
  EXPECT_FALSE(help->IsShowing());
  EXPECT_EQ(GameManager::MatchMakeRequestCount(), before + 2);
}

TEST_F(MainMenuPanelTest, TheMatchMakingAnswerOfBothTransportsDecidesOnce) {
  passTutorials(0);  // the first tutorial: free, no help
  wallet(0, 0);
  menu_->MatchMakeRequest();
  // One call delivers two answers, one per transport. The first settles the request and pushes the
  // panel; the second finds nothing pending.
  answerMatchMake(200);
  t.step();
  EXPECT_EQ(pushes(MainMenuPanel::MatchMakeTemplate), 1);
  answerMatchMake(200);  // a late answer to nothing the menu asked
  t.step();
  EXPECT_EQ(pushes(MainMenuPanel::MatchMakeTemplate), 1);
}

// A body of 402 means the player cannot pay. Both transports say so, yet there is one toast and
// one release of the carousel, and no match-making panel.
TEST_F(MainMenuPanelTest, A402AnswerShowsTheToastAndFreesTheCarousel) {
  passTutorials(0);
  wallet(0, 0);
  menu_->MatchMakeRequest();
  answerMatchMake(402);
  t.step();
  EXPECT_EQ(pushes(MainMenuPanel::MatchMakeTemplate), 0);
  EXPECT_EQ(toasts(kCoinsToast), 1);
  EXPECT_EQ(scrollAllowed_, std::vector<bool>{true});
}

// --- the phone-verification button ------------------------------------------

TEST_F(MainMenuPanelTest, AVerificationReplyReopensTheClaimButtonOnlyWhenNoClaimWaits) {
  engine::ui::Button& button = *menu_->phoneVerificationBtn;
  const std::string verified = R"({"isPhoneVerified":true,"isRewardClaimed":false,"phoneNumber":"09121234567"})";
  menu_->HandlePhoneVerificationStatusChanged(verified);
  menu_->HandlePhoneVerificationStatusChanged(verified);  // both transports
  EXPECT_TRUE(button.interactable());
  // The click sends the claim and locks the button until an answer comes.
  button.onClick();
  EXPECT_FALSE(button.interactable());
  EXPECT_TRUE(menu_->ClaimPending());
  // The same status that enabled the button before must leave it locked now, or the player could
  // claim again while the first claim is still open.
  menu_->HandlePhoneVerificationStatusChanged(verified);
  EXPECT_FALSE(button.interactable()) << "the claim has not answered yet";

  using Modules::Network::Common::CallReply;
  using Modules::Network::Common::EnvelopeFields;
  // A refusal ends the wait, so the player can try again. The button goes away only when a status
  // reports the reward as claimed.
  menu_->HandleClaimPhoneReward(CallReply{CallReply::Via::Rest, EnvelopeFields{400, "claim", R"({"error":"no"})"}});
  EXPECT_TRUE(button.interactable()) << "a refused claim plays nothing and frees the button";
  menu_->HandlePhoneVerificationStatusChanged(R"({"isPhoneVerified":true,"isRewardClaimed":true})");
  EXPECT_FALSE(button.gameObject().activeSelf());
}

TEST_F(MainMenuPanelTest, TheRegistrationPageLeavesByBackOrBySubmitWhichOpensTheNumberScreen) {
  auto& back = engine::GameObject::create("Back").addComponent<BackButtonHandler>();
  menutest::AddStandInPanel("SendPhoneNumber");
  // Starts from a known list of back actions, so the single action the page adds, and its removal,
  // can be read from the count.
  back.ClearBackActions();
  const std::size_t before = back.BackActionCount();
  // Opens the page and checks that it is on top and has added exactly one back action. A leftover
  // from an earlier opening would show as a second one here.
  auto openPage = [&] {
    menu_->OpenPhoneRegistrationPanel();
    t.step();
    EXPECT_EQ(stack_->top()->templateName(), MainMenuPanel::PhoneRegistrationTemplate);
    EXPECT_EQ(back.BackActionCount(), before + 1);
    return stack_->top()->getComponent<PhoneRegistrationPanel>();
  };
  openPage();
  back.HandleBackButtonPress();
  // The page gets a second to leave before the stack is read.
  t.runFor(1);
  EXPECT_EQ(pushes(MainMenuPanel::PhoneRegistrationTemplate), 0);
  EXPECT_EQ(back.BackActionCount(), before);

  PhoneRegistrationPanel* page = openPage();
  // Submitting also closes the page, so the number screen ends up on top of the menu and not on
  // top of the registration page.
  page->submitButton->onClick();
  t.runFor(1);
  EXPECT_EQ(pushes(MainMenuPanel::PhoneRegistrationTemplate), 0);
  EXPECT_EQ(pushes("SendPhoneNumber"), 1);
  EXPECT_EQ(stack_->top()->templateName(), "SendPhoneNumber");
}

// SetUp shows the menu once and the loop five times more. If each show attached its handlers anew
// without detaching the old ones, the two streak replies would be heard 12 times instead of twice.
TEST_F(MainMenuPanelTest, ShowingTheMenuAgainAttachesEachHandlerOnce) {
  int streaks = 0, homeRequests = 0, enabled = 0;
  engine::ScopedConnection a = MainMenuPanel::onWinStreakParsed += [&](int) { ++streaks; };
  // This listener is attached after SetUp has already shown the menu, so it misses that first
  // request and must hear no other.
  engine::ScopedConnection b = FooterButtonsController::ChangePageRequest += [&](int page) {
    homeRequests += page == static_cast<int>(MainPages::Home);
  };
  engine::ScopedConnection c = MainMenuPanel::OnMenuEnabled += [&] { ++enabled; };
  for (int show = 0; show < 5; ++show) {
    menu_->gameObject().setActive(false);
    menu_->gameObject().setActive(true);
    t.step();
  }
  EXPECT_EQ(enabled, 5);
  EXPECT_EQ(homeRequests, 0) << "only the first show of the menu asks for the home tab";
  // The streak arrives here as a string and in the next reply as null; both have to be accepted
  // and passed on.
  SocketIOHandler::GetWinStreak()(SocketIO3Response{200, "GetWinStreak", R"({"winStreak":"4"})"});
  RestHandler::GetWinStreak()(RestResponse(200, "get_win_streak", R"({"winStreak":null})"));
  EXPECT_EQ(streaks, 2) << "one handler per transport";

  const std::string tournament = R"({"userTournament":{"userId":"u-menu-0001","activeTournament":[]}})";
  // Four replies arrive in all. If each added its own listener to the selector, a hide that
  // removed just one would leave the selector's event non-empty below.
  for (int reply = 0; reply < 2; ++reply) {
    SocketIOHandler::GetUserTournament()(SocketIO3Response{200, "GetUserTournament", tournament});
    RestHandler::GetUserTournament()(RestResponse(200, "get_user_tournament", tournament));
  }
  EXPECT_FALSE(GameModeSelector::OnGameModeChanged.empty()) << "the tournament reply makes the menu follow the selector";
  menu_->gameObject().setActive(false);
  EXPECT_TRUE(GameModeSelector::OnGameModeChanged.empty()) << "hidden, the menu stops listening";
  SocketIOHandler::GetWinStreak()(SocketIO3Response{200, "GetWinStreak", R"({"winStreak":4})"});
  EXPECT_EQ(streaks, 2) << "hidden, the menu hears no win streak";
}

// The menu's two steps with the tutorial's own data: each shows through its
// overlay, the name step rings a copy of the avatar, and the ring's tap ends
// the tutorial.
TEST_F(MainMenuPanelTest, TheSecondTutorialsMenuStepsShowThroughTheirOverlaysAndTheAvatarsRingEndsIt) {
  // The step templates and the configurers must be in place before the manager is created, so that
  // its steps have an overlay and data to show.
  TutorialStepPrefab::AddTemplates(engine::Resources::current());
  auto& loader = engine::GameObject::create("TutorialsMasterConfigurers")
                     .addComponent<TutorialsMasterConfigurersAddressableLoader>();
  ASSERT_TRUE(LoadGamePlayTutorialConfigurers(loader));
  // One tutorial passed makes the second the current one; SetUp had marked all three as passed.
  passTutorials(1);
  tutorials_->CreateSecondGamePlayTutorialManager();
  SecondGamePlayTutorialManager* second = SecondGamePlayTutorialManager::Instance();
  ASSERT_NE(second, nullptr);
  // The chests message, ringing the rewards bar's second reward.
  showAgain();
  t.runFor(1.0);
  ASSERT_TRUE(tutorialtest::showsStep(second, static_cast<int>(SecondGamePlayTutorialState::MainMenuChestsMessage)));
  ASSERT_TRUE(engine::ui::testing::click(t, *tutorialtest::tapTarget(*tutorialtest::shown(second))));
  t.runFor(1.0);
  ASSERT_TRUE(tutorialtest::showsStep(second, static_cast<int>(SecondGamePlayTutorialState::ForceUsernameChangeMessage)));
  TutorialStepPrefab& shown = *tutorialtest::shown(second);
  ASSERT_NE(shown.targetCopy.get(), nullptr) << "the name step rings nothing";
  // The ring holds a copy of the avatar, which is a different object, so the names are compared
  // and not the addresses.
  EXPECT_EQ(shown.targetCopy->name(), menu_->infoBuilder->cosmeticBuilder->gameObject().name());
  ASSERT_TRUE(engine::ui::testing::click(t, *tutorialtest::tapTarget(shown)));
  // passTutorials(1) had set this key to 0, so the 1 comes from the tap that ended the tutorial.
  EXPECT_EQ(prefs_.getInt(TutorialMasterManager::SecondGamePlayTutorialKey, 0), 1);
  EXPECT_EQ(tutorialtest::shown(second), nullptr);
}

TEST_F(MainMenuPanelTest, TheSecondTutorialContinuesOnTheMenuAtItsChestsOrItsNameStep) {
  passTutorials(1);
  tutorials_->CreateSecondGamePlayTutorialManager();
  SecondGamePlayTutorialManager* second = SecondGamePlayTutorialManager::Instance();
  ASSERT_NE(second, nullptr);
  showAgain();
  EXPECT_EQ(second->currentStepIndex, static_cast<int>(SecondGamePlayTutorialState::MainMenuChestsMessage));
  ASSERT_NE(menu_->rewardsBar, nullptr);
  ASSERT_NE(second->CurrentStepTarget(), nullptr) << "the chests message rings nothing";
  // The index starts at 0, so 1 is the second reward.
  EXPECT_EQ(second->CurrentStepTarget(), menu_->rewardsBar->GetRewardsBarTutorialObjetcs(1))
      << "the rewards bar's second reward";

  // Stores the chests step as done. Shown again, the menu reads this and goes on at the name step
  // instead of repeating the chests message.
  prefs_.setInt(std::string(SecondGamePlayTutorialManager::SaveKey) + "_IsKeyStepPassed", 1);
  showAgain();
  EXPECT_EQ(second->currentStepIndex, static_cast<int>(SecondGamePlayTutorialState::ForceUsernameChangeMessage));
  ASSERT_NE(menu_->infoBuilder->cosmeticBuilder.get(), nullptr);
  EXPECT_EQ(second->CurrentStepTarget(), &menu_->infoBuilder->cosmeticBuilder->gameObject()) << "the avatar";

  passTutorials(2);  // passed: the menu leaves it alone
  second->GoToAndStartStep(3);
  showAgain();
  EXPECT_EQ(second->currentStepIndex, 3);
}

}  // namespace

namespace {

// The menu's own links: the player card opens the profile page and the
// settings button the settings page, one page per tap.
TEST_F(MainMenuPanelTest, ThePlayerCardAndTheSettingsButtonEachOpenTheirPage) {
  menutest::AddStandInPanel("MainMenuProfile");
  menutest::AddStandInPanel("MainMenuSettings");
  engine::GameObject& root = menu_->gameObject();
  // The first entry is a path: the profile button sits inside the player card, while the settings
  // button is a direct child of the menu.
  for (const auto& [button, page] : {std::pair{"PlayerCard/ProfileButton", "MainMenuProfile"},
                                     std::pair{"SettingsButton", "MainMenuSettings"}}) {
    SCOPED_TRACE(page);
    engine::GameObject* object = root.findChild(button);
    ASSERT_NE(object, nullptr);
    object->getComponent<engine::ui::Button>()->onClick();
    t.step();
    // The menu and one page. A tap that opened its page twice would make it three.
    EXPECT_EQ(stack_->size(), 2u);
    EXPECT_EQ(stack_->top()->templateName(), page);
    // Back to the menu alone, so the next button is checked against the same stack size.
    stack_->pop();
    t.step();
  }
  EXPECT_NE(root.getComponentInChildren<Menu::Pages::RateUsView>(true), nullptr) << "the rate-us prompt is on the menu";
}

// The difficulty picker draws over the menu; it raises the menu's coin
// counter above itself while open, so the player sees what they can pay.
TEST_F(MainMenuPanelTest, TheOpenDifficultyPickerRaisesTheCoinCounterAboveItself) {
  ASSERT_NE(menu_->levelSelectionPanelProvider, nullptr);
  LevelSelectionPanel* picker = menu_->levelSelectionPanelProvider->GetLevelSelectionPanel(GameMode::PVP_DIFFICULTY_FREE);
  ASSERT_NE(picker, nullptr);
  engine::GameObject* counter = menu_->gameObject().findChild("CoinCounter");
  ASSERT_NE(counter, nullptr);
  auto* coinCanvas = counter->getComponent<engine::ui::Canvas>();
  ASSERT_NE(coinCanvas, nullptr);
  // Kept so the end of the test can ask for this exact order again, not merely a lower one.
  const int before = coinCanvas->sortingCanvas().sortingOrder();
  picker->ShowLevels();
  t.step();
  // Read after the picker is open and a frame has run, because both orders count only as they
  // stand while it is shown.
  const int pickerOrder = picker->getComponentInParent<engine::ui::Canvas>()->sortingCanvas().sortingOrder();
  EXPECT_GT(coinCanvas->sortingCanvas().sortingOrder(), pickerOrder);
  picker->ClosePanel();
  t.step();
  // Closing must undo the raise. Otherwise the counter would stay above whatever is drawn over the
  // menu next.
  EXPECT_EQ(coinCanvas->sortingCanvas().sortingOrder(), before);
}

}  // namespace
