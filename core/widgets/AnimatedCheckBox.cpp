#include "core/widgets/AnimatedCheckBox.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

void show(const engine::Component* part, bool shown) {
  if (part) part->gameObject().setActive(shown);
}

}  // namespace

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

void AnimatedCheckBox::Lock() {
  state = AnimatedCheckBoxState::Locked;
  show(locked.get(), true);
  show(checkmark.get(), false);
  onCheckboxLocked();
}

void AnimatedCheckBox::Check() {
  state = AnimatedCheckBoxState::Checked;
  show(locked.get(), false);
  show(checkmark.get(), true);
  onCheckboxChecked();
}

void AnimatedCheckBox::CheckWithAnimation() {
  if (checkmarkCanvasGroup) checkmarkCanvasGroup->setAlpha(0);
  Check();
  checkmarkCall_.kill();
  checkmarkCall_ = engine::tween::delayedCall(
                       CheckmarkDelay,
                       [this] {
                         if (animator) animator->play("Checkmark");
                       },
                       /*unscaled=*/true)
                       .setTarget(this);
}

void AnimatedCheckBox::Uncheck() {
  state = AnimatedCheckBoxState::Unchecked;
  show(locked.get(), false);
  show(checkmark.get(), false);
  onCheckboxUnchecked();
}
