#pragma once
// A small set of letters, as the keyboard's colouring asks of every key
// whether its letter is among the hints or the correct letters of a match.
// A letter is a short UTF-8 text. The letters of the Arabic block (U+0600 to
// U+06FF, every Persian letter, two bytes each) are bits of a bitmap; any
// other short one is packed with its length into an integer and a lookup
// compares integers; the rare longer text is kept and compared as text.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class LetterSet {
 public:
  LetterSet() = default;
  explicit LetterSet(const std::vector<std::string>& letters) { add(letters); }

  void add(std::string_view letter);
  void add(const std::vector<std::string>& letters) {
    for (const auto& letter : letters) add(letter);
  }
  bool contains(std::string_view letter) const;
  // Emptied, its storage kept for the next filling.
  void clear();

 private:
  std::array<std::uint64_t, 4> arabic_{};
  std::vector<std::uint64_t> packed_;
  std::vector<std::string> longer_;
};
