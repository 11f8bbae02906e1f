#include "tournaments/KnockoutCupEndGameResult.h"

#include <string>

namespace {

void write(const engine::Ref<engine::ui::Text>& text, int value, bool signedChange = false) {
  if (!text) return;
  text->setText(signedChange && value > 0 ? "+" + std::to_string(value) : std::to_string(value));
}

}  // namespace

void KnockoutCupEndGameResult::Initialize(const KnockOutGameResultUser& entry, GameResultEnum gameResult) {
  data = entry;
  const bool won = gameResult == GameResultEnum::Win;
  isDraw = gameResult == GameResultEnum::Equal;
  if (losesStatusHandler) losesStatusHandler->setActive(!won);
  if (winsStatusHandler) winsStatusHandler->setActive(won);
  write(winStreakText, entry.newWinStreak);
  write(playedTurnsText, entry.newTotalPlayedTurns);
  write(winStreakChangeText, entry.newWinStreak - entry.oldWinStreak, true);
  write(playedTurnsChangeText, entry.newTotalPlayedTurns - entry.oldTotalPlayedTurns, true);
}

void KnockoutCupEndGameResult::onCloned(const engine::CloneMap& map) {
  losesStatusHandler = map.resolve(losesStatusHandler);
  winsStatusHandler = map.resolve(winsStatusHandler);
  winStreakText = map.resolve(winStreakText);
  playedTurnsText = map.resolve(playedTurnsText);
  winStreakChangeText = map.resolve(winStreakChangeText);
  playedTurnsChangeText = map.resolve(playedTurnsChangeText);
}
