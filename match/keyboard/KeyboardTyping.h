#pragma once
// A computer's keyboard plays the match keyboard as a finger does: a typed
// letter taps the on-screen key of that letter, Backspace the delete key and
// Enter the submit key. Each is a touch at the middle of the key, queued on
// the engine's input like a tap, so a locked key stays locked, a hidden one
// takes nothing, and a popup over the keyboard takes the touch instead.
#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/ui/Button.h"
#include "match/keyboard/PhysicalKeyboard.h"

#include <string_view>

class KeyboardTyping : public engine::Behaviour {
 public:
  engine::Ref<PhysicalKeyboard> keyboard;
  engine::Ref<engine::ui::Button> deleteKey;

  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void typed(std::string_view letter);
  static void tap(const engine::Component* key);
  engine::Connection text_;
};
