#pragma once
// Plays a regular grid sprite sheet on an image, frame by frame on game time:
//
//   loader.spriteSheet = engine::ui::Texture("Smoke", 512, 384);
//   loader.columns = 4; loader.rows = 3; loader.totalFrames = 10;
//   loader.uiImage = image;
//   loader.PlayAnimation(false, [] { ... });   // once, then the callback
//
// Frames are cut once per sheet and kept for the whole process; every later
// loader of the same sheet, grid and frame count reuses them. The image's
// object is shown while playing and hidden at the end. Errors are logged and
// the loader stays idle.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "match/animation/FeedbackPlayer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class GridAnimationLoader : public engine::Behaviour {
 public:
  using Frames = std::shared_ptr<const std::vector<engine::ui::Sprite>>;

  // Editor settings.
  engine::Ref<FeedbackPlayer> onStartPlayer;
  std::optional<engine::ui::Texture> spriteSheet;
  engine::Ref<engine::ui::Image> uiImage;
  int columns = 0;
  int rows = 0;
  int totalFrames = 0;
  float frameRate = 10;
  engine::Ref<FeedbackPlayer> player;

  // Frames by sheet: the texture's identity and the readable key
  // ("Smoke_4x3_frames10"). Entries are never removed.
  using CacheKey = std::pair<std::uint64_t, std::string>;
  static std::map<CacheKey, Frames>& spriteCache();

  void PlayAnimation(bool reverse = false, std::function<void()> callback = {});
  void PlayAnimationLooped(bool reverse = false, std::function<void()> callback = {});
  void PlayAnimationWithDelay(float delay, bool reverse = false, std::function<void()> callback = {});
  // The delayed start as a routine, for callers that start it themselves.
  engine::Routine PlayWithDelayCo(float delay, bool reverse, std::function<void()> callback);
  void StopPlaying();
  void Initialize();

  // "<texture>_<columns>x<rows>_frames<totalFrames>".
  std::string cacheKeyText() const;
  const Frames& sprites() const { return sprites_; }
  int currentFrame() const { return currentFrame_; }
  bool isPlaying() const { return isPlaying_; }
  bool playLooped() const { return playLooped_; }

  GridAnimationLoader() = default;
  // A copy takes the settings and shares the cut frames; it is idle.
  GridAnimationLoader(const GridAnimationLoader& other);

  void start() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void LoadSprites();
  engine::Routine playback();
  void showImage(bool shown);

  Frames sprites_;
  int currentFrame_ = 0;
  bool isPlaying_ = false;
  bool playReverse_ = false;
  std::function<void()> callBack_;
  bool initialized_ = false;
  float frameDuration_ = 0.1f;
  engine::RoutineHandle animationRoutine_;
  bool routineStarted_ = false;
  bool playLooped_ = false;
};
