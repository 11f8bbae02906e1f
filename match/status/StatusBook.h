#pragma once
// What the match screen remembers of the statuses it was sent, and what a
// newly arrived one is to it: no status at all (an error body, a reply
// without its match), a status of another match, a turn already shown or
// older than the one shown (a late reply overtaken by a newer one), a new
// turn, or the finished match, which is drawn on every arrival but has its
// effects only when it changed.
//
// The screen asks Judge, applies what it is told to, and tells the book
// with Shown; Clear starts the next match.

#include <optional>
#include <string>

#include "network/dto/GameStatus.h"

namespace Panels {

// Why a reply read as a status is none, or empty when it is one: a status
// names its match, its players and its turn time.
std::string WhyNotAStatus(const GameStatus& status);

class StatusBook {
 public:
  enum class Verdict {
    OtherMatch,     // a status of a match other than the one shown
    NotNewer,       // the turn shown, or an older one: changes nothing
    NewTurn,        // a turn newer than the one shown (or the first status)
    Finished,       // the match is over, and this is news
    FinishedAgain,  // the same finished status as the last one drawn
  };

  // What `status` (a status: WhyNotAStatus is empty) is to the screen now;
  // nothing is recorded.
  Verdict Judge(const GameStatus& status) const;
  // The screen applied `status`.
  void Shown(const GameStatus& status);
  void Clear();

  // The match of the first status shown (empty before it).
  const std::string& GameId() const { return gameId_; }
  // The newest turn shown (0 before the first status).
  int ShownTurn() const { return shownTurn_; }

 private:
  std::string gameId_;
  int shownTurn_ = 0;
  // The finished match as last drawn: its turn, and each player's words and hearts.
  std::optional<std::string> finishedSignature_;
};

}  // namespace Panels
