/*
 * Parses the sheet's JSON at start, cuts a sprite for each frame and steps through them on frame
 * time. sprites_ keeps the document's indexes, so currentFrame_ addresses it directly and a
 * refused rectangle is an empty slot. PlayAnimation shows frame 0 and sets isPlaying_; update then
 * advances until the last index is reached. start clears the playing state, so play after it has
 * run.
 */
#include "match/animation/AnimationLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void AnimationLoader::start() {
  engine::Log::info("Start method called.");
  animationData_ = AnimationData::FromJson(jsonFile);
  if (!animationData_) {
    engine::Log::error("Failed to load animation data from JSON.");
  } else {
    engine::Log::info("Animation data loaded successfully.");
    LoadSprites();
  }
  isPlaying_ = false;
  currentFrame_ = 0;
  timer_ = 0;
}

void AnimationLoader::LoadSprites() {
  const auto& frames = animationData_->frames;
  sprites_.assign(frames.size(), std::nullopt);
  const float W = spriteSheet ? spriteSheet->width() : 0;
  const float H = spriteSheet ? spriteSheet->height() : 0;
  const float mw = static_cast<float>(animationData_->meta.size.w);
  const float mh = static_cast<float>(animationData_->meta.size.h);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // For a 256x256 document on a 128x128 texture, a frame with y 0 and h 64 gets rect.y = (256 -
    // 0 - 64) / 256 * 128 = 96 and height 32, ending at the top edge, 128.
    const FrameData& f = frames[i].frame;
    // Scaled from the packed size to the texture's own and flipped: the
    // document counts y downward from the top, textures upward from the bottom.
    engine::Rect rect{static_cast<float>(f.x) / mw * W, (mh - static_cast<float>(f.y) - static_cast<float>(f.h)) / mh * H,
                      static_cast<float>(f.w) / mw * W, static_cast<float>(f.h) / mh * H};
    // A zero meta size was already divided by above, which in floating point leaves infinity or
    // NaN; the tests of mw and mh refuse such a rectangle.
    const bool valid = spriteSheet && mw > 0 && mh > 0 && rect.y + rect.height <= H && rect.x >= 0 && rect.y >= 0 &&
                       rect.x + rect.width <= W;
    if (!valid) {
      engine::Log::error("Invalid sprite rect: (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f}) for frame {}",
                         rect.x, rect.y, rect.width, rect.height, i);
      continue;
    }
    engine::ui::Sprite sprite;
    sprite.name = frames[i].filename;
    sprite.textureName = spriteSheet->name();
    sprite.textureRect = rect;
    sprites_[i] = std::move(sprite);
  }
  if (!sprites_.empty()) {
    engine::Log::info("Sprites loaded successfully.");
  } else {
    engine::Log::error("Failed to load sprites.");
  }
}

void AnimationLoader::show(int slot) {
  // The slot must be below sprites_.size(); both callers return early on an empty list.
  if (auto* image = uiImage.get()) image->setSprite(sprites_[static_cast<std::size_t>(slot)]);
}

void AnimationLoader::PlayAnimation() {
  engine::Log::info("PlayAnimation method called.");
  currentFrame_ = 0;
  timer_ = 0;
  isPlaying_ = true;
  if (sprites_.empty()) {
    engine::Log::error("No sprites to play.");
    return;
  }
  show(0);
  engine::Log::info("Animation started.");
}

void AnimationLoader::update() {
  if (!isPlaying_ || sprites_.empty()) return;
  timer_ += static_cast<float>(gameObject().engine().time().deltaTime);
  // frameRate is tested before the division, so 0 or less holds the current frame. At 10 the step
  // is 0.1 s.
  if (frameRate <= 0 || timer_ < 1.0f / frameRate) return;
  timer_ = 0;
  const int count = static_cast<int>(sprites_.size());
  currentFrame_ = (currentFrame_ + 1) % count;
  show(currentFrame_);
  engine::Log::info("Frame {} displayed.", currentFrame_);
  // A single sprite wraps from 0 to 0, is shown once more and ends here as well.
  if (currentFrame_ == count - 1) {
    isPlaying_ = false;
    engine::Log::info("Animation completed.");
  }
}
