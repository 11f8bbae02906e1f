#include "tournaments/boards/ScoreSetter.h"

#include <string>

void ScoreSetter::SetScore(int score) {
  if (auto* text = scoreText.get()) text->setText(std::to_string(score));
  auto* background = scoreBackground.get();
  if (!background) return;
  // The map is ordered by key: the last key below the score decides.
  const engine::ui::Sprite* chosen = nullptr;
  for (const auto& [key, sprite] : rankSprites) {
    if (key < score) chosen = &sprite;
  }
  if (chosen) background->setSprite(*chosen);
}
