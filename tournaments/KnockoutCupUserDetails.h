#pragma once
// The two knockout-cup figures of a player (rounds played and win streak),
// on player cards and knockout rows.

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

#include <string>

class KnockoutCupUserDetails : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> roundsText;
  engine::Ref<engine::ui::Text> rankText;

  // Writes `rounds` into the rounds text and `winStreak` into the rank text.
  void SetDetails(int rounds, int winStreak) {
    if (roundsText) roundsText->setText(std::to_string(rounds));
    if (rankText) rankText->setText(std::to_string(winStreak));
  }

  void onCloned(const engine::CloneMap& map) override {
    roundsText = map.resolve(roundsText);
    rankText = map.resolve(rankText);
  }
};
