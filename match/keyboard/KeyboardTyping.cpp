/*
 * Feeds two inputs into one path: text arrives through an event connected only while the component
 * is enabled, and Backspace and Return are polled each frame. Both end in tap, which queues a
 * click instead of calling the key.
 */
#include "match/keyboard/KeyboardTyping.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"

using engine::ui::Input;
using engine::ui::Key;

void KeyboardTyping::onEnable() {
  text_ = Input::current().onText.add([this](std::string_view text) { typed(text); });
}

void KeyboardTyping::onDisable() { text_.disconnect(); }

void KeyboardTyping::onCloned(const engine::CloneMap& map) {
  keyboard = map.resolve(keyboard);
  deleteKey = map.resolve(deleteKey);
}

void KeyboardTyping::update() {
  if (Input::getKeyDown(Key::Backspace)) tap(deleteKey.get());
  if (Input::getKeyDown(Key::Return)) {
    if (auto* board = keyboard.get()) tap(board->submitWordButton.get());
  }
}

void KeyboardTyping::typed(std::string_view letter) {
  if (auto* board = keyboard.get()) {
    for (const auto& key : board->Keys) {
      // The whole text is compared, so a letter without a key does nothing.
      if (key && key->KeyChar == letter) tap(key.get());
    }
  }
}

void KeyboardTyping::tap(const engine::Component* key) {
  if (key == nullptr || !key->gameObject().activeInHierarchy()) return;
  Input::current().queueClick(key->transform().worldRect().center());
}
