#pragma once
// The league border around a player card's avatar: the border of the
// league a score reaches in the active game mode (the top-player mode's own
// border as League NULL, the difficulty-free and knockout modes their own),
// or the no-border picture for a league without one.

#include <map>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "tournaments/LeagueScoreArena.h"

class RankBorderHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> rankBorder;
  std::map<League, engine::ui::Sprite> LeagueBorderVisual;
  engine::ui::Sprite NoBorderVisual;

  // `rank` is the player's score.
  void SetBorder(int rank);
  // The league whose border a score shows in the active game mode; none
  // when the league table holds no range for it.
  static std::optional<League> LeagueOf(int rank);

  void onCloned(const engine::CloneMap& map) override { rankBorder = map.resolve(rankBorder); }
};
