#pragma once
// The score of a player card and the league cup for it. A score set with a
// delay keeps the number shown until the delay is over, then counts to the
// new one in 1.25 s (the cup takes the new score at once).

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "network/dto/GameMode.h"
#include "tournaments/LeagueScoreArena.h"

class RankHandler : public engine::Behaviour {
 public:
  static constexpr double CountSeconds = 1.25;

  engine::Ref<engine::ui::Text> rankText;
  engine::Ref<engine::ui::Image> LeagueCupImage;
  // The mode whose score the card shows (the editor value until updated).
  ::GameMode gameMode = ::GameMode::PVP_TURN_BASE;

  // gameMode = the active game mode.
  void UpdateGameModeWithActiveGameMode();
  void UpdateGameMode(::GameMode mode) { gameMode = mode; }
  // Writes the score and sets its cup at once.
  void UpdateScore(int score);
  // The cup for `score` at once; the text counts to it after `delay` s.
  void UpdateScoreWithAnim(int score, float delay);

  // The number the text shows now (counting included).
  int ShownScore() const { return shown_; }
  // The league whose cup the card shows for `score`: League NULL in the
  // real-reward mode and when no league table holds it.
  League LeagueFor(int score) const;

  void onCloned(const engine::CloneMap& map) override;

 private:
  void write(int score);
  void setCup(int score);

  int shown_ = 0;
  engine::tween::Tween count_;
};
