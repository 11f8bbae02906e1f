/*
 * Sorts a copy of the atlas's letter list at boot and publishes it for lookups under the current
 * game language; AtlasManager must have filled its list first.
 */
#include "core/managers/LetterManager.h"

#include "core/managers/GameManager.h"
#include "items/AtlasManager.h"

#include <algorithm>

namespace Managers {

void LetterManager::BootSequence() {
  state_ = Code::Managers::ManagerState::Busy;
  // make_shared copies the list, so the sort leaves AtlasManager's own order alone.
  auto letters = std::make_shared<std::vector<LetterData>>(AtlasManager::lettersData);
  for (GameLanguage language : {GameLanguage::Persian, GameLanguage::English}) {
    // Ordinal order of the names' bytes, as the names are compared code unit by code unit.
    std::stable_sort(letters->begin(), letters->end(),
                     [](const LetterData& a, const LetterData& b) { return a.name < b.name; });
    Letters[language] = letters;
  }
  state_ = Code::Managers::ManagerState::Complete;
}

bool LetterManager::IsValidCharacter(std::string_view character) {
  const auto it = Letters.find(GameManager::CurrentGameLanguage);
  // Before the boot the map is empty, so every character is refused.
  if (it == Letters.end() || !it->second) return false;
  return std::any_of(it->second->begin(), it->second->end(),
                     [&](const LetterData& letter) { return letter.letterChar == character; });
}

}  // namespace Managers
