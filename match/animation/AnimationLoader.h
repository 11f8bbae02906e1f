#pragma once
// Plays the frames a sprite-sheet JSON document describes, one frame per
// 1 / frameRate seconds (at most one per rendered frame), once; the last
// frame stays on the image.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "match/animation/AnimationData.h"

#include <optional>
#include <string>
#include <vector>

class AnimationLoader : public engine::Behaviour {
 public:
  // Editor settings: the document's text, the sheet, the image drawn on.
  std::string jsonFile;
  std::optional<engine::ui::Texture> spriteSheet;
  engine::Ref<engine::ui::Image> uiImage;
  float frameRate = 10;

  void PlayAnimation();

  // One slot per frame of the document; a refused rectangle leaves it empty.
  const std::vector<std::optional<engine::ui::Sprite>>& sprites() const { return sprites_; }
  int currentFrame() const { return currentFrame_; }
  bool isPlaying() const { return isPlaying_; }

  void start() override;
  void update() override;
  void onCloned(const engine::CloneMap& map) override { uiImage = map.resolve(uiImage); }

 private:
  void LoadSprites();
  void show(int slot);

  std::optional<AnimationData> animationData_;
  std::vector<std::optional<engine::ui::Sprite>> sprites_;
  int currentFrame_ = 0;
  float timer_ = 0;
  bool isPlaying_ = false;
};
