/*
 * Decodes, encodes and cuts UTF-8 text by code points. next() is the base: length() and prefix()
 * call it repeatedly, so they agree on how malformed bytes are counted. prefix() and dropLast()
 * return views into the text they were given, which must outlive them.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui::utf8 {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// `pos` must be below text.size(), since the lead byte is read without a check. For the bytes DB
// B1 the lead gives 0x1B, and (0x1B << 6) | 0x31 is U+06F1.
char32_t next(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++pos;
    return kReplacement;
  }
  if (pos + extra >= text.size()) {  // cut short by the end of the text
    ++pos;
    return kReplacement;
  }
  for (std::size_t i = 1; i <= extra; ++i) {
    const auto c = static_cast<unsigned char>(text[pos + i]);
    if (!isContinuation(c)) {
      // Skips the lead byte only, so decoding resumes at the next byte: E2 82 41 gives U+FFFD
      // twice and then "A".
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

// Picks the shortest form that holds the value: U+06F1 is below 0x800 and becomes DB B1.
void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t length(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) next(text, pos);
  return n;
}

std::string_view prefix(std::string_view text, std::size_t codePoints) {
  std::size_t pos = 0;
  // Stops at the end of the text, so asking for more code points than there are returns all of it.
  for (std::size_t n = 0; n < codePoints && pos < text.size(); ++n) next(text, pos);
  return text.substr(0, pos);
}

std::string_view dropLast(std::string_view text) {
  if (text.empty()) return text;
  // Steps back over continuation bytes to the lead byte without decoding: in 61 DB B1 it goes from
  // index 2 to 1 and keeps the 61.
  std::size_t start = text.size() - 1;
  while (start > 0 && isContinuation(static_cast<unsigned char>(text[start]))) --start;
  return text.substr(0, start);
}

}  // namespace engine::ui::utf8
