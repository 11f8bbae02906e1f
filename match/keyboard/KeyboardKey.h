#pragma once
// One key of the in-match keyboard. A free key types its letter; it locks
// while its letter is in the word and frees itself when the letter leaves.
// An exposed letter's key is locked for good, a key-limited one deactivated
// (removed face), and a spacer is invisible.
#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/ui/Button.h"
#include "match/keyboard/CharacterPlaceholder.h"
#include "match/tiles/CharRepresent.h"

#include <string>
#include <string_view>

class KeyboardKey : public engine::Behaviour {
 public:
  engine::Ref<CharRepresent> charRepresent;
  engine::Ref<engine::ui::Button> KeyButton;
  engine::Ref<::CharacterPlaceholder> CharacterPlaceholder;
  std::string KeyChar;
  bool IsDeactivated = false;
  // The colour the keyboard last gave the key's tile. Whatever else changes
  // the tile's face (a new letter, the removed or invisible look) sets it
  // back to None, so the keyboard colours the tile again.
  enum class Colour : unsigned char { None, Hint, Correct };
  Colour colour = Colour::None;

  KeyboardKey& Initial(std::string_view ch, ::CharacterPlaceholder& characterPlaceholder);
  void OnClick();
  void OnCharactersModified(bool cleared);
  void Lock();
  void Unlock();
  void BecomeProminentlyLock();
  void BecomeDeactivate();
  void BecomeInvisible();
  void Activate() { gameObject().setActive(true); }
  void Deactivate() { gameObject().setActive(false); }

  void awake() override;
  void onDestroy() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void dropHandlers();
  engine::Connection click_;
  engine::Connection word_;
};
