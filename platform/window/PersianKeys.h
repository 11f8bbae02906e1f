#pragma once
// The Persian letter a key typed on a computer's keyboard stands for, so the
// window can press that letter's key on the screen:
//   - on a Persian layout, the text typed (its Arabic forms of yeh and kaf
//     read as the Persian letters the game's keys show);
//   - on any other layout, the letter at the same place on the standard
//     Persian layout (ISIRI 9147): the key under A is "ش", Shift+C "ژ".
// `scancode` is the key's place (a USB HID usage, as SDL numbers them).

#include <optional>
#include <string>
#include <string_view>

namespace platform::window {

std::optional<std::string> persianLetterFor(std::string_view typed, int scancode, bool shift);

}  // namespace platform::window
