// Whole matches against the local game server in each connection type: a
// win, a loss and a draw played with the keyboard (typed words, one left to
// the auto-submit), with the exact words on the wire, the rows and key
// colours after each status, the timer from the turn's start date, one end
// per match, silence once the match screen is hidden, and the letters the
// server exposes typed in, locked.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/match/support/MatchPlay.h"

namespace {

using matchtest::kHidden;

class WholeMatch : public matchtest::MatchPlay {};

TEST_P(WholeMatch, AWinWithTypedAndAutoSubmittedWordsThenSilenceOnceHidden) {
  const std::vector<std::string> mine{"دریا", "کمان", kHidden};
  const std::vector<std::string> theirs{"بهار", "شمال"};
  setUpMatch(kHidden, json::Tree(theirs));
  start();
  playMatch(mine, theirs, /*autoSubmit=*/1);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(wonBy(userId()));
  expectWordsSent(mine);
  expectOneEnd();

  // Hidden: what was on its way lands, then the screen sends nothing more.
  hideGamePanel();
  drain(300);
  clearOperations();
  play([] { return false; }, 1500);
  const std::vector<std::string> screenOperations{"GameCurrentStatus", "game_current_status", "game_play_massive_data",
                                                  "game_has_ended",    "SubmitWord",          "submit_word"};
  for (const auto& op : operations()) {
    EXPECT_EQ(std::count(screenOperations.begin(), screenOperations.end(), op.name), 0) << op.transport << " " << op.name;
  }
}

TEST_P(WholeMatch, ALossWhenTheOpponentFindsTheWord) {
  setUpMatch(kHidden, json::Tree::array({kHidden}));
  start();
  playMatch({"دریا"}, {kHidden});
  if (HasFatalFailure()) return;
  EXPECT_FALSE(wonBy(userId()));
  const auto& losers = panel().EndResult()->losers;
  ASSERT_EQ(losers.size(), 1u);
  EXPECT_EQ(losers[0].userId, userId());
  expectWordsSent({"دریا"});
  expectOneEnd();
}

TEST_P(WholeMatch, ADrawAfterTwelveTurnsWithoutTheWord) {
  const std::vector<std::string> mine{"دریا", "کمان", "سلام", "ماهی", "جنگل", "پرده"};
  const std::vector<std::string> theirs{"بهار", "شمال", "گربه", "خانه", "درخت", "کوچه"};
  setUpMatch(kHidden, json::Tree(theirs));
  start();
  playMatch(mine, theirs, /*autoSubmit=*/3);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(panel().EndResult()->winners.empty());
  EXPECT_EQ(panel().EndResult()->losers.size(), 2u);
  expectWordsSent(mine);
  expectOneEnd();
}

TEST_P(WholeMatch, LettersTheServerExposesAreTypedLockedAndTheirKeysLeavePlay) {
  const std::vector<std::string> mine{"دریا", kHidden};
  const std::vector<std::string> theirs{"بهار"};
  setUpMatch(kHidden, json::Tree(theirs));
  start();
  const std::vector<std::string> exposed{"ک", "ت"};
  playMatch(mine, theirs, -1, [&](int turn) {
    if (turn == 2) {
      ASSERT_EQ(control.post("games/expose", {{"userId", userId()}, {"count", 2}})["game"]["exposed"],
                json::Tree(exposed));
    }
    if (turn != 3) return;
    PhysicalKeyboard& keys = keyboard();
    EXPECT_EQ(keys.CharacterPlaceholder->GetCharactersList(), exposed);
    for (const auto& letter : exposed) {
      auto* key = keys.GetKeyObject(letter)->getComponent<KeyboardKey>();
      EXPECT_TRUE(key->IsDeactivated) << letter;
      EXPECT_FALSE(key->KeyButton->interactable()) << letter;
    }
    // The locked letters stay: the player's backspace takes none of them.
    keys.CharacterPlaceholder->Delete();
    EXPECT_EQ(keys.CharacterPlaceholder->GetCharactersList(), exposed);
  });
  if (HasFatalFailure()) return;
  // The word sent is the exposed letters followed by the typed ones.
  EXPECT_TRUE(wonBy(userId()));
  expectWordsSent(mine);
}

INSTANTIATE_TEST_SUITE_P(EachConnectionType, WholeMatch,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         matchtest::connectionName);

}  // namespace
