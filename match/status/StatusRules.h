#pragma once
// What the match screen derives from a game status itself: whether the
// match is over and how many letters each player has in place.

#include "network/dto/GameStatus.h"

namespace Panels {

// The status's turn number (0 without a current turn).
int TurnNumberOf(const GameStatus& status);

// The number of letters in place of the user's last word (0 without one).
int LastCorrectCount(const InGameUser& user);

// Over when no user has the turn, or when some user's last word has all 4
// letters in place.
bool IsGameFinished(const GameStatus& status);

}  // namespace Panels
