/*
 * Maps digits between scripts by their offset from each range's zero, and copies other text
 * through.
 */
#include "engine/ui/Digits.h"

#include "engine/ui/Utf8.h"

namespace engine::ui {

void appendPersianDigits(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      utf8::append(out, U'\u06F0' + static_cast<char32_t>(c - '0'));
    } else {
      out += c;
    }
  }
}

std::string toPersianDigits(std::string_view text) {
  std::string out;
  // A Persian digit takes two bytes in UTF-8, so the result is at most twice the input.
  out.reserve(text.size() * 2);
  appendPersianDigits(out, text);
  return out;
}

std::string toLatinDigits(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = utf8::next(text, pos);
    if (c >= U'\u06F0' && c <= U'\u06F9') {
      out += static_cast<char>('0' + (c - U'\u06F0'));
    } else if (c >= U'\u0660' && c <= U'\u0669') {
      out += static_cast<char>('0' + (c - U'\u0660'));
    } else {
      // Copies the character's source bytes instead of encoding it again.
      out.append(text.substr(start, pos - start));
    }
  }
  return out;
}

}  // namespace engine::ui
