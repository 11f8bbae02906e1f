#pragma once
// A match's status text as the server sends it, for the benchmarks that
// drive the match screen: a 32-letter Persian alphabet as the letters, and
// the status of a turn with six scored words of the player and some of
// the opponent's.

#include "core/managers/GameManager.h"
#include "core/managers/LetterManager.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace bench {

inline const std::vector<std::string> kAlphabet{"ا", "ب", "پ", "ت", "ث", "ج", "چ", "ح", "خ", "د", "ذ", "ر", "ز", "ژ", "س", "ش",
                                         "ص", "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ک", "گ", "ل", "م", "ن", "و", "ه", "ی"};

inline void setLetters() {
  auto letters = std::make_shared<std::vector<LetterData>>();
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    LetterData d;
    d.name = "Letter" + std::to_string(100 + i);
    d.letterChar = kAlphabet[i];
    d.keyboardRowPlacement = static_cast<KeyboardRow>(i / 11);
    letters->push_back(d);
  }
  Managers::LetterManager::Letters[Managers::GameLanguage::Persian] = letters;
}

inline std::string letterArray(const std::vector<std::string>& letters) {
  std::string out = "[";
  for (const auto& l : letters) out += (out.size() > 1 ? ",\"" : "\"") + l + "\"";
  return out + "]";
}

// Six scored words of a player, as the server sends them.
inline std::string words(int offset, int count) {
  std::string out = "[";
  for (int w = 0; w < count; ++w) {
    std::vector<std::string> word;
    for (int i = 0; i < 4; ++i) word.push_back(kAlphabet[static_cast<std::size_t>((offset + w * 4 + i) % 32)]);
    if (out.size() > 1) out += ",";
    out += fmt::format(R"({{"word":{},"pos":{},"chars":{}}})", letterArray(word), letterArray({word[0]}),
                       letterArray({word[0], word[2]}));
  }
  return out + "]";
}

inline std::string user(const char* id, int offset, int count = 6) {
  return fmt::format(
      R"({{"userId":"{}","username":"بازیکن","avatar":3,"coin":120,"tutorial":[true,true,true,true,true],)"
      R"("cosmetic":[],"health":3,"submittedWords":{}}})",
      id, words(offset, count));
}

// Turn `turn` of a match in which the player has played six words and the
// opponent `theirs`; the turn belongs to the bot (the player's keyboard is
// locked).
inline std::string status(int turn, int theirs) {
  return fmt::format(
      R"({{"gameId":"bench-game","turnTimer":30000,"users":[{},{}],)"
      R"("currentTurn":{{"user":{{"userId":"bot"}},"turnNumber":{},"startDate":"2024-01-01T00:00:00Z"}},)"
      R"("gameMode":1,"exposedWord":[],"beginDate":"2024-01-01T00:00:00Z","league":1,"hints":[],"activeKeys":{}}})",
      user("me", 0), user("bot", 3, theirs), turn, letterArray(kAlphabet));
}

}  // namespace bench
