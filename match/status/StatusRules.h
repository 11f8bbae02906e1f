#pragma once
// What the match screen derives from a game status itself: whether the
// match is over, how many letters each player has in place, the colours of
// a word row and of the keyboard (green over yellow).

#include <map>
#include <string>
#include <vector>

#include "network/dto/GameStatus.h"

namespace Panels {

enum class LetterColor { None, Yellow, Green };

struct RowLetter {
  std::string letter;
  LetterColor color = LetterColor::None;
};
using WordRow = std::vector<RowLetter>;

// The number of letters in place of the user's last word (0 without one).
int LastCorrectCount(const InGameUser& user);

// Over when no user has the turn, or when some user's last word has all 4
// letters in place.
bool IsGameFinished(const GameStatus& status);

// One row: a letter of `pos` is green, else a letter of `chars` yellow. The
// server's `chars` may or may not repeat the letters in place.
WordRow ColorRow(const SubmittedWord& word);

// The keyboard's colours from every row drawn and the status's extra hints:
// yellow first, then green, so a letter in both ends green.
std::map<std::string, LetterColor> KeyColors(const std::vector<WordRow>& rows, const CharList& hints);

}  // namespace Panels
