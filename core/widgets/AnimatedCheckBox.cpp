/*
 * Switches a check box between its looks by turning the lock and mark objects on and off. Each
 * change first ends any delayed mark, then stores the state, swaps the objects and raises its
 * event last, so listeners already see the new state.
 */
#include "core/widgets/AnimatedCheckBox.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace {

void show(const engine::Component* part, bool shown) {
  if (part) part->gameObject().setActive(shown);
}

}  // namespace

// The events and the pending call are left out, so a copy starts with no listeners and no delayed
// mark.
AnimatedCheckBox::AnimatedCheckBox(const AnimatedCheckBox& other)
    : engine::Behaviour(other),
      checkmark(other.checkmark),
      locked(other.locked),
      state(other.state),
      animator(other.animator),
      checkmarkCanvasGroup(other.checkmarkCanvasGroup) {}

void AnimatedCheckBox::onCloned(const engine::CloneMap& map) {
  checkmark = map.resolve(checkmark);
  locked = map.resolve(locked);
  animator = map.resolve(animator);
  checkmarkCanvasGroup = map.resolve(checkmarkCanvasGroup);
}

void AnimatedCheckBox::ShowMarkAtOnce() {
  checkmarkCall_.kill();
  if (checkmarkCanvasGroup) {
    // A fade still running would go on changing the alpha after it is set to 1.
    engine::tween::killAll(*checkmarkCanvasGroup);
    checkmarkCanvasGroup->setAlpha(1);
  }
}

void AnimatedCheckBox::Lock() {
  ShowMarkAtOnce();
  state = AnimatedCheckBoxState::Locked;
  show(locked.get(), true);
  show(checkmark.get(), false);
  onCheckboxLocked();
}

void AnimatedCheckBox::Check() {
  ShowMarkAtOnce();
  state = AnimatedCheckBoxState::Checked;
  show(locked.get(), false);
  show(checkmark.get(), true);
  onCheckboxChecked();
}

void AnimatedCheckBox::CheckWithAnimation() {
  Check();
  // Must follow Check(), which sets the alpha to 1. State and event are therefore immediate, and
  // only the visible mark waits for the delay.
  if (checkmarkCanvasGroup) checkmarkCanvasGroup->setAlpha(0);
  checkmarkCall_ = engine::tween::delayedCall(
                       CheckmarkDelay,
                       [this] {
                         if (animator) animator->play("Checkmark");
                         // The mark comes in even where no animation moves it.
                         if (checkmarkCanvasGroup) {
                           engine::ui::fade(*checkmarkCanvasGroup, 1, MarkFadeSeconds).setUnscaled();
                         }
                       },
                       /*unscaled=*/true)
                       .setTarget(this);
}

void AnimatedCheckBox::Uncheck() {
  ShowMarkAtOnce();
  state = AnimatedCheckBoxState::Unchecked;
  show(locked.get(), false);
  show(checkmark.get(), false);
  onCheckboxUnchecked();
}
