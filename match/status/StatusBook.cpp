#include "match/status/StatusBook.h"

#include <algorithm>

#include <fmt/format.h>

#include "match/status/StatusRules.h"

namespace Panels {

namespace {

// What makes a finished match worth its effects again: a new word or a lost
// heart. The same status delivered again has the same signature.
std::string finishedSignature(const GameStatus& status) {
  std::string signature = std::to_string(TurnNumberOf(status));
  for (const auto& user : status.users) {
    signature += fmt::format("|{}:{}:{}", user.userId, user.submittedWords.size(), user.health);
  }
  return signature;
}

}  // namespace

std::string WhyNotAStatus(const GameStatus& status) {
  if (status.gameId.empty()) return "no match id";
  if (status.users.empty()) return "no players";
  if (!(status.turnTimer > 0)) return "no turn time";
  return {};
}

StatusBook::Verdict StatusBook::Judge(const GameStatus& status) const {
  if (!gameId_.empty() && status.gameId != gameId_) return Verdict::OtherMatch;
  if (IsGameFinished(status)) {
    return finishedSignature_ == finishedSignature(status) ? Verdict::FinishedAgain : Verdict::Finished;
  }
  const bool first = gameId_.empty();
  return first || TurnNumberOf(status) > shownTurn_ ? Verdict::NewTurn : Verdict::NotNewer;
}

void StatusBook::Shown(const GameStatus& status) {
  if (gameId_.empty()) gameId_ = status.gameId;
  shownTurn_ = std::max(shownTurn_, TurnNumberOf(status));
  if (IsGameFinished(status)) finishedSignature_ = finishedSignature(status);
}

void StatusBook::Clear() { *this = StatusBook{}; }

}  // namespace Panels
