#pragma once
// Whole matches against the local game server (a CTest fixture), once per
// connection type: the transports boot, the player signs in through the
// loading panel, asks for a match, and the match screen plays it with the
// keyboard as a player would. The wall clock follows real time (the server's
// turn dates are real), while game time runs in frames of 1/60 s, faster
// than real time, so a turn's timer can run out in a few real seconds.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/events/Connection.h"
#include "json/Tree.h"
#include "match/keyboard/PhysicalKeyboard.h"
#include "match/panels/GamePanel.h"
#include "network/Common/GameLinks.h"
#include "network/dto/GameResult.h"
#include "app/PlayerStores.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"

namespace engine {
class GameObject;
}  // namespace engine
class LoadingPanel;

namespace matchtest {

// One operation the server received from the player (control "operations").
struct Operation {
  std::string transport;  // "rest" or "socket"
  std::string name;       // endpoint or event
  std::string body;
};

class MatchOnServer : public network::test::NetworkTest, public testing::WithParamInterface<ConnectionType> {
 protected:
  MatchOnServer();
  ~MatchOnServer() override;

  bool socketOn() const { return GetParam() != ConnectionType::Rest; }
  bool restOn() const { return GetParam() != ConnectionType::Socket; }
  int transports() const { return (socketOn() ? 1 : 0) + (restOn() ? 1 : 0); }

  // The server's settings for the next match: the hidden word and the bot's
  // words (a null entry lets that turn run out).
  void setUpMatch(const std::string& word, const json::Tree& botWords);
  // Boots the transports and signs in a new player; returns its id.
  std::string signIn();
  // Asks for a match (with `ask`, or the game manager's request in mode 1)
  // and waits (bounded) for the server's "match found".
  bool matchMake(const std::function<void()>& ask = {});
  // Shows the match screen from its template (as the match-making screen
  // does once a match is found).
  Panels::GamePanel& showGamePanel();
  void hideGamePanel();
  // Forgets the turns seen, before the next match on the same screen.
  void forgetTurns();

  // Frames of game time with the network served in between, until `done`
  // holds or `maxRealMs` passed.
  bool play(const std::function<bool()>& done, int maxRealMs = 15000);
  // Waits until the screen has applied the status of turn `turn`.
  bool reachTurn(int turn);
  bool reachEnd();
  void type(const std::string& word);
  // The face a keyboard key or a row tile shows now: "Default", "Hint"
  // (yellow) or "Correct" (green).
  std::string keyFace(const std::string& letter);
  static std::string face(const CharRepresent& tile);
  // A row's letters and faces in word order.
  static std::vector<std::string> rowLetters(const VirtualKeyboard& row);
  static std::vector<std::string> rowFaces(const VirtualKeyboard& row);
  void submit();

  // What the server received from the player, oldest first.
  std::vector<Operation> operations();
  std::vector<Operation> operationsNamed(const std::string& socketEvent, const std::string& endpoint);
  void clearOperations();
  json::Tree game();

  Panels::GamePanel& panel() { return *panel_; }
  PhysicalKeyboard& keyboard() { return *panel_->keyboard; }
  // Seconds left on the turn timer.
  double timeLeft() const;
  int ends() const { return ends_; }
  // The timer in the frame a turn's status was applied, beside what the
  // turn's start date gives then (whole turn seconds minus whole seconds
  // since the start).
  struct TimerAtTurn {
    double timeLeft = -1;
    double fromStartDate = -1;
  };
  // Whether a turn older than one already applied was applied later.
  bool turnWentBack() const { return turnWentBack_; }
  TimerAtTurn timerAtTurn(int turn) const { return timers_.contains(turn) ? timers_.at(turn) : TimerAtTurn{}; }
  const std::string& userId() const { return userId_; }

  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};

 private:
  void resyncWallClock();
  void noteTurnApplied();

  app::PlayerStores stores_{t.engine()};
  LoadingPanel* loading_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
  engine::GameObject* panelObject_ = nullptr;
  Panels::GamePanel* panel_ = nullptr;
  std::string userId_;
  int ends_ = 0;
  int lastTurn_ = 0;
  bool turnWentBack_ = false;
  std::map<int, TimerAtTurn> timers_;
  engine::ScopedConnection endConnection_;
};

// The faces a word's tiles take against the hidden word: "Correct" in
// place, "Hint" elsewhere in the word, else "Default".
std::vector<std::string> expectedFaces(const std::string& word, const std::string& hidden);
// The letters of a word, one UTF-8 character each.
std::vector<std::string> lettersOf(const std::string& word);

std::string connectionName(const testing::TestParamInfo<ConnectionType>& info);

}  // namespace matchtest
