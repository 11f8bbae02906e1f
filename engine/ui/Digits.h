#pragma once
// Persian digits: texts are written with Latin digits and shown with the
// Persian ones (U+06F0..U+06F9) when the label asks for it; what a player
// types with a Persian or Arabic keyboard is turned back into Latin digits.

#include <string>
#include <string_view>

namespace engine::ui {

// The text with every 0-9 replaced by its Persian digit.
std::string toPersianDigits(std::string_view text);
void appendPersianDigits(std::string& out, std::string_view text);
// The text with every Persian (U+06F0..U+06F9) and Arabic-Indic
// (U+0660..U+0669) digit replaced by its Latin digit; the rest is kept.
std::string toLatinDigits(std::string_view text);

}  // namespace engine::ui
