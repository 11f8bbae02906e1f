#include "menu/modes/ModeTweens.h"

#include <utility>

#include "core/widgets/PlayVfx.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void AnimationTween::shape(engine::tween::Tween& tween, bool repeat) const {
  if (easeType) {
    tween.setEase(*easeType);
  } else {
    tween.setEase(curve);
  }
  tween.setDelay(delay);
  if (repeat && loop) tween.setLoops(-1, loopType);
}

void AnimationTween::onEnable() {
  if (autoplayOnEnable) Enter();
}

void AnimationTween::start() {
  if (autoplayOnStart) Enter();
}

// ---- ScaleAnimationTween ----

void ScaleAnimationTween::awake() { transform().setLocalScale(engine::Vec3{0, 0, 0}); }

void ScaleAnimationTween::Enter() {
  LastRequestedState = AnimationTweenState::Enter;
  if (IsPlaying()) return;
  if (auto* vfx = getComponent<IPlayVfx>()) vfx->PlayVFX();
  currentTween = engine::tween::scale(transform(), engine::Vec3::one(), animationDuration);
  shape(currentTween, true);
  currentTween.onComplete([this] { OnAnimationComplete(AnimationTweenState::Enter); });
}

void ScaleAnimationTween::Exit() {
  LastRequestedState = AnimationTweenState::Exit;
  if (IsPlaying()) return;
  currentTween = engine::tween::scale(transform(), engine::Vec3{0, 0, 0}, animationDuration);
  shape(currentTween, false);
  currentTween.onStart([this] {
    if (auto* vfx = getComponent<IPlayVfx>()) vfx->StopVFX();
  });
  currentTween.onComplete([this] { OnAnimationComplete(AnimationTweenState::Exit); });
}

void ScaleAnimationTween::OnAnimationComplete(AnimationTweenState playedState) {
  onCompleteCallback();
  onCompleteCallback.clear();
  currentTween = {};
  if (LastRequestedState == playedState) return;
  if (LastRequestedState == AnimationTweenState::Exit) {
    Exit();
  } else {
    Enter();
  }
}

// ---- MoveAnimationTween ----

void MoveAnimationTween::awake() { transform().setAnchoredPosition(exitPosition); }

void MoveAnimationTween::MoveTo(engine::Vec2 position, bool repeat) {
  currentTween.kill();
  currentTween = engine::tween::anchorMove(transform(), position, animationDuration);
  shape(currentTween, repeat);
  currentTween.onComplete([this] {
    currentTween = {};
    if (onCompleteCallback) std::exchange(onCompleteCallback, nullptr)();
  });
}

void MoveAnimationTween::Enter() { MoveTo(enterPosition, true); }

void MoveAnimationTween::Exit() { MoveTo(exitPosition, false); }
