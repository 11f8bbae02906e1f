#pragma once
// The knockout-cup block of the results panel: after a loss or a draw the
// lose view, after a win the win view, each with the player's win streak
// and played turns after the match and their change.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "network/dto/GameResult.h"

#include <optional>

class KnockoutCupEndGameResult : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> losesStatusHandler, winsStatusHandler;
  // Labels of the two figures (win streak, played turns) and their changes.
  engine::Ref<engine::ui::Text> winStreakText, playedTurnsText, winStreakChangeText, playedTurnsChangeText;

  // The player's entry last shown, and whether it was a draw.
  std::optional<KnockOutGameResultUser> data;
  bool isDraw = false;

  void Initialize(const KnockOutGameResultUser& entry, GameResultEnum gameResult);

  void onCloned(const engine::CloneMap& map) override;
};
