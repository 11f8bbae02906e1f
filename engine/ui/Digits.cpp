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
  out.reserve(text.size() * 2);
  appendPersianDigits(out, text);
  return out;
}

}  // namespace engine::ui
