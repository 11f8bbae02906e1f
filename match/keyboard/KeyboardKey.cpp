/*
 * Binds one key to one letter and to the shared word. A click only inserts the letter; the word
 * then raises its change event, and from that event the key decides whether to lock or free
 * itself. Both subscriptions start in Initial and end when the key is locked for good, removed or
 * destroyed.
 */
#include "match/keyboard/KeyboardKey.h"

#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"

void KeyboardKey::awake() {
  if (!KeyButton) KeyButton = getComponent<engine::ui::Button>();
}

void KeyboardKey::onCloned(const engine::CloneMap& map) {
  charRepresent = map.resolve(charRepresent);
  KeyButton = map.resolve(KeyButton);
  // The keyboard skips a key that already has the wanted colour, so a clone must start with none
  // recorded.
  colour = Colour::None;
}

KeyboardKey& KeyboardKey::Initial(std::string_view ch, ::CharacterPlaceholder& characterPlaceholder) {
  KeyChar = std::string(ch);
  CharacterPlaceholder = characterPlaceholder;
  colour = Colour::None;
  if (auto* cap = charRepresent.get()) cap->Show(ch);
  if (auto* button = KeyButton.get()) click_ = button->onClick.add([this] { OnClick(); });
  word_ = characterPlaceholder.Characters->OnModified.add([this](bool cleared) { OnCharactersModified(cleared); });
  Activate();
  return *this;
}

void KeyboardKey::OnClick() {
  if (IsDeactivated) return;
  if (auto* word = CharacterPlaceholder.get()) word->Insert(KeyChar);
  if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Sfx - Typing");
}

void KeyboardKey::OnCharactersModified(bool cleared) {
  // Clearing the word frees nothing here: a locked key waits for PhysicalKeyboard::Unlock or for a
  // later change that is not a clear.
  if (cleared || IsDeactivated) return;
  auto* word = CharacterPlaceholder.get();
  if (!word) return;
  if (word->Contains(KeyChar)) {
    Lock();
  } else {
    Unlock();
  }
}

void KeyboardKey::Lock() {
  if (auto* button = KeyButton.get()) button->setInteractable(false);
}

void KeyboardKey::Unlock() {
  // PhysicalKeyboard::Unlock calls this on its keys alike; the flag keeps exposed and removed ones
  // shut.
  if (IsDeactivated) return;
  if (auto* button = KeyButton.get()) button->setInteractable(true);
}

void KeyboardKey::dropHandlers() {
  click_.disconnect();
  word_.disconnect();
}

void KeyboardKey::BecomeProminentlyLock() {
  IsDeactivated = true;
  Lock();
  if (auto* button = KeyButton.get(); button && button->targetGraphic()) button->targetGraphic()->setRaycastTarget(false);
  dropHandlers();
}

void KeyboardKey::BecomeDeactivate() {
  IsDeactivated = true;
  if (auto* button = KeyButton.get()) {
    // Switched off before Lock, so that disabling the button plays no transition over the removed
    // face.
    button->setTransition(engine::ui::Transition::None);
    Lock();
    if (button->targetGraphic()) button->targetGraphic()->setRaycastTarget(false);
  }
  dropHandlers();
  colour = Colour::None;
  if (auto* cap = charRepresent.get()) cap->SetDeactivateFace();
}

// Serves spacers, which never went through Initial and so hold no handlers to drop.
void KeyboardKey::BecomeInvisible() {
  if (auto* button = KeyButton.get()) {
    button->setTransition(engine::ui::Transition::None);
    if (auto* graphic = button->targetGraphic()) {
      graphic->setAlpha(0);
      graphic->setRaycastTarget(false);
    }
  }
  Lock();
  colour = Colour::None;
  if (auto* cap = charRepresent.get()) cap->Show(" ");
}

void KeyboardKey::onDestroy() { dropHandlers(); }
