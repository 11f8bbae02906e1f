#pragma once
// Enter/exit animations of the game-mode screen. ScaleAnimationTween grows
// an object from nothing to full size and back, and never cuts a running
// animation short: requests made meanwhile are remembered, and only the last
// one is played once the running animation ends. MoveAnimationTween slides
// an object between an enter and an exit position; the newest request
// interrupts the running one and starts from where it is.

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

enum class AnimationTweenState { Enter = 0, Exit = 1 };

// What both animations share: the layout values, autoplay when first shown
// or each time enabled, and the running animation. An unset `easeType`
// eases with `curve`.
class AnimationTween : public engine::Behaviour {
 public:
  bool autoplayOnStart = false;
  bool autoplayOnEnable = false;
  bool loop = false;
  engine::tween::LoopType loopType = engine::tween::LoopType::Yoyo;
  engine::AnimationCurve curve;
  std::optional<engine::tween::Ease> easeType;
  float delay = 0;
  float animationDuration = 1;

  virtual void Enter() = 0;
  virtual void Exit() = 0;
  bool IsPlaying() const { return currentTween.isActive(); }

 protected:
  void onEnable() override;
  void start() override;
  // Applies the ease rule and the delay and, when `repeat` and `loop`, the
  // endless loop.
  void shape(engine::tween::Tween& tween, bool repeat) const;

  engine::tween::Tween currentTween;
};

class ScaleAnimationTween : public AnimationTween {
 public:
  ScaleAnimationTween() { easeType = engine::tween::Ease::InOutElastic; }

  AnimationTweenState LastRequestedState = AnimationTweenState::Exit;
  // One-shot: its subscribers are removed each time an animation completes,
  // whichever it was.
  engine::Event<> onCompleteCallback;

  void Enter() override;
  void Exit() override;

 protected:
  void awake() override;

 private:
  void OnAnimationComplete(AnimationTweenState playedState);
};

class MoveAnimationTween : public AnimationTween {
 public:
  MoveAnimationTween() {
    easeType = engine::tween::Ease::Linear;
    animationDuration = 0.5f;
  }

  engine::Vec2 enterPosition{0, 0};
  engine::Vec2 exitPosition{0, -500};
  // Run once by the next completed animation.
  std::function<void()> onCompleteCallback;

  void Enter() override;
  void Exit() override;

 protected:
  void awake() override;

 private:
  void MoveTo(engine::Vec2 position, bool repeat);
};
