// The letter a computer's key stands for: the text of a Persian layout, or
// on another layout the letter at the same place on the standard Persian one.
#include "platform/window/PersianKeys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using platform::window::persianLetterFor;

// USB HID usages of a few keys.
constexpr int kA = 4, kC = 6, kD = 7, kH = 11, kM = 16, kQ = 20, kZ = 29, k1 = 30, kSemicolon = 51, kApostrophe = 52,
              kComma = 54, kRightBracket = 48, kSpace = 44;

// A single Persian letter in the typed text decides, with Arabic forms folded to the Persian ones.
// Any other text falls back to the scancode, where Shift may choose a second letter, as C gives ز
// and Shift+C gives ژ.
TEST(PersianKeys, ATypedKeyIsTheLetterOfThePersianLayout) {
  struct Case {
    const char* what;
    std::string typed;
    int scancode;
    bool shift;
    // nullopt means that the key stands for no letter at all.
    std::optional<std::string> letter;
  };
  // The second row sets text against place: the A key alone would give ش, yet the typed ب wins. In
  // the last row \xD8 is the first byte of a two-byte sequence whose second byte is absent, so the
  // place decides.
  const Case cases[] = {
      {"a Persian layout's letter is itself", "ش", kA, false, "ش"},
      {"a Persian layout's letter wins over the key's place", "ب", kA, false, "ب"},
      {"Arabic yeh is the Persian yeh", "ي", kD, false, "ی"},
      {"alef maksura is the Persian yeh", "ى", kD, false, "ی"},
      {"Arabic kaf is the Persian kaf", "ك", kSemicolon, false, "ک"},
      {"a Latin A is at the place of sheen", "a", kA, false, "ش"},
      {"Q is zad", "q", kQ, false, "ض"},
      {"Z is za", "z", kZ, false, "ظ"},
      {"M is pe", "m", kM, false, "پ"},
      {"; is kaf", ";", kSemicolon, false, "ک"},
      {"' is gaf", "'", kApostrophe, false, "گ"},
      {", is vav", ",", kComma, false, "و"},
      {"] is che", "]", kRightBracket, false, "چ"},
      {"C is ze", "c", kC, false, "ز"},
      {"Shift+C is zhe", "C", kC, true, "ژ"},
      {"Shift+H is alef madda", "H", kH, true, "آ"},
      {"another script's letter is read by its place", "ф", kA, false, "ش"},
      {"a digit is no letter", "1", k1, false, std::nullopt},
      {"a space is no letter", " ", kSpace, false, std::nullopt},
      {"two Persian letters at once are read by the place", "شس", kA, false, "ش"},
      {"broken UTF-8 is read by the place", "\xD8", kA, false, "ش"},
  };
  for (const Case& c : cases) {
    // EXPECT lets the remaining rows run after a mismatch, and what names the row.
    EXPECT_EQ(persianLetterFor(c.typed, c.scancode, c.shift), c.letter) << c.what;
  }
}

}  // namespace
