/*
 * Grows and shrinks an object by running one scale tween at a time, kept in currentTween_. Enter
 * and Exit record the wanted state and start a tween only if none is active; OnAnimationComplete
 * compares that record with what was played and starts the other animation when they differ.
 */
#include "menu/modes/ModeTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace tween = engine::tween;

// Copies the settings only. The tween, the subscribers and the last request stay at their
// defaults, because the source's completion handler is bound to the source's own this pointer.
ScaleAnimationTween::ScaleAnimationTween(const ScaleAnimationTween& other)
    : engine::Behaviour(other),
      autoplayOnStart(other.autoplayOnStart),
      autoplayOnEnable(other.autoplayOnEnable),
      loop(other.loop),
      loopType(other.loopType),
      curve(other.curve),
      easeType(other.easeType),
      delay(other.delay),
      animationDuration(other.animationDuration) {}

void ScaleAnimationTween::awake() { transform().setLocalScale({0, 0, 0}); }

void ScaleAnimationTween::start() {
  if (autoplayOnStart) Enter();
}

void ScaleAnimationTween::onEnable() {
  if (autoplayOnEnable) Enter();
}

tween::Tween& ScaleAnimationTween::eased(tween::Tween& t) const {
  if (curve) return t.setEase(*curve);
  return t.setEase(easeType);
}

void ScaleAnimationTween::Enter() {
  LastRequestedState = AnimationTweenState::Enter;
  if (currentTween_.isActive()) return;
  currentTween_ = tween::scale(transform(), 1.f, animationDuration).setDelay(delay);
  eased(currentTween_);
  if (loop) currentTween_.setLoops(-1, loopType);
  currentTween_.onComplete([this] { OnAnimationComplete(AnimationTweenState::Enter); });
}

void ScaleAnimationTween::Exit() {
  LastRequestedState = AnimationTweenState::Exit;
  if (currentTween_.isActive()) return;
  currentTween_ = tween::scale(transform(), 0.f, animationDuration).setDelay(delay);
  eased(currentTween_);
  currentTween_.onComplete([this] { OnAnimationComplete(AnimationTweenState::Exit); });
}

void ScaleAnimationTween::OnAnimationComplete(AnimationTweenState playedState) {
  onCompleteCallback();
  onCompleteCallback.clear();
  // Emptied before the follow-up, since Enter and Exit return early while currentTween_ is active.
  currentTween_ = {};
  // Enter, Exit, Enter during one Enter ends here: the last request matches what was played.
  if (LastRequestedState == playedState) return;
  if (LastRequestedState == AnimationTweenState::Exit) {
    Exit();
  } else {
    Enter();
  }
}
