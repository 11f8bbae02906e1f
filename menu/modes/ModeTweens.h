#pragma once
// Enter/exit animations of the game-mode screen. ScaleAnimationTween grows
// an object from nothing to full size (Enter) and back (Exit). A request
// that arrives while an animation plays waits: only the last one is carried
// out, when the running animation completes.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

enum class AnimationTweenState { Enter = 0, Exit = 1 };

class ScaleAnimationTween : public engine::Behaviour {
 public:
  ScaleAnimationTween() = default;
  ScaleAnimationTween(const ScaleAnimationTween& other);

  bool autoplayOnStart = false;
  bool autoplayOnEnable = false;
  bool loop = false;
  engine::tween::LoopType loopType = engine::tween::LoopType::Yoyo;
  // Used instead of easeType when set.
  std::optional<engine::AnimationCurve> curve;
  engine::tween::Ease easeType = engine::tween::Ease::InOutElastic;
  float delay = 0;
  float animationDuration = 1;

  AnimationTweenState LastRequestedState = AnimationTweenState::Exit;
  // One-shot subscribers, run and removed when any animation completes.
  engine::Event<> onCompleteCallback;

  void Enter();
  void Exit();
  bool isPlaying() const { return currentTween_.isActive(); }

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;

 private:
  engine::tween::Tween& eased(engine::tween::Tween& tween) const;
  void OnAnimationComplete(AnimationTweenState playedState);

  engine::tween::Tween currentTween_;
};
