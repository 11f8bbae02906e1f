#pragma once
// Persian digits: texts are written with Latin digits and shown with the
// Persian ones (U+06F0..U+06F9) when the label asks for it.

#include <string>
#include <string_view>

namespace engine::ui {

// The text with every 0-9 replaced by its Persian digit.
std::string toPersianDigits(std::string_view text);
void appendPersianDigits(std::string& out, std::string_view text);

}  // namespace engine::ui
