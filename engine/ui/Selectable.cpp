/*
 * Keeps a control's visible state in step with its interactable flag, its canvas groups and
 * whether it is being pressed. Setters and pointer handlers change the inputs and then call
 * refreshState, which derives the state and picks the override sprite. Canvas group changes are
 * not observed here, so refreshState has to be called after them.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"

namespace engine::ui {

void Selectable::setInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // Dropping the press means the control comes back as Normal, not Pressed, when it is enabled
  // again.
  if (!value) pressed_ = false;
  refreshState();
}

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::interactableOf(gameObject()); }

void Selectable::setTransition(Transition transition) {
  transition_ = transition;
  refreshState();
}

void Selectable::setTargetGraphic(Image* image) {
  // The old image would otherwise keep showing the pressed or disabled sprite.
  if (Image* old = target_.get(); old != nullptr && old != image) old->setOverrideSprite(std::nullopt);
  target_ = image;
  refreshState();
}

void Selectable::setSpriteState(SpriteState state) {
  spriteState_ = std::move(state);
  refreshState();
}

void Selectable::select() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  engine().module<Input>().setSelected(&gameObject());
}

bool Selectable::isSelected() const {
  const Input* input = engine().findModule<Input>();
  // Without an input module nothing is selected, so the query simply answers false.
  return input != nullptr && input->selected() == &gameObject();
}

void Selectable::awake() {
  if (!target_) target_ = getComponent<Image>();
  refreshState();
}

void Selectable::onDisable() {
  pressed_ = false;
  // Set directly instead of through refreshState, which could yield Disabled; onEnable derives the
  // state afresh.
  state_ = SelectionState::Normal;
  if (Image* image = target_.get(); image != nullptr && transition_ == Transition::SpriteSwap) image->setOverrideSprite(std::nullopt);
}

void Selectable::refreshState() {
  if (!alive()) return;
  // Disabled outranks a press but leaves pressed_ alone, so a group that opens again during the
  // touch brings Pressed back.
  if (!isInteractable()) {
    state_ = SelectionState::Disabled;
  } else {
    state_ = pressed_ ? SelectionState::Pressed : SelectionState::Normal;
  }
  Image* image = target_.get();
  if (image == nullptr || transition_ != Transition::SpriteSwap) return;
  switch (state_) {
    case SelectionState::Normal: image->setOverrideSprite(std::nullopt); break;
    case SelectionState::Highlighted: image->setOverrideSprite(spriteState_.highlighted); break;
    case SelectionState::Pressed: image->setOverrideSprite(spriteState_.pressed); break;
    case SelectionState::Disabled: image->setOverrideSprite(spriteState_.disabled); break;
  }
}

void Selectable::handlePointerDown(const PointerEvent&) {
  if (!isInteractable()) return;
  pressed_ = true;
  select();
  refreshState();
}

void Selectable::handlePointerUp(const PointerEvent&) {
  // Cleared even when not interactable, so a press cannot outlast its touch if a group closed
  // meanwhile.
  pressed_ = false;
  refreshState();
}

}  // namespace engine::ui
