#pragma once
// The score of a player card and the league cup for it. A score set with a
// delay keeps the number shown until the delay is over, then counts to the
// new one in 1.25 s (the cup takes the new score at once).

#include <optional>
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "network/dto/GameMode.h"
#include "tournaments/LeagueScoreArena.h"

class RankHandler : public engine::Behaviour {
 public:
  static constexpr double CountSeconds = 1.25;
  static constexpr double TintSeconds = 0.5;

  engine::Ref<engine::ui::Text> rankText;
  engine::Ref<engine::ui::Image> LeagueCupImage;
  // The mode whose score the card shows (the editor value until updated).
  ::GameMode gameMode = ::GameMode::PVP_TURN_BASE;
  // The text's tint while it counts up or down.
  engine::Color rankIncreaseColor{0.36f, 0.76f, 0.42f, 1};
  engine::Color rankDecreaseColor{0.96f, 0.49f, 0.49f, 1};

  // gameMode = the active game mode.
  void UpdateGameModeWithActiveGameMode();
  void UpdateGameMode(::GameMode mode) { gameMode = mode; }
  // Writes the score, in white, and sets its cup at once.
  void UpdateScore(int score);
  // The cup for `score` at once; after `delay` s the text counts from the
  // number it shows to `score` in 1.25 s, tinted with the rise or fall
  // colour, and then takes back the colour it had.
  void UpdateScoreWithAnim(int score, float delay);

  // The number the text shows now (counting included).
  int ShownScore() const { return shown_; }
  // The league whose cup the card shows for `score`: League NULL in the
  // real-reward mode, none when no league table holds it.
  std::optional<League> LeagueFor(int score) const;

  void onCloned(const engine::CloneMap& map) override;

 private:
  void write(int score);
  void setCup(int score);

  void stopTweens();

  int shown_ = 0;
  // The text's colour before the running count's tint.
  engine::Color base_ = engine::Color::white();
  engine::tween::Tween count_, tint_, untint_;
};
