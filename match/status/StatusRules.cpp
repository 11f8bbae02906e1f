/*
 * Answers questions about a status from its own fields alone, without keeping any state.
 */
#include "match/status/StatusRules.h"

#include <algorithm>

namespace Panels {

int TurnNumberOf(const GameStatus& status) { return status.currentTurn ? status.currentTurn->turnNumber : 0; }

int LastCorrectCount(const InGameUser& user) {
  return user.submittedWords.empty() ? 0 : static_cast<int>(user.submittedWords.back().pos.size());
}

bool IsGameFinished(const GameStatus& status) {
  // Checked before the players, so a status without a turn is finished even with no users; with a
  // turn, an empty user list is not.
  if (!status.currentTurn || !status.currentTurn->user) return true;
  return std::any_of(status.users.begin(), status.users.end(),
                     [](const InGameUser& user) { return LastCorrectCount(user) == 4; });
}

}  // namespace Panels
