#pragma once
// The plain score of the difficulty-free banner and cards.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

class PVPDifficultyRankHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> scoreText;

  void UpdateScore(int score) {
    if (scoreText) scoreText->setText(std::to_string(score));
  }

  void onCloned(const engine::CloneMap& map) override { scoreText = map.resolve(scoreText); }
};
