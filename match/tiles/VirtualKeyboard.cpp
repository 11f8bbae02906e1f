/*
 * Fills a replay row once from a submitted word and decides when its colours appear. TypeWord
 * stores the hint and correct lists even when it leaves the tiles uncoloured, because
 * PlayKeyColorAnimations later reads them from there.
 */
#include "match/tiles/VirtualKeyboard.h"

#include <algorithm>

namespace {
// One position digit among the entries is enough to treat the whole word as hidden.
bool isHiddenWord(const std::vector<std::string>& word) {
  return std::any_of(word.begin(), word.end(),
                     [](const std::string& c) { return c == "0" || c == "1" || c == "2" || c == "3"; });
}
}  // namespace

void VirtualKeyboard::awake() {
  if (!CharacterPlaceholder) CharacterPlaceholder = characterPlaceholder;
  // The tiles are made with the row, so that filling it makes none.
  if (auto* row = characterPlaceholder.get()) row->PrepareTiles();
}

void VirtualKeyboard::onCloned(const engine::CloneMap& map) {
  Keyboard::onCloned(map);
  characterPlaceholder = map.resolve(characterPlaceholder);
  invisibleSubmitCloudHandler = map.resolve(invisibleSubmitCloudHandler);
}

engine::Transform* VirtualKeyboard::GetPlaceholderTransform() const {
  return characterPlaceholder ? &characterPlaceholder->transform() : nullptr;
}

void VirtualKeyboard::TypeWord(const SubmittedWord& submittedWord, bool lastIndex, bool currentTurn) {
  if (HasBeenFilled) return;
  ::CharacterPlaceholder* row = characterPlaceholder.get();
  // Leaves before HasBeenFilled is set, so a row without its tiles can still be filled by a later
  // call.
  if (!row) return;
  row->gameObject().setActive(true);
  isHidden = isHiddenWord(submittedWord.word);
  if (isHidden) {
    row->Insert(emptyList);
    // The clouds appear at once when the turn is not the owner's, and through EnableClouds
    // otherwise.
    EnableCloudEffect(!currentTurn);
  } else {
    row->Insert(submittedWord.word);
  }
  // The server may list the letters in place among the present ones too:
  // those are correct, not hints.
  const auto& pos = submittedWord.pos;
  Hints.clear();
  // With chars A and R and pos A, only R becomes a hint and A stays correct.
  for (const std::string& c : submittedWord.chars) {
    if (std::find(pos.begin(), pos.end(), c) == pos.end()) Hints.push_back(c);
  }
  Corrects = pos;
  // Colours are held back in one case only: a visible newest word whose owner does not have the
  // turn. A hidden word is coloured straight away.
  if (!lastIndex || currentTurn || isHidden) row->SetKeyColors(Hints, Corrects);
  HasBeenFilled = true;
}

void VirtualKeyboard::PlayKeyColorAnimations() {
  if (auto* row = characterPlaceholder.get()) row->SetKeyColorsByAnimation(Hints, Corrects);
}

void VirtualKeyboard::EnableCloudEffect(bool instant) {
  auto* clouds = invisibleSubmitCloudHandler.get();
  if (!clouds) return;
  if (instant) {
    clouds->InstantEnable();
  } else {
    clouds->EnableClouds();
  }
}
