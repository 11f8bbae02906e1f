#pragma once
// Base of the in-match keyboard and of the replay rows: the word it writes
// to or shows.
#include "engine/core/Behaviour.h"
#include "match/keyboard/CharacterPlaceholder.h"

class Keyboard : public engine::Behaviour {
 public:
  engine::Ref<::CharacterPlaceholder> CharacterPlaceholder;

  void onCloned(const engine::CloneMap& map) override { CharacterPlaceholder = map.resolve(CharacterPlaceholder); }
};
