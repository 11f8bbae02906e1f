#pragma once
// One letter of the in-match keyboard, an editor data asset: its language,
// its character and the keyboard row it prefers. The asset name orders the
// letters (LetterManager sorts by it).

#include "core/managers/GameLanguage.h"
#include "json/Enum.h"
#include "json/Record.h"

#include <string>
#include <vector>

enum class KeyboardRow { First = 0, Second = 1, Third = 2 };
TW_JSON_ENUM(KeyboardRow, First, Second, Third)

namespace Managers {
TW_JSON_ENUM(GameLanguage, Persian, English)
}  // namespace Managers

struct LetterData {
  std::string name;  // the asset name
  Managers::GameLanguage language = Managers::GameLanguage::Persian;
  std::string letterChar;  // one character, UTF-8
  KeyboardRow keyboardRowPlacement = KeyboardRow::First;

  static constexpr auto jsonMembers = json::members(
      json::member("name", &LetterData::name), json::member("language", &LetterData::language),
      json::member("letterChar", &LetterData::letterChar),
      json::member("keyboardRowPlacement", &LetterData::keyboardRowPlacement));
};

// The editor container of the letter assets, in container order.
struct LetterDataResourceContainer {
  std::vector<LetterData> letters;

  static constexpr auto jsonMembers = json::members(json::member("letters", &LetterDataResourceContainer::letters));
};
