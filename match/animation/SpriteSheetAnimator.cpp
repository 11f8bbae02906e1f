/*
 * Animates a grid sheet through shader properties: Initialize builds the material, gives it to the
 * raw image and sets the grid, and playback then changes just _CurrentFrame at each step.
 * Initialize must have succeeded before a play, since PlayAnimation refuses to run without
 * material_; start takes care of that. A new play stops the routine of the previous one and
 * replaces its callback.
 */
#include "match/animation/SpriteSheetAnimator.h"

#include "engine/core/Log.h"
#include "engine/ui/Shader.h"

void SpriteSheetAnimator::start() {
  Initialize();
  if (playOnStart) PlayAnimation(false, {});
}

void SpriteSheetAnimator::Initialize() {
  if (!rawImage) {
    engine::Log::error("RawImage component is not assigned.");
    return;
  }
  if (!spriteSheetTexture) {
    engine::Log::error("Sprite sheet texture is not assigned.");
    return;
  }
  if (!engine::ui::Shader::exists(kShader)) {
    engine::Log::error("Shader 'Custom/SpriteSheetAnimation' not found.");
    return;
  }
  // Each animator makes its own material, so two of them can show different frames of one sheet.
  material_ = std::make_shared<engine::ui::Material>(std::string("SpriteSheetAnimation"), std::string(kShader));
  rawImage->setSharedMaterial(material_);
  material_->setTexture("_MainTex", spriteSheetTexture->name());
  material_->setFloat("_Columns", static_cast<float>(columns));
  material_->setFloat("_Rows", static_cast<float>(rows));
  material_->setFloat("_TotalFrames", static_cast<float>(totalFrames));
  currentFrame_ = 0;
  isPlaying_ = false;
  // A frameRate of 0 or less gives a zero wait instead of a division by zero.
  frameDuration_ = frameRate > 0 ? 1.0f / frameRate : 0.0f;
}

void SpriteSheetAnimator::PlayAnimation(bool reverse, std::function<void()> callback) {
  if (!material_) {
    engine::Log::error("Material is not assigned.");
    return;
  }
  stopRoutine(animationRoutine_);
  callback_ = std::move(callback);
  playReverse_ = reverse;
  isPlaying_ = true;
  if (auto* image = rawImage.get()) image->gameObject().setActive(true);
  currentFrame_ = reverse ? totalFrames - 1 : 0;
  material_->setFloat("_CurrentFrame", static_cast<float>(currentFrame_));
  animationRoutine_ = startRoutine(playback());
}

void SpriteSheetAnimator::PlayAnimationWithDelay(float delay, bool reverse, std::function<void()> callback) {
  startRoutine(delayed(delay, reverse, std::move(callback)));
}

engine::Routine SpriteSheetAnimator::delayed(float delay, bool reverse, std::function<void()> callback) {
  co_await engine::waitSeconds(delay);
  PlayAnimation(reverse, std::move(callback));
}

engine::Routine SpriteSheetAnimator::playback() {
  while (isPlaying_) {
    material_->setFloat("_CurrentFrame", static_cast<float>(currentFrame_));
    // Stepped before the range test, so a finished run leaves currentFrame_ just outside the
    // range: with 12 frames, 12 going forward and -1 in reverse.
    currentFrame_ += playReverse_ ? -1 : 1;
    if (currentFrame_ >= 0 && currentFrame_ < totalFrames) {
      co_await engine::waitSeconds(frameDuration_);
    } else {
      isPlaying_ = false;
    }
  }
  if (auto* image = rawImage.get()) image->gameObject().setActive(false);
  if (callback_) {
    // The copy keeps the function alive if it calls PlayAnimation, which overwrites callback_.
    auto callback = callback_;
    callback();
  }
}
