#include "items/RankHandler.h"

#include "core/managers/GameManager.h"
#include "engine/tween/Tweens.h"
#include "json/Enum.h"

#include <string>

void RankHandler::UpdateGameModeWithActiveGameMode() { gameMode = Managers::GameManager::ActiveGameMode; }

League RankHandler::LeagueFor(int score) const {
  if (gameMode == ::GameMode::PVP_TURN_BASE_REAL_REWARD) return League{};
  return Managers::GameManager::LeagueScoreArena.FindUserLeagueByScore(score);
}

void RankHandler::setCup(int score) {
  if (!LeagueCupImage) return;
  const League league = LeagueFor(score);
  const std::string name = league == League{} && gameMode != ::GameMode::PVP_TURN_BASE_REAL_REWARD
                               ? std::string("NoLeague")
                               : "League_" + std::string(json::enumName(league).value_or("?"));
  LeagueCupImage->setSprite(engine::ui::Sprite{name, "Leagues", {}, {}, {}});
}

void RankHandler::write(int score) {
  shown_ = score;
  if (rankText) rankText->setText(std::to_string(score));
}

void RankHandler::UpdateScore(int score) {
  count_.kill();
  write(score);
  if (rankText) rankText->setColor(engine::Color::white());
  setCup(score);
}

void RankHandler::UpdateScoreWithAnim(int score, float delay) {
  if (delay <= 0) {
    UpdateScore(score);
    return;
  }
  count_.kill();
  setCup(score);
  // A newer score replaces a count still running, so the card never ends on
  // an older one.
  count_ = engine::tween::to(
      this, [this] { return shown_; }, [this](int value) { write(value); }, score, CountSeconds);
  count_.setDelay(delay);
}

void RankHandler::onCloned(const engine::CloneMap& map) {
  rankText = map.resolve(rankText);
  LeagueCupImage = map.resolve(LeagueCupImage);
}
