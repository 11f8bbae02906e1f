#pragma once
// Factories of the keyboard's widgets with a real layout: letter tiles, the
// typed word above the keyboard, a key template and the whole
// keyboard (three rows of keys under the word, the submit key at the side).
// Templates live under an inactive "Templates" object of the parent.
#include "engine/core/GameObject.h"
#include "match/keyboard/PhysicalKeyboard.h"

#include <string>

// A tile: its face image (the object itself) with the letter label "Letter".
CharRepresent& createLetterTile(engine::GameObject& parent, std::string name, engine::Vec2 size = {110, 130});

// A word row of `tileTemplate` tiles, laid out left to right.
CharacterPlaceholder& createWordRow(engine::GameObject& parent, std::string name, engine::GameObject& tileTemplate,
                                    float spacing = 12);

// A key: a button whose image is its cap's face.
KeyboardKey& createKeyboardKey(engine::GameObject& parent, std::string name);

struct MatchKeyboardWidgets {
  PhysicalKeyboard* keyboard = nullptr;
  CharacterPlaceholder* word = nullptr;
  engine::GameObject* templates = nullptr;
};

// The typed word and the keyboard, with a layout card for every league
// (rows of 11, 11 and 12 keys).
MatchKeyboardWidgets createMatchKeyboard(engine::GameObject& parent);
