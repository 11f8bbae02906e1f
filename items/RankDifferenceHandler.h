#pragma once
// A score change on a player card: its size, with an up arrow on green or a
// down arrow on red.

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdlib>
#include <optional>
#include <string>

class RankDifferenceHandler : public engine::Behaviour {
 public:
  std::optional<engine::ui::Sprite> RankUpGreenBack, RankDownRedBack;
  engine::Ref<engine::ui::Image> RankBack, rankUp, rankDown;
  engine::Ref<engine::ui::Text> differenceRankText;

  void UpdateRankDifference(int RankDifference) {
    if (differenceRankText) differenceRankText->setText(std::to_string(std::abs(RankDifference)));
    if (rankUp) rankUp->gameObject().setActive(RankDifference > 0);
    if (rankDown) rankDown->gameObject().setActive(RankDifference < 0);
    if (RankBack && RankDifference != 0) RankBack->setSprite(RankDifference > 0 ? RankUpGreenBack : RankDownRedBack);
  }

  void onCloned(const engine::CloneMap& map) override {
    RankBack = map.resolve(RankBack);
    rankUp = map.resolve(rankUp);
    rankDown = map.resolve(rankDown);
    differenceRankText = map.resolve(differenceRankText);
  }
};
