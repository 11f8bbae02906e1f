#pragma once
// A check box with three looks (locked, unchecked, checked); the animated
// check brings its mark in through the animator a few seconds later, in real
// time, so it also plays while the game is paused.

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

enum class AnimatedCheckBoxState { Locked = 0, Unchecked = 1, Checked = 2 };

class AnimatedCheckBox : public engine::Behaviour {
 public:
  static constexpr double CheckmarkDelay = 5.6;
  // How long the delayed mark takes to come in.
  static constexpr double MarkFadeSeconds = 0.3;

  AnimatedCheckBox() = default;
  AnimatedCheckBox(const AnimatedCheckBox& other);

  engine::Ref<engine::ui::Image> checkmark;
  engine::Ref<engine::ui::Image> locked;
  engine::Event<> onCheckboxUnchecked;
  engine::Event<> onCheckboxChecked;
  engine::Event<> onCheckboxLocked;
  AnimatedCheckBoxState state = AnimatedCheckBoxState::Unchecked;
  engine::Ref<engine::ui::Animator> animator;
  engine::Ref<engine::ui::CanvasGroup> checkmarkCanvasGroup;

  void Lock();
  void Check();
  void CheckWithAnimation();
  void Uncheck();
  AnimatedCheckBoxState GetState() const { return state; }
  engine::ui::Animator* GetAnimator() const { return animator.get(); }

  void onCloned(const engine::CloneMap& map) override;

 private:
  // Ends a pending delayed mark: the mark is fully opaque again.
  void ShowMarkAtOnce();
  engine::tween::Tween checkmarkCall_;
};
