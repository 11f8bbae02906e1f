#pragma once
// Plays a grid sprite sheet through a material whose shader draws cell
// "_CurrentFrame" of a "_Columns" x "_Rows" grid of "_MainTex" (cells from
// the top-left, row by row), on a raw image. No loop mode, no stop.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Texture.h"

#include <functional>
#include <memory>
#include <optional>

class SpriteSheetAnimator : public engine::Behaviour {
 public:
  static constexpr const char* kShader = "Custom/SpriteSheetAnimation";

  engine::Ref<engine::ui::Image> rawImage;
  std::optional<engine::ui::Texture> spriteSheetTexture;
  int columns = 1;
  int rows = 1;
  int totalFrames = 1;
  float frameRate = 10;
  bool playOnStart = true;

  void Initialize();
  void PlayAnimation(bool reverse = false, std::function<void()> callback = {});
  void PlayAnimationWithDelay(float delay, bool reverse = false, std::function<void()> callback = {});

  const std::shared_ptr<engine::ui::Material>& material() const { return material_; }
  int currentFrame() const { return currentFrame_; }
  bool isPlaying() const { return isPlaying_; }

  void start() override;
  void onCloned(const engine::CloneMap& map) override { rawImage = map.resolve(rawImage); }

 private:
  engine::Routine playback();
  engine::Routine delayed(float delay, bool reverse, std::function<void()> callback);

  std::shared_ptr<engine::ui::Material> material_;
  int currentFrame_ = 0;
  float frameDuration_ = 0.1f;
  bool isPlaying_ = false;
  bool playReverse_ = false;
  std::function<void()> callback_;
  engine::RoutineHandle animationRoutine_;
};
