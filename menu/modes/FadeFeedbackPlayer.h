#pragma once
// A prepared effect that code plays and stops: fades its group to a set
// opacity over a set time (the coming-soon banner's show and hide).

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

class FadeFeedbackPlayer : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::CanvasGroup> target;
  float alpha = 1;
  float duration = 0.3f;

  void PlayFeedbacks() {
    StopFeedbacks();
    if (auto* group = target.get()) fade_ = engine::ui::fade(*group, alpha, duration);
  }
  // Leaves the group where the effect got to.
  void StopFeedbacks() { fade_.kill(); }
  bool isPlaying() const { return fade_.isActive(); }

 private:
  engine::tween::Tween fade_;
};
