#pragma once
// Factories of the keyboard's widgets with a real layout: letter tiles, the
// typed word above the keyboard, a key template and the whole
// keyboard (three rows of keys under the word, and below them a row of its
// own for the submit key and, beside it, the match screen's delete key).
// Templates live under an inactive "Templates" object of the parent.
#include "engine/core/GameObject.h"
#include "match/keyboard/PhysicalKeyboard.h"

#include <string>

// The keyboard's measures on the 1080-wide canvas. Keys are spaced as a
// phone keyboard's; each key's touch area reaches half way into the gaps
// around it, so a tap between two keys lands on one of them.
namespace keyboardLayout {
inline constexpr float kBoardHeight = 480;
inline constexpr float kBoardMargin = 12;
inline constexpr float kRowHeight = 104;
inline constexpr float kRowGap = 8;
inline constexpr float kKeySpacing = 6;
// The submit and delete keys, at the two ends of the bottom row.
inline constexpr float kActionKeyWidth = 300;
}  // namespace keyboardLayout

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
