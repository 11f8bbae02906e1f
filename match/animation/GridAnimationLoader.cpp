/*
 * Cuts a regular grid sheet into sprites, shares them through a process-wide cache and plays them
 * in a coroutine. Initialize, run by start or by the first play, fetches the frames and sets the
 * step time. PlayAnimation stops an earlier run, resets the state and starts playback(), which
 * steps currentFrame_ and at the end hides the image and runs the callback. The looped and delayed
 * variants both go through PlayAnimation. The routine reads isPlaying_ and playLooped_ as it goes,
 * so they steer a run already started.
 */
#include "match/animation/GridAnimationLoader.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fmt/format.h>

// The callback, playback state and routine handle are left at their defaults, so the copy holds no
// handle to the original's routine. initialized_ is copied together with sprites_ and
// frameDuration_, which belong to it.
GridAnimationLoader::GridAnimationLoader(const GridAnimationLoader& other)
    : engine::Behaviour(other),
      onStartPlayer(other.onStartPlayer),
      spriteSheet(other.spriteSheet),
      uiImage(other.uiImage),
      columns(other.columns),
      rows(other.rows),
      totalFrames(other.totalFrames),
      frameRate(other.frameRate),
      player(other.player),
      sprites_(other.sprites_),
      initialized_(other.initialized_),
      frameDuration_(other.frameDuration_) {}

std::map<GridAnimationLoader::CacheKey, GridAnimationLoader::Frames>& GridAnimationLoader::spriteCache() {
  static std::map<CacheKey, Frames> cache;
  return cache;
}

std::string GridAnimationLoader::cacheKeyText() const {
  return fmt::format("{}_{}x{}_frames{}", spriteSheet ? spriteSheet->name() : std::string(), columns, rows,
                     totalFrames);
}

void GridAnimationLoader::LoadSprites() {
  if (!spriteSheet) {
    engine::Log::error("Sprite sheet is null.");
    sprites_.reset();
    return;
  }
  if (columns <= 0 || rows <= 0) {
    engine::Log::error("Columns and rows must be greater than zero.");
    sprites_.reset();
    return;
  }
  // Clamped before the key is built: a 4x3 grid asking for 20 frames becomes 12 and shares the
  // cache entry of a loader set to 12.
  if (columns * rows < totalFrames) {
    engine::Log::warning("Total frames exceed the number of frames in the sprite sheet. Adjusting totalFrames.");
    totalFrames = columns * rows;
  }
  totalFrames = std::max(totalFrames, 0);
  // Keyed by the texture itself as well as its name: two sheets that share a
  // name are different pictures.
  CacheKey key{spriteSheet->id(), cacheKeyText()};
  auto& cache = spriteCache();
  if (auto it = cache.find(key); it != cache.end()) {
    sprites_ = it->second;
    engine::Log::info("Sprites loaded from cache.");
    return;
  }
  const float width = spriteSheet->width();
  const float height = spriteSheet->height();
  const float cellWidth = width / static_cast<float>(columns);
  const float cellHeight = height / static_cast<float>(rows);
  auto frames = std::make_shared<std::vector<engine::ui::Sprite>>();
  frames->reserve(static_cast<std::size_t>(totalFrames));
  for (int i = 0; i < totalFrames; ++i) {
    // Frames run row by row from the top-left cell, but texture y grows upward, so the row is
    // flipped. In a 4x3 grid frame 5 is column 1, row 1, and frame 0 lies two cell heights above
    // the bottom.
    const int column = i % columns;
    const int row = i / columns;
    engine::Rect rect{static_cast<float>(column) * cellWidth, static_cast<float>(rows - 1 - row) * cellHeight,
                      cellWidth, cellHeight};
    // Float rounding can push the last column or row slightly past the edge; the trim keeps the
    // rectangle within the texture.
    rect.width = std::min(rect.width, width - rect.x);
    rect.height = std::min(rect.height, height - rect.y);
    engine::ui::Sprite sprite;
    sprite.name = fmt::format("{}_{}", spriteSheet->name(), i);
    sprite.textureName = spriteSheet->name();
    sprite.textureRect = rect;
    frames->push_back(std::move(sprite));
  }
  // An empty cut is kept by this loader but not cached; PlayAnimation refuses it.
  if (frames->empty()) {
    engine::Log::error("Failed to load sprites.");
    sprites_ = std::move(frames);
    return;
  }
  sprites_ = frames;
  cache.emplace(std::move(key), std::move(frames));
  engine::Log::info("Sprites loaded successfully.");
}

// Call this again after changing the sheet, grid or frameRate: PlayAnimation does it just for a
// loader not yet initialized.
void GridAnimationLoader::Initialize() {
  LoadSprites();
  currentFrame_ = 0;
  playReverse_ = false;
  frameDuration_ = frameRate > 0 ? 1.0f / frameRate : 0.0f;
  initialized_ = true;
}

// A loader played before its first frame has already cut its frames; doing it
// again here would reset the running playback's frame and direction.
void GridAnimationLoader::start() {
  if (!initialized_) Initialize();
}

void GridAnimationLoader::onDisable() {
  if (playLooped_) stopAllRoutines();
}

void GridAnimationLoader::onCloned(const engine::CloneMap& map) {
  onStartPlayer = map.resolve(onStartPlayer);
  uiImage = map.resolve(uiImage);
  player = map.resolve(player);
}

void GridAnimationLoader::showImage(bool shown) {
  if (auto* image = uiImage.get()) image->gameObject().setActive(shown);
}

void GridAnimationLoader::PlayAnimation(bool reverse, std::function<void()> callback) {
  if (auto* feedback = onStartPlayer.get()) feedback->PlayFeedbacks();
  if (!initialized_) Initialize();
  if (!sprites_ || sprites_->empty()) {
    engine::Log::error("No sprites loaded. Cannot play animation.");
    return;
  }
  // A new play replaces the running one, whose callback is dropped without being called.
  if (routineStarted_) stopRoutine(animationRoutine_);
  callBack_ = std::move(callback);
  playReverse_ = reverse;
  isPlaying_ = true;
  showImage(true);
  if (auto* feedback = player.get()) feedback->PlayFeedbacks();
  currentFrame_ = reverse ? totalFrames - 1 : 0;
  routineStarted_ = true;
  animationRoutine_ = startRoutine(playback());
}

void GridAnimationLoader::PlayAnimationLooped(bool reverse, std::function<void()> callback) {
  playLooped_ = true;
  PlayAnimation(reverse, std::move(callback));
}

// The callback is taken by value so that it lives in the coroutine's frame across the wait; a
// reference could dangle by then.
engine::Routine GridAnimationLoader::PlayWithDelayCo(float delay, bool reverse, std::function<void()> callback) {
  co_await engine::waitSeconds(delay);
  PlayAnimation(reverse, std::move(callback));
}

void GridAnimationLoader::PlayAnimationWithDelay(float delay, bool reverse, std::function<void()> callback) {
  startRoutine(PlayWithDelayCo(delay, reverse, std::move(callback)));
}

void GridAnimationLoader::StopPlaying() {
  // Stopping the routine from outside skips its ending, so the image is hidden here and the
  // callback does not run.
  if (!routineStarted_) return;
  stopRoutine(animationRoutine_);
  isPlaying_ = false;
  showImage(false);
  playLooped_ = false;
}

engine::Routine GridAnimationLoader::playback() {
  // The frames stay alive for the routine even if the sheet is re-cut.
  Frames frames = sprites_;
  const int count = static_cast<int>(frames->size());
  while (isPlaying_) {
    if (auto* image = uiImage.get(); image && currentFrame_ >= 0 && currentFrame_ < count) {
      image->setSprite((*frames)[static_cast<std::size_t>(currentFrame_)]);
    }
    // Advanced before the wait, so during it currentFrame() is already the index of the next frame
    // to show.
    currentFrame_ += playReverse_ ? -1 : 1;
    // Both limits matter: totalFrames can be changed during a run, while count is the number of
    // frames this run holds.
    if (currentFrame_ < 0 || currentFrame_ >= totalFrames || currentFrame_ >= count) {
      if (playLooped_) {
        // With totalFrames 10 but 8 frames held, a reverse loop restarts at index 7.
        currentFrame_ = playReverse_ ? std::min(totalFrames, count) - 1 : 0;
      } else {
        isPlaying_ = false;
        if (playReverse_) {
          engine::Log::info("Reverse animation completed.");
        } else {
          engine::Log::info("Animation completed.");
        }
        break;
      }
    }
    co_await engine::waitSeconds(frameDuration_);
  }
  showImage(false);
  if (callBack_) {
    // Copied first because the callback may start a new play, which assigns callBack_ and would
    // destroy the function while it runs.
    auto callback = callBack_;
    callback();
  }
}
