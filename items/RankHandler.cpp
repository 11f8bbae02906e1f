/*
 * Shows a score as a number and a league cup, either at once or through three tweens that count,
 * tint and untint the text. Both update paths stop the earlier tweens first, so two counts never
 * write the text together. They share shown_, which write() keeps equal to the last number written
 * and from which the next count starts.
 */
#include "items/RankHandler.h"

#include "core/managers/GameManager.h"
#include "engine/tween/Tweens.h"
#include "json/Enum.h"

#include <string>

void RankHandler::UpdateGameModeWithActiveGameMode() { gameMode = Managers::GameManager::ActiveGameMode; }

std::optional<League> RankHandler::LeagueFor(int score) const {
  if (gameMode == ::GameMode::PVP_TURN_BASE_REAL_REWARD) return League{};
  return Managers::GameManager::LeagueScoreArena.FindUserLeagueByScore(score);
}

void RankHandler::setCup(int score) {
  if (!LeagueCupImage) return;
  const std::optional<League> league = LeagueFor(score);
  // A league value without an enum name gives "League_?", and no league gives "NoLeague".
  const std::string name =
      league ? "League_" + std::string(json::enumName(*league).value_or("?")) : std::string("NoLeague");
  LeagueCupImage->setSprite(engine::ui::Sprite{name, "Leagues", {}, {}, {}});
}

void RankHandler::write(int score) {
  shown_ = score;
  if (rankText) rankText->setText(std::to_string(score));
}

void RankHandler::stopTweens() {
  count_.kill();
  tint_.kill();
  untint_.kill();
}

void RankHandler::UpdateScore(int score) {
  stopTweens();
  write(score);
  if (rankText) rankText->setColor(engine::Color::white());
  setCup(score);
}

void RankHandler::UpdateScoreWithAnim(int score, float delay) {
  if (delay <= 0) {
    UpdateScore(score);
    return;
  }
  // A count still running ends where it is; its colour goes back first.
  const bool tinting = tint_.isActive() || untint_.isActive();
  stopTweens();
  setCup(score);
  // A newer score replaces a count still running, so the card never ends on
  // an older one.
  const bool rising = score > shown_;
  const bool same = score == shown_;
  count_ = engine::tween::to(
      this, [this] { return shown_; }, [this](int value) { write(value); }, score, CountSeconds);
  count_.setDelay(delay);
  engine::ui::Text* text = rankText.get();
  if (same || !text) return;
  // During an earlier tint the text may hold a half-mixed colour, so base_ then keeps the one
  // saved before it.
  if (!tinting) base_ = text->color();
  const engine::Color base = base_;
  auto colour = [text](engine::Color to, double seconds) {
    return engine::tween::to(
        text, [text] { return text->color(); }, [text](engine::Color c) { text->setColor(c); }, to, seconds);
  };
  tint_ = colour(rising ? rankIncreaseColor : rankDecreaseColor, TintSeconds);
  tint_.setDelay(delay);
  untint_ = colour(base, TintSeconds);
  // With a delay of 1 s the tint starts at 1 s and the way back at 2.25 s, as the count ends.
  untint_.setDelay(delay + CountSeconds);
}

void RankHandler::onCloned(const engine::CloneMap& map) {
  rankText = map.resolve(rankText);
  LeagueCupImage = map.resolve(LeagueCupImage);
}
