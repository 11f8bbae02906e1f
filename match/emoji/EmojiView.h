#pragma once
// The usual emoji: its frame animation plays once (the emoji is done at its
// end) while it scales in (OutBack), holds and scales out (InBack) over
// `animationTime` seconds, with its sound.

#include <string>

#include "match/animation/GridAnimationLoader.h"
#include "match/emoji/EmojiBase.h"

class EmojiView : public EmojiBase {
 public:
  static constexpr float ScaleShare = 0.13f;

  // Editor settings.
  engine::Ref<GridAnimationLoader> animationLoader;
  std::string sfxName;
  float animationTime = 1;

  void Show(std::function<void()> onFinished) override;

  void onCloned(const engine::CloneMap& map) override { animationLoader = map.resolve(animationLoader); }
};
