#include "match/status/StatusRules.h"

#include <algorithm>

namespace Panels {

namespace {
bool contains(const CharList& list, const std::string& letter) {
  return std::find(list.begin(), list.end(), letter) != list.end();
}
}  // namespace

int LastCorrectCount(const InGameUser& user) {
  return user.submittedWords.empty() ? 0 : static_cast<int>(user.submittedWords.back().pos.size());
}

bool IsGameFinished(const GameStatus& status) {
  if (!status.currentTurn || !status.currentTurn->user) return true;
  return std::any_of(status.users.begin(), status.users.end(),
                     [](const InGameUser& user) { return LastCorrectCount(user) == 4; });
}

WordRow ColorRow(const SubmittedWord& word) {
  WordRow row;
  row.reserve(word.word.size());
  for (const auto& letter : word.word) {
    LetterColor color = LetterColor::None;
    if (contains(word.pos, letter)) {
      color = LetterColor::Green;
    } else if (contains(word.chars, letter)) {
      color = LetterColor::Yellow;
    }
    row.push_back({letter, color});
  }
  return row;
}

std::map<std::string, LetterColor> KeyColors(const std::vector<WordRow>& rows, const CharList& hints) {
  std::map<std::string, LetterColor> keys;
  for (const auto& row : rows) {
    for (const auto& cell : row) {
      if (cell.color == LetterColor::Yellow) keys.try_emplace(cell.letter, LetterColor::Yellow);
    }
  }
  for (const auto& letter : hints) keys.try_emplace(letter, LetterColor::Yellow);
  for (const auto& row : rows) {
    for (const auto& cell : row) {
      if (cell.color == LetterColor::Green) keys[cell.letter] = LetterColor::Green;
    }
  }
  return keys;
}

}  // namespace Panels
