#include "platform/window/PersianKeys.h"

#include <array>
#include <cstdint>
#include <utility>

namespace platform::window {
namespace {

// USB HID usages of the keys that carry letters.
constexpr int kA = 4, kZ = 29;
constexpr int kLeftBracket = 47, kRightBracket = 48, kSemicolon = 51, kApostrophe = 52, kComma = 54;

// The standard layout's letters by place, A to Z.
constexpr std::array<const char*, 26> kLetters = {
    "ش", "ذ", "ز", "ی", "ث", "ب", "ل", "ا", "ه", "ت", "ن", "م", "پ",  // A..M
    "د", "خ", "ح", "ض", "ق", "س", "ف", "ع", "ر", "ص", "ط", "غ", "ظ",  // N..Z
};

// One code point of UTF-8 text, or none when the text is not exactly one.
std::optional<std::uint32_t> onlyCodePoint(std::string_view s) {
  if (s.empty()) return std::nullopt;
  const auto b0 = static_cast<unsigned char>(s[0]);
  std::size_t length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || s.size() != length) return std::nullopt;
  std::uint32_t cp = length == 1 ? b0 : b0 & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  return cp;
}

std::optional<std::string> atPlace(int scancode, bool shift) {
  if (scancode >= kA && scancode <= kZ) {
    if (shift && scancode == kA + ('c' - 'a')) return "ژ";
    if (shift && scancode == kA + ('h' - 'a')) return "آ";
    return kLetters[static_cast<std::size_t>(scancode - kA)];
  }
  switch (scancode) {
    case kLeftBracket: return "ج";
    case kRightBracket: return "چ";
    case kSemicolon: return "ک";
    case kApostrophe: return "گ";
    case kComma: return "و";
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> persianLetterFor(std::string_view typed, int scancode, bool shift) {
  const auto cp = onlyCodePoint(typed);
  if (cp && *cp >= 0x0600 && *cp <= 0x06FF) {
    if (*cp == 0x064A || *cp == 0x0649) return "ی";  // Arabic yeh, alef maksura
    if (*cp == 0x0643) return "ک";                   // Arabic kaf
    return std::string(typed);
  }
  return atPlace(scancode, shift);
}

}  // namespace platform::window
