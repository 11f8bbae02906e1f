#pragma once
// Just enough UTF-8 for the UI: texts are stored as UTF-8 and limits (an
// input field's character limit) count code points, not bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

// Decodes the code point starting at `pos` and moves `pos` past it. A byte
// that does not start a valid sequence yields U+FFFD and advances by one.
char32_t next(std::string_view text, std::size_t& pos);
void append(std::string& out, char32_t codePoint);
std::size_t length(std::string_view text);
// The first `codePoints` code points of `text`.
std::string_view prefix(std::string_view text, std::size_t codePoints);
// The text without its last code point.
std::string_view dropLast(std::string_view text);

}  // namespace engine::ui::utf8
