// Faults during a match against the local game server: the socket cut and
// restored, replies duplicated, late and out of order (an unseen older turn
// among them), a 410 status while the match runs, end replies that are not
// a result, and the server restarted without the match. Each match must go
// on to its one end with every word sent once on each transport.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioPlayLog.h"
#include "engine/core/Engine.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "json/Json.h"
#include "match/panels/EndGameModalPanel.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "platform/socketio/Manager.h"
#include "tests/match/support/MatchPlay.h"

namespace {

using matchtest::kHidden;

class MatchFaults : public matchtest::MatchPlay {
 protected:
  // A fault rule for this player's replies only, used up after `count`.
  void fault(json::Tree rule) {
    rule["userId"] = userId();
    control.post("faults", rule);
  }

  // The socket ids the server holds for the player now.
  std::vector<std::string> socketIds() {
    std::vector<std::string> ids;
    const json::Tree reply = control.get("players");
    for (const auto& p : reply["players"]) {
      if (p["userId"] == userId()) ids.push_back(p["socketId"].get<std::string>());
    }
    return ids;
  }

  // The bot's turn 2 as the server showed it, made from the turn-3 status
  // shown now, delivered late on each transport in use: over the socket as
  // a push, over REST as the next batched poll reply.
  void sendOlderTurn() {
    ASSERT_FALSE(Panels::GamePanel::StatusRecord.empty());
    GameStatus older = std::prev(Panels::GamePanel::StatusRecord.end())->second;
    ASSERT_TRUE(older.currentTurn);
    older.currentTurn->turnNumber = 2;
    older.currentTurn->startDate -= std::chrono::seconds(10);
    for (auto& user : older.users) {
      if (user.userId == userId()) continue;
      user.submittedWords.clear();
      older.currentTurn->user = user;
    }
    const std::string text = json::write(older);
    if (socketOn()) {
      const json::Tree pushed =
          control.post("push", {{"userId", userId()},
                                {"event", "GameCurrentStatus"},
                                {"envelope", {{"statusCode", 200}, {"eventName", "GameCurrentStatus"}, {"response", text}}}});
      ASSERT_EQ(pushed["delivered"], 1);
    }
    if (restOn()) {
      json::Tree batched = json::Tree::object();
      batched["game_current_status"] = {{"statusCode", 200}, {"eventName", "GameCurrentStatus"}, {"response", text}};
      fault({{"transport", "rest"},
             {"name", "game_play_massive_data"},
             {"action", "status"},
             {"statusCode", 200},
             {"response", batched},
             {"count", 1}});
      ASSERT_TRUE(play([&] {
        const json::Tree rules = control.get("faults");
        for (const auto& rule : rules["faults"]) {
          if (rule["action"] == "status" && rule["name"] == "game_play_massive_data") return false;
        }
        return true;
      })) << "the older batched reply was not sent";
    }
    // Time for the replies to land (the delayed ones included).
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
    play([&] { return std::chrono::steady_clock::now() > until; });
  }

  // A won match: "دریا", the bot's "بهار", "کمان", the bot's "شمال", then
  // the hidden word; `onTurn` brings the fault in.
  void playAWin(const std::function<void(int)>& onTurn = {}) {
    const std::vector<std::string> mine{"دریا", "کمان", kHidden};
    playMatch(mine, {"بهار", "شمال"}, -1, onTurn);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(wonBy(userId()));
    expectWordsSent(mine);
    expectOneEnd();
  }
};

class MatchFaultsOnSocket : public MatchFaults {};
class MatchFaultsOnRest : public MatchFaults {};
class MatchFaultsOnRestAlone : public MatchFaults {};
class MatchFaultsOnBoth : public MatchFaults {};

TEST_P(MatchFaultsOnSocket, TheSocketCutAndRestoredMidMatchLosesNoWordAndSendsNoneTwice) {
  setUpMatch(kHidden, json::Tree::array({"بهار", "شمال"}));
  start();
  playAWin([&](int turn) {
    if (turn != 2) return;
    // Cut during the opponent's turn: the bot plays meanwhile.
    const std::vector<std::string> before = socketIds();
    ASSERT_EQ(before.size(), 1u);
    control.post("disconnect", {{"userId", userId()}, {"mode", "cut"}});
    ASSERT_TRUE(play([&] {
      const auto now = socketIds();
      return now.size() == 1 && now[0] != before[0];
    })) << "the socket did not come back";
  });
}

TEST_P(MatchFaultsOnSocket, WhileTheSocketIsDownTheScreenKeepsNoStatusQuestionsForItsReturn) {
  setUpMatch(kHidden, json::Tree::array({"بهار", "شمال"}));
  start();
  ASSERT_TRUE(reachTurn(1));
  // Frames at the pace of real time, as the program runs them: the socket's
  // watcher counts missed pings in game time, the server is away in real time.
  auto socketOpen = [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    auto* manager = Modules::Network::Socket::IO::SocketIOHandler::Manager();
    return manager && manager->socket().isOpen();
  };
  clearOperations();
  // The server goes away for 3 s of real time; the poll ticks many times meanwhile.
  control.post("restart", {{"downMs", 3000}});
  ASSERT_TRUE(play([&] { return !socketOpen(); }, 5000)) << "the server did not go away";
  ASSERT_TRUE(play(socketOpen, 20000)) << "the socket did not come back";
  int frames = 30;
  ASSERT_TRUE(play([&] { return frames-- <= 0; }));
  // Only the ticks after the reconnection ask, not every tick of the outage at once.
  EXPECT_LE(operationsNamed("GameCurrentStatus", "").size(), 2u);
  EXPECT_TRUE(play([&] { return panel().currentTurnCache == game()["turnNumber"].get<int>(); }));
}

TEST_P(MatchFaults, DuplicatedLateAndReorderedRepliesApplyEachTurnOnce) {
  setUpMatch(kHidden, json::Tree::array({"بهار", "شمال"}));
  start();
  // Every socket status and submit reply twice; REST statuses late, so that
  // the status asked for after a submit overtakes the poll's. The poll has
  // one request in flight: its delay stays under the bot's thinking time, so
  // that the bot's turn is still seen.
  fault({{"transport", "socket"}, {"name", "GameCurrentStatus"}, {"action", "duplicate"}, {"count", 200}});
  fault({{"transport", "socket"}, {"name", "SubmitWord"}, {"action", "duplicate"}, {"count", 10}});
  fault({{"transport", "rest"}, {"name", "game_play_massive_data"}, {"action", "delay"}, {"ms", 600}, {"count", 6}});
  fault({{"transport", "rest"}, {"name", "game_current_status"}, {"action", "delay"}, {"ms", 200}, {"count", 4}});
  playAWin();
}

TEST_P(MatchFaults, AnOlderTurnNeverSeenArrivingLateChangesNothing) {
  setUpMatch(kHidden, json::Tree::array({"بهار", "شمال"}));
  start();
  ASSERT_TRUE(reachTurn(1));
  // While the bot plays turn 2 no status reaches the player.
  fault({{"transport", "socket"}, {"name", "GameCurrentStatus"}, {"action", "drop"}});
  fault({{"transport", "rest"}, {"name", "game_play_massive_data"}, {"action", "drop"}});
  fault({{"transport", "rest"}, {"name", "game_current_status"}, {"action", "drop"}});
  type("دریا");
  submit();
  ASSERT_TRUE(play([&] { return game()["turnNumber"] == 3; })) << "the bot did not play";
  control.post("faults/clear", json::Tree::object());
  ASSERT_TRUE(reachTurn(3));
  ASSERT_FALSE(Panels::GamePanel::StatusRecord.contains(2)) << "turn 2 was seen";
  // The player has begun typing when the bot's turn 2 lands late.
  type("ک");
  sendOlderTurn();
  if (HasFatalFailure()) return;
  EXPECT_EQ(panel().currentTurnCache, 3);
  EXPECT_TRUE(panel().IsPlayerTurn());
  EXPECT_FALSE(panel().KeyboardLocked());
  EXPECT_EQ(panel().gameTimer->currentUserType, UserType::MainPlayer);
  EXPECT_TRUE(static_cast<bool>(panel().gameTimer->OnLastSeconds)) << "the own turn's auto-submit was dropped";
  EXPECT_EQ(keyboard().CharacterPlaceholder->GetCharactersList(), std::vector<std::string>{"ک"});
  // The turn is still the player's: the word goes out, once on each transport.
  type("کمان");
  submit();
  ASSERT_TRUE(play([&] { return operationsNamed("SubmitWord", "submit_word").size() == 2u * transports(); }));
  expectWordsSent({"دریا", "کمان"});
}

TEST_P(MatchFaultsOnRest, A410WhileTheMatchRunsAsksForTheEndOnceAndPlaysOn) {
  setUpMatch(kHidden, json::Tree::array({"بهار", "شمال"}));
  start();
  playAWin([&](int turn) {
    if (turn == 1) {
      clearOperations();
      // The submit's reply asks for the status: a 410 while the match runs.
      fault({{"transport", "rest"}, {"name", "game_current_status"}, {"action", "status"}, {"statusCode", 410}, {"count", 1}});
    }
    if (turn == 2) {
      ASSERT_TRUE(play([&] { return !operationsNamed("", "game_has_ended").empty(); })) << "no end asked for";
    }
    if (turn == 3) {
      EXPECT_EQ(operationsNamed("", "game_has_ended").size(), 1u);
      EXPECT_FALSE(panel().MatchEnded()) << "the server's 404 to game_has_ended is no end";
    }
  });
}

TEST_P(MatchFaults, DuringAnOutageTheScreenPollsOneStatusRequestAtATimeAndStopsWhenHidden) {
  if (!restOn()) GTEST_SKIP() << "the REST poll";
  setUpMatch(kHidden, json::Tree::array({"بهار", "شمال"}));
  start();
  ASSERT_TRUE(reachTurn(1));
  auto statusRequests = [&] {
    return operationsNamed("", "game_play_massive_data").size() + operationsNamed("", "game_current_status").size();
  };
  std::size_t outstanding = 0;
  auto playSeconds = [&](double seconds) {
    int frames = static_cast<int>(seconds * 60);
    ASSERT_TRUE(play(
        [&] {
          outstanding = std::max(outstanding, Modules::Network::Rest::API::RestRequester::Outstanding());
          return frames-- <= 0;
        },
        30000));
  };
  // Every REST reply of this player is cut off: each status request fails.
  clearOperations();
  fault({{"transport", "rest"}, {"name", "*"}, {"action", "drop"}});
  playSeconds(12);
  // One outstanding request: at most one new one per tick (the HTTP client
  // may try a dropped kept-alive connection once more), never one per tick
  // beside the resends of the earlier ones.
  EXPECT_EQ(outstanding, 1u);
  EXPECT_GE(statusRequests(), 6u);
  EXPECT_LE(statusRequests(), 1.5 * 12 / Panels::GamePanel::PollSeconds);

  // The server answers again: the screen shows the current turn.
  control.post("faults/clear", {});
  ASSERT_TRUE(play([&] { return panel().currentTurnCache == game()["turnNumber"].get<int>(); }))
      << "the screen did not come back to the current turn";

  // Hidden during an outage: it asks nothing more.
  fault({{"transport", "rest"}, {"name", "*"}, {"action", "drop"}});
  playSeconds(2);
  hideGamePanel();
  clearOperations();
  playSeconds(8);
  EXPECT_EQ(statusRequests(), 0u);
  control.post("faults/clear", {});
}

// The figures of a 60-second outage (in game time, the client's clock) in
// the bot's turn: the server answers nothing on either transport while the
// bot plays, then answers again. Printed for the record, not checked
// against a speed.
TEST_P(MatchFaults, FiguresOfASixtySecondOutageInTheBotsTurn) {
  if (!restOn()) GTEST_SKIP() << "the REST figures";
  setUpMatch(kHidden, json::Tree::array({"بهار", "شمال"}));
  start();
  ASSERT_TRUE(reachTurn(1));
  type("دریا");
  submit();
  ASSERT_TRUE(play([&] { return game()["turnNumber"].get<int>() >= 2; }));
  auto residentKb = [] {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
  };
  const long memoryBefore = residentKb();
  clearOperations();
  fault({{"transport", "*"}, {"name", "*"}, {"action", "drop"}});
  std::size_t peak = 0;
  int frames = 60 * 60;
  ASSERT_TRUE(play(
      [&] {
        peak = std::max(peak, Modules::Network::Rest::API::RestRequester::Outstanding());
        return frames-- <= 0;
      },
      60000));
  const int serverTurn = game()["turnNumber"].get<int>();
  const std::size_t statusRequests =
      operationsNamed("", "game_play_massive_data").size() + operationsNamed("", "game_current_status").size();
  control.post("faults/clear", {});
  const double returnedAt = engine::time().time;
  const auto returnedReal = std::chrono::steady_clock::now();
  const bool shown = play([&] { return panel().currentTurnCache >= serverTurn; });
  // With the socket on, its eighth missed ping (about 40 s in) gives the
  // connection up: the game clock stops and "connectionError" offers the
  // restart, so that screen does not come back by itself.
  if (!socketOn()) {
    EXPECT_TRUE(shown) << "turn " << serverTurn << ", shown " << panel().currentTurnCache;
  }
  const double recovery = shown ? engine::time().time - returnedAt : -1;
  const auto recoveryMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                returnedReal);
  const long memoryAfter = residentKb();
  EXPECT_LE(peak, 2u) << "one status request, plus one action at most";
  std::printf(
      "outage figures (%s): peak REST requests outstanding %zu, status requests sent in the outage %zu, "
      "resident memory before %ld KB after %ld KB, server's return to turn %d shown %.2f s of game time (%lld ms "
      "real; -1: not shown within 15 s)\n",
      socketOn() ? "RestAndSocket" : "Rest", peak, statusRequests, memoryBefore, memoryAfter, serverTurn, recovery,
      static_cast<long long>(recoveryMs.count()));
  RecordProperty("peakOutstanding", static_cast<int>(peak));
  RecordProperty("recoveryGameMs", static_cast<int>(recovery * 1000));
}

TEST_P(MatchFaults, EndRepliesThatAreNoResultDoNotEndTheMatch) {
  setUpMatch(kHidden, json::Tree::array({"بهار", "شمال"}));
  start();
  playAWin([&](int turn) {
    if (turn == 1 && socketOn()) {
      for (const char* response : {"not a result", "", "[1,2]"}) {
        control.post("push", {{"userId", userId()},
                              {"event", "EndGame"},
                              {"envelope", {{"statusCode", 200}, {"eventName", "EndGame"}, {"response", response}}}});
      }
      control.post("push",
                   {{"userId", userId()},
                    {"event", "EndGame"},
                    {"envelope", {{"statusCode", 500}, {"eventName", "EndGame"}, {"response", "{\"gameId\":\"x\"}"}}}});
    }
    if (turn == 1 && restOn()) {
      // A 410 makes the client ask for the end; that reply is not a result.
      fault({{"transport", "rest"}, {"name", "game_current_status"}, {"action", "status"}, {"statusCode", 410}, {"count", 1}});
      fault({{"transport", "rest"},
             {"name", "game_has_ended"},
             {"action", "status"},
             {"statusCode", 200},
             {"response", "{\"gameId\":"},
             {"count", 1}});
    }
    if (turn == 3) {
      EXPECT_FALSE(panel().MatchEnded());
      EXPECT_EQ(ends(), 0);
    }
  });
}

TEST_P(MatchFaultsOnRestAlone, AWordWhosePostFailsIsSentAgainAndTakenOnceInTheSameTurn) {
  setUpMatch(kHidden, json::Tree::array({"بهار", "شمال"}));
  start();
  ASSERT_TRUE(reachTurn(1));
  clearOperations();
  fault({{"transport", "rest"}, {"name", "submit_word"}, {"action", "drop"}, {"count", 1}});
  type("دریا");
  submit();
  ASSERT_TRUE(reachTurn(2)) << "the word was not delivered";
  const json::Tree match = game();
  EXPECT_EQ(match["turnNumber"], 2) << "taken in the turn it was typed in";
  for (const auto& player : match["players"]) {
    if (player["userId"] != userId()) continue;
    EXPECT_EQ(player["words"], json::Tree::array({"دریا"}));
    EXPECT_EQ(player["health"], 3) << "no heart lost";
  }
  const auto sent = operationsNamed("", "submit_word");
  ASSERT_EQ(sent.size(), 2u) << "the dropped POST and its resend";
  EXPECT_EQ(sent[1].body, body("دریا"));
  EXPECT_TRUE(panel().KeyboardLocked());
  // The match goes on: the player's next turn takes a word.
  ASSERT_TRUE(reachTurn(3));
  EXPECT_FALSE(panel().KeyboardLocked());
  type("کمان");
  submit();
  ASSERT_TRUE(reachTurn(4));
  EXPECT_EQ(operationsNamed("", "submit_word").size(), 3u);
}

TEST_P(MatchFaultsOnBoth, AnAdClaimRefusedOnOneTransportBeforeTheOthersPaymentShowsThePayment) {
  using Panels::EndGameModalPanel;
  engine::Resources& resources = engine::Resources::current();
  if (!resources.has(EndGameModalPanel::TemplateName)) EndGameModalPanel::AddTemplate(resources);
  auto& stack = engine::ui::Canvas::createRoot("Results").gameObject().addComponent<engine::PanelStack>();
  setUpMatch(kHidden, json::Tree::array({"بهار", "شمال"}));
  start();
  playAWin();
  EndGameModalPanel* results = nullptr;
  ASSERT_TRUE(play([&] {
    engine::Panel* top = stack.top();
    results = top ? top->getComponent<EndGameModalPanel>() : nullptr;
    return results && ServerAndData::UserData::UserShopAvailable();
  })) << "no results panel with the shop";
  ASSERT_TRUE(results->rewardedAdButton->gameObject().activeSelf());

  // The socket's claim is taken first and its 200 held; the REST twin,
  // taken next, is refused with 409 before that 200 arrives.
  fault({{"transport", "socket"}, {"name", "ClaimWatchVideoCoin"}, {"action", "late"}, {"ms", 1500}, {"count", 1}});
  fault({{"transport", "rest"}, {"name", "claim_watch_video_coin"}, {"action", "delay"}, {"ms", 300}, {"count", 1}});
  std::vector<std::string> heard;
  engine::ScopedConnection restHeard = Modules::Network::Rest::API::RestHandler::ClaimWatchVideoCoin().add(
      [&](const auto& reply) { heard.push_back("rest " + std::to_string(reply.StatusCode())); });
  engine::ScopedConnection socketHeard = Modules::Network::Socket::IO::SocketIOHandler::ClaimWatchVideoCoin().add(
      [&](const auto& reply) { heard.push_back("socket " + std::to_string(reply.StatusCode)); });
  results->OnRewardedAdSuccess();
  ASSERT_TRUE(play([&] { return heard.size() == 2; }, 5000));
  EXPECT_EQ(heard, (std::vector<std::string>{"rest 409", "socket 200"}));
  play([] { return false; }, 300);

  EXPECT_TRUE(results->AdClaimed());
  EXPECT_EQ(results->rewardedAdText->text(), EndGameModalPanel::ClaimedText);
  EXPECT_FALSE(results->rewardedAdButton->Interactable()) << "no second ad for nothing";
  EXPECT_EQ(ServerAndData::UserData::GetUserShop()->coin, control.account(userId())["coin"].get<int>());
  EXPECT_EQ(operationsNamed("ClaimWatchVideoCoin", "claim_watch_video_coin").size(), 2u);
}

TEST_P(MatchFaults, AMatchTheRestartedServerForgotLeavesTheScreenOnceWithANotice) {
  setUpMatch(kHidden, json::Tree::array({"بهار", "شمال"}));
  auto& links = Modules::Network::Common::GameLinks::Get();
  struct Restore {
    Modules::Network::Common::GameLinks& links;
    decltype(links.showNotification) saved = links.showNotification;
    ~Restore() { links.showNotification = saved; }
  } restore{links};
  std::vector<std::string> notices;
  links.showNotification = [&](const std::string& key, auto, auto, auto) { notices.push_back(key); };
  start();
  ASSERT_TRUE(reachTurn(1));
  control.post("restart", {{"downMs", 500}, {"forget", true}});
  const auto down = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  play([&] { return std::chrono::steady_clock::now() > down; });
  ASSERT_TRUE(play(
      [&] {
        try {
          control.get("health");
          return true;
        } catch (const std::exception&) {
          return false;
        }
      },
      10000))
      << "the server did not come back";
  // The player's account is back (as a new sign-in would make it); the match is not.
  control.post("player", {{"userId", userId()}});
  ASSERT_TRUE(play([&] { return panel().LeftGoneMatch(); })) << "the screen stayed on the forgotten match";
  EXPECT_EQ(notices, std::vector<std::string>{Panels::GamePanel::MatchGoneNotice});
  EXPECT_TRUE(panel().KeyboardLocked());
  // Left once: the screen polls no more (its socket requests end; REST
  // requests that failed while the server was down may still be resent) and
  // no second notice comes, whatever else still lands. What the socket held
  // while it was away goes out once it is back.
  if (socketOn()) {
    ASSERT_TRUE(play([&] { return !socketIds().empty(); })) << "the socket did not come back";
  }
  drain(300);
  clearOperations();
  const auto quiet = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  play([&] { return std::chrono::steady_clock::now() > quiet; });
  EXPECT_TRUE(operationsNamed("GameCurrentStatus", "").empty());
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_TRUE(panel().LeftGoneMatch());
}

INSTANTIATE_TEST_SUITE_P(EachConnectionType, MatchFaults,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         matchtest::connectionName);
INSTANTIATE_TEST_SUITE_P(WithSocket, MatchFaultsOnSocket,
                         testing::Values(ConnectionType::Socket, ConnectionType::RestAndSocket), matchtest::connectionName);
INSTANTIATE_TEST_SUITE_P(WithRest, MatchFaultsOnRest,
                         testing::Values(ConnectionType::Rest, ConnectionType::RestAndSocket), matchtest::connectionName);
INSTANTIATE_TEST_SUITE_P(RestAlone, MatchFaultsOnRestAlone, testing::Values(ConnectionType::Rest),
                         matchtest::connectionName);
INSTANTIATE_TEST_SUITE_P(Both, MatchFaultsOnBoth, testing::Values(ConnectionType::RestAndSocket),
                         matchtest::connectionName);

}  // namespace
