#pragma once
// The moves of a match against the local game server, for the tests that
// play whole matches: a player's turn typed and submitted or left to the
// auto-submit, and what the screen and the server must then show.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "match/timer/GameTimer.h"
#include "tests/match/support/MatchOnServer.h"

namespace matchtest {

// The hidden word of the scripted matches.
inline constexpr const char* kHidden = "کتاب";

class MatchPlay : public MatchOnServer {
 protected:
  // The body the keyboard sends for a word: a JSON array of its letters.
  static std::string body(const std::string& word) {
    std::string out = "[";
    for (const auto& letter : lettersOf(word)) out += (out.size() > 1 ? ",\"" : "\"") + letter + "\"";
    return out + "]";
  }

  void start() {
    signIn();
    ASSERT_TRUE(matchMake()) << "no match found";
    showGamePanel();
  }

  // The timer of turn `turn` when its status was applied: whole turn
  // seconds minus the whole seconds since the server's start date.
  void expectTimerFromStartDate(int turn) {
    const TimerAtTurn timer = timerAtTurn(turn);
    EXPECT_GE(timer.fromStartDate, 25.0) << "the turn began just now";
    EXPECT_LE(timer.timeLeft, timer.fromStartDate);
    EXPECT_GE(timer.timeLeft, timer.fromStartDate - 1.5 * engine::testing::TestEngine::kFrame);
  }

  // A scripted match: my words in order (the one at `autoSubmit` typed and
  // left to the auto-submit in the turn's last 1.5 s, the others submitted
  // with the button), the bot playing the words set with setUpMatch. At each
  // of my turns the rows and keys show the words played so far and the timer
  // counts from the turn's start date; after each word the keyboard stays
  // locked. `onTurn(turn)` runs as each turn (mine or the bot's) is reached
  // and checked.
  // Returns when the match has ended.
  void playMatch(const std::vector<std::string>& mine, const std::vector<std::string>& theirs, int autoSubmit = -1,
                 const std::function<void(int)>& onTurn = {}) {
    for (std::size_t i = 0; i < mine.size(); ++i) {
      const int turn = 2 * static_cast<int>(i) + 1;
      ASSERT_TRUE(reachTurn(turn)) << "turn " << turn;
      ASSERT_EQ(panel().currentTurnCache, turn);
      EXPECT_TRUE(panel().IsPlayerTurn()) << "turn " << turn;
      EXPECT_FALSE(panel().KeyboardLocked()) << "turn " << turn;
      expectTimerFromStartDate(turn);
      settleAnimations();
      expectRows({mine.begin(), mine.begin() + static_cast<long>(i)},
                 {theirs.begin(), theirs.begin() + static_cast<long>(std::min(i, theirs.size()))});
      if (onTurn) onTurn(turn);
      type(mine[i]);
      if (static_cast<int>(i) == autoSubmit) {
        ASSERT_TRUE(play([&] { return keyboard().wordSent(); }, 20000)) << "the auto-submit did not send";
        EXPECT_LE(timeLeft(), GameTimer::kLastSeconds);
        EXPECT_GT(timeLeft(), 0.0);
      } else {
        submit();
      }
      EXPECT_TRUE(panel().KeyboardLocked()) << "one word per turn";
      if (i + 1 == mine.size()) break;
      ASSERT_TRUE(reachTurn(turn + 1) || panel().MatchEnded()) << "turn " << turn + 1;
      if (panel().MatchEnded()) break;
      EXPECT_FALSE(panel().IsPlayerTurn());
      EXPECT_TRUE(panel().KeyboardLocked());
      EXPECT_EQ(rowLetters(*panel().UserVirtualKeyboards.at(i)), lettersOf(mine[i])) << "turn " << turn + 1;
      if (onTurn) onTurn(turn + 1);
    }
    ASSERT_TRUE(reachEnd());
    settleAnimations();
    // The word that ended the match is drawn on every transport: the server
    // sends the final status before the end.
    const bool lastIsTheirs = theirs.size() == mine.size();
    const auto& lastRow = lastIsTheirs ? panel().OpponentVirtualKeyboards.at(theirs.size() - 1)
                                       : panel().UserVirtualKeyboards.at(mine.size() - 1);
    EXPECT_TRUE(lastRow->HasBeenFilled) << "the word that ended the match is not drawn";
    expectRows(mine, theirs);
    EXPECT_FALSE(turnWentBack()) << "an older status was applied after a newer one";
  }

  // Lets the newest words' reveal animations finish (a few seconds of game
  // time, well within a turn).
  void settleAnimations() {
    const double until = t.time().time + 3.5;
    play([&] { return t.time().time >= until; });
  }

  // The rows show these words, each tile coloured against the hidden word,
  // and the other rows are empty; each key is green when some word had it
  // in place, else yellow when some word had it elsewhere.
  void expectRows(const std::vector<std::string>& mine, const std::vector<std::string>& theirs) {
    auto check = [](const std::vector<engine::Ref<VirtualKeyboard>>& rows, const std::vector<std::string>& words,
                    const char* who) {
      ASSERT_EQ(rows.size(), 6u);
      for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i >= words.size()) {
          EXPECT_FALSE(rows[i]->HasBeenFilled) << who << " row " << i;
          continue;
        }
        EXPECT_EQ(rowLetters(*rows[i]), lettersOf(words[i])) << who << " row " << i;
        EXPECT_EQ(rowFaces(*rows[i]), expectedFaces(words[i], kHidden)) << who << " row " << i;
      }
    };
    check(panel().UserVirtualKeyboards, mine, "my");
    check(panel().OpponentVirtualKeyboards, theirs, "their");
    std::map<std::string, std::string> keys;
    for (const auto* words : {&mine, &theirs}) {
      for (const auto& word : *words) {
        const auto letters = lettersOf(word);
        const auto faces = expectedFaces(word, kHidden);
        for (std::size_t i = 0; i < letters.size(); ++i) {
          std::string& key = keys.try_emplace(letters[i], "Default").first->second;
          if (faces[i] == "Correct" || (faces[i] == "Hint" && key == "Default")) key = faces[i];
        }
      }
    }
    for (const auto& [letter, expected] : keys) EXPECT_EQ(keyFace(letter), expected) << "key " << letter;
  }

  // Exactly these words reached the server, once on each transport in use.
  void expectWordsSent(const std::vector<std::string>& words) {
    std::vector<std::string> socket, rest;
    for (const auto& op : operationsNamed("SubmitWord", "submit_word")) {
      (op.transport == "socket" ? socket : rest).push_back(op.body);
    }
    std::vector<std::string> expected;
    for (const auto& word : words) expected.push_back(body(word));
    EXPECT_EQ(socket, socketOn() ? expected : std::vector<std::string>{});
    EXPECT_EQ(rest, restOn() ? expected : std::vector<std::string>{});
  }

  bool wonBy(const std::string& id) {
    const auto& result = *panel().EndResult();
    return std::any_of(result.winners.begin(), result.winners.end(), [&](const auto& u) { return u.userId == id; });
  }

  // A little more of the poll after the end: no second end arrives.
  void expectOneEnd() {
    play([] { return false; }, 1200);
    EXPECT_EQ(ends(), 1);
  }
};

}  // namespace matchtest
