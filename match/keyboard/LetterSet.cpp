#include "match/keyboard/LetterSet.h"

#include <algorithm>

namespace {

// Up to seven bytes and the length in the top byte: texts that differ in
// length or in any byte (a NUL included) pack differently.
constexpr std::size_t kPackable = 7;

std::uint64_t pack(std::string_view letter) {
  // Byte by byte rather than memcpy: a copy of a length known only at run
  // time is a library call, which costs more than the whole lookup.
  std::uint64_t code = static_cast<std::uint64_t>(letter.size()) << 56;
  for (std::size_t i = 0; i < letter.size(); ++i) {
    code |= static_cast<std::uint64_t>(static_cast<unsigned char>(letter[i])) << (8 * i);
  }
  return code;
}

// The place of a letter of U+0600 to U+06FF in the bitmap (its two UTF-8
// bytes are D8 to DB, then a continuation byte), or -1 for any other text.
int arabicIndex(std::string_view letter) {
  if (letter.size() != 2) return -1;
  const auto lead = static_cast<unsigned char>(letter[0]);
  const auto next = static_cast<unsigned char>(letter[1]);
  if (lead < 0xD8 || lead > 0xDB || (next & 0xC0) != 0x80) return -1;
  return ((lead - 0xD8) << 6) | (next & 0x3F);
}

}  // namespace

void LetterSet::add(std::string_view letter) {
  if (const int index = arabicIndex(letter); index >= 0) {
    arabic_[static_cast<std::size_t>(index) / 64] |= std::uint64_t{1} << (index % 64);
  } else if (letter.size() <= kPackable) {
    const std::uint64_t code = pack(letter);
    if (std::find(packed_.begin(), packed_.end(), code) == packed_.end()) packed_.push_back(code);
  } else if (!contains(letter)) {
    longer_.emplace_back(letter);
  }
}

bool LetterSet::contains(std::string_view letter) const {
  if (const int index = arabicIndex(letter); index >= 0) {
    return (arabic_[static_cast<std::size_t>(index) / 64] >> (index % 64) & 1) != 0;
  }
  if (letter.size() <= kPackable) return std::find(packed_.begin(), packed_.end(), pack(letter)) != packed_.end();
  return std::find(longer_.begin(), longer_.end(), letter) != longer_.end();
}

void LetterSet::clear() {
  arabic_.fill(0);
  packed_.clear();
  longer_.clear();
}
