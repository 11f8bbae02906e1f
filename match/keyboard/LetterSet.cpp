#include "match/keyboard/LetterSet.h"

#include <algorithm>
#include <cstring>

namespace {

// Up to seven bytes and the length in the top byte: texts that differ in
// length or in any byte (a NUL included) pack differently.
constexpr std::size_t kPackable = 7;

std::uint64_t pack(std::string_view letter) {
  std::uint64_t code = 0;
  std::memcpy(&code, letter.data(), letter.size());
  return code | (static_cast<std::uint64_t>(letter.size()) << 56);
}

}  // namespace

void LetterSet::add(std::string_view letter) {
  if (letter.size() <= kPackable) {
    const std::uint64_t code = pack(letter);
    if (std::find(packed_.begin(), packed_.end(), code) == packed_.end()) packed_.push_back(code);
  } else if (!contains(letter)) {
    longer_.emplace_back(letter);
  }
}

bool LetterSet::contains(std::string_view letter) const {
  if (letter.size() <= kPackable) return std::find(packed_.begin(), packed_.end(), pack(letter)) != packed_.end();
  return std::find(longer_.begin(), longer_.end(), letter) != longer_.end();
}

void LetterSet::clear() {
  packed_.clear();
  longer_.clear();
}
