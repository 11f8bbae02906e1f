// The match screen's status bookkeeping without a screen: what each status
// of a sequence is to it, and which replies are no status at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/status/StatusBook.h"

namespace {

using Panels::StatusBook;
using Verdict = StatusBook::Verdict;

// A status of `game` in turn `turn`; `finished` leaves no current-turn user;
// `words` is the number of words the player has played.
GameStatus status(int turn, bool finished = false, const char* game = "g1", std::size_t words = 0) {
  // Carries the match id, a player and a turn time, the three things without which a reply is no
  // status. Tests take one away to see it refused.
  GameStatus s;
  s.gameId = game;
  s.turnTimer = 30000;
  InGameUser me;
  me.userId = "me";
  me.health = 3;
  // The words are left empty; only their number tells two ends of a match apart here.
  me.submittedWords.resize(words);
  s.users = {me};
  CurrentTurn current;
  current.turnNumber = turn;
  if (!finished) current.user = me;
  s.currentTurn = current;
  return s;
}

TEST(StatusBook, EachStatusOfASequenceIsJudgedAgainstTheNewestTurnShown) {
  struct Step {
    const char* what;
    GameStatus status;
    Verdict verdict;
  };
  // The order matters, since each verdict depends on what was shown before it. Turn 2 is refused
  // only because turn 3 has already been shown.
  const std::vector<Step> steps{
      {"the first status", status(1), Verdict::NewTurn},
      {"the same turn again", status(1), Verdict::NotNewer},
      {"a turn skipped over", status(3), Verdict::NewTurn},
      {"the skipped turn arriving late", status(2), Verdict::NotNewer},
      {"another match", status(4, false, "g2"), Verdict::OtherMatch},
      {"the next turn", status(4), Verdict::NewTurn},
      {"the match over", status(5, true, "g1", 3), Verdict::Finished},
      {"the same end again", status(5, true, "g1", 3), Verdict::FinishedAgain},
      {"an older turn after the end", status(4), Verdict::NotNewer},
      {"the end with one more word", status(5, true, "g1", 4), Verdict::Finished},
  };
  StatusBook book;
  for (const Step& step : steps) {
    const Verdict verdict = book.Judge(step.status);
    EXPECT_EQ(verdict, step.verdict) << step.what;
    // Refused statuses are not recorded. Turn 4 of "g2" therefore leaves the book at turn 3 of
    // "g1", and turn 4 of "g1" still counts as new.
    if (verdict != Verdict::OtherMatch && verdict != Verdict::NotNewer) book.Shown(step.status);
  }
  EXPECT_EQ(book.GameId(), "g1");
  EXPECT_EQ(book.ShownTurn(), 5);
  // Before this, "g2" was judged another match; once cleared, its turn 1 is accepted as a first
  // status.
  book.Clear();
  EXPECT_EQ(book.Judge(status(1, false, "g2")), Verdict::NewTurn) << "the next match starts afresh";
}

TEST(StatusBook, AReplyWithoutItsMatchPlayersOrTurnTimeIsNoStatus) {
  GameStatus noMatch = status(1);
  noMatch.gameId.clear();
  GameStatus noPlayers = status(1);
  noPlayers.users.clear();
  GameStatus noTime = status(1);
  noTime.turnTimer = 0;
  EXPECT_EQ(Panels::WhyNotAStatus(noMatch), "no match id");
  EXPECT_EQ(Panels::WhyNotAStatus(noPlayers), "no players");
  EXPECT_EQ(Panels::WhyNotAStatus(noTime), "no turn time");
  // An empty reply lacks more than one thing, and the match id is named first.
  EXPECT_EQ(Panels::WhyNotAStatus(GameStatus{}), "no match id");
  // An empty reason means the reply is a usable status.
  EXPECT_EQ(Panels::WhyNotAStatus(status(1)), "");
}

}  // namespace
