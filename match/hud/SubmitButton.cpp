/*
 * Wraps the submit key's button and image: listeners are added and removed as a group, and a state
 * change looks up a sprite set and applies it to both. Missing widgets are skipped.
 */
#include "match/hud/SubmitButton.h"

#include "engine/core/Log.h"

void SubmitButton::AddListener(std::function<void()> submitWord) {
  if (!button || !submitWord) return;
  // The connections are kept so that RemoveAllListeners drops only the listeners added here, not
  // others on the same click event.
  listeners_.push_back(button->onClick.add(std::move(submitWord)));
}

void SubmitButton::RemoveAllListeners() {
  for (auto& c : listeners_) c.disconnect();
  listeners_.clear();
}

void SubmitButton::Enable() {
  if (button) button->setInteractable(true);
}

void SubmitButton::Disable() {
  if (button) button->setInteractable(false);
}

void SubmitButton::SetButtonState(SubmitButtonState state) {
  auto it = buttonStates.find(state);
  if (it == buttonStates.end()) {
    engine::Log::warning("SubmitButton has no sprites for state {}", static_cast<int>(state));
    return;
  }
  SetButtonSprites(it->second);
}

void SubmitButton::SetButtonSprites(const SubmitButtonSprites& sprites) {
  // The resting sprite belongs to the image, the pressed and disabled ones to the button.
  if (auto* image = buttonImage.get()) image->setSprite(sprites.defaultSprite);
  if (auto* b = button.get()) {
    engine::ui::SpriteState state;
    state.pressed = sprites.pressedSprite;
    state.disabled = sprites.disabledSprite;
    b->setSpriteState(state);
  }
}
