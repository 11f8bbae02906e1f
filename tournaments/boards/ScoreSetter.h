#pragma once
// A score label whose background follows the score: the sprite of the
// highest rank key below the score (a score equal to a key keeps the lower
// key's look); below every key the background is left as it was.

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class ScoreSetter : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> scoreBackground;
  engine::Ref<engine::ui::Text> scoreText;
  std::map<int, engine::ui::Sprite> rankSprites;

  void SetScore(int score);

  void onCloned(const engine::CloneMap& map) override {
    scoreBackground = map.resolve(scoreBackground);
    scoreText = map.resolve(scoreText);
  }
};
