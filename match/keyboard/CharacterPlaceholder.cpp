/*
 * Keeps the typed word in an observable list and mirrors it on a row of tiles. Edits go to
 * Characters, whose change event redraws the tiles while the component is enabled. Enabling builds
 * the tiles and subscribes; disabling destroys them and replaces the list, so a word does not
 * survive it. The colour methods then mark tiles as hint or correct, by letter or by position, at
 * once or one after another.
 */
#include "match/keyboard/CharacterPlaceholder.h"
#include "core/audio/PlaySound.h"

#include "core/audio/AudioManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/LetterManager.h"

#include <algorithm>

namespace {

using Managers::playSound;

bool contains(const CharacterPlaceholder::CharList& list, std::string_view c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

// A hidden word's colours come as position digits instead of letters.
bool isPositional(const CharacterPlaceholder::CharList& list) {
  return std::any_of(list.begin(), list.end(),
                     [](const std::string& c) { return c == "0" || c == "1" || c == "2" || c == "3"; });
}

}  // namespace

// Copies the settings only. The word, the tiles and the redraw connection belong to one instance,
// and a copy builds its own when enabled.
CharacterPlaceholder::CharacterPlaceholder(const CharacterPlaceholder& other)
    : engine::Behaviour(other),
      NeedPlaceHolder(other.NeedPlaceHolder),
      PlaceHolderTemplate(other.PlaceHolderTemplate),
      keyCapHolderTemplates(other.keyCapHolderTemplates),
      maxCharacters(other.maxCharacters) {}

void CharacterPlaceholder::onCloned(const engine::CloneMap& map) {
  PlaceHolderTemplate = map.resolve(PlaceHolderTemplate);
  for (auto& t : keyCapHolderTemplates) t = map.resolve(t);
}

void CharacterPlaceholder::onEnable() {
  // The tiles must exist before the first redraw, which also shows a word inserted before
  // enabling.
  PrepareTiles();
  redraw_ = Characters->OnModified.add([this](bool cleared) {
    if (!holdRedraw_) redraw(cleared);
  });
  redraw(false);
}

void CharacterPlaceholder::onDisable() {
  // Disconnected before the list it listens to is replaced below.
  redraw_.disconnect();
  gameObject().destroyChildren();
  // Has to be emptied along with the tiles, because PrepareTiles builds new ones only when it
  // finds none.
  KeyCaps.clear();
  // Listeners of the old word (the keyboard keys') go with it.
  Characters = std::make_unique<GamePlay::Keyboard::ObservableList<CharHolder>>();
}

void CharacterPlaceholder::PrepareTiles() {
  // Calling this again is harmless, whereas a repeated createTiles would add a second row, since
  // it clears the handles but not the objects.
  if (KeyCaps.empty()) createTiles();
}

void CharacterPlaceholder::createTiles() {
  KeyCaps.clear();
  if (keyCapHolderTemplates.empty()) return;
  for (int i = 0; i < maxCharacters; ++i) {
    // Templates are used in rotation: with two templates and five characters the tiles take 0, 1,
    // 0, 1, 0.
    const engine::GameObject* tileTemplate =
        keyCapHolderTemplates[static_cast<std::size_t>(i) % keyCapHolderTemplates.size()].get();
    if (!tileTemplate) continue;
    engine::GameObject* parent = &gameObject();
    if (NeedPlaceHolder && PlaceHolderTemplate) {
      parent = &PlaceHolderTemplate->clone(&gameObject());
      parent->setActive(true);
    }
    // Made hidden: a tile wakes when a character first shows on it.
    engine::GameObject& tile = tileTemplate->clone(parent, false);
    if (auto* rep = tile.getComponentInChildren<CharRepresent>(true)) KeyCaps.emplace_back(rep);
  }
  if (Managers::GameManager::CurrentGameLanguage == Managers::GameLanguage::Persian) {
    // Reverses the lookup order, not the objects: with five tiles, the word's first character
    // shows on the one created last.
    std::reverse(KeyCaps.begin(), KeyCaps.end());
  }
}

void CharacterPlaceholder::redraw(bool) {
  // Each tile shown or hidden once: a tile that stays shown is not hidden
  // and shown again.
  const std::size_t count = std::min(Characters->Count(), KeyCaps.size());
  for (std::size_t i = 0; i < KeyCaps.size(); ++i) {
    CharRepresent* cap = KeyCaps[i].get();
    if (!cap) continue;
    cap->gameObject().setActive(i < count);
    if (i < count) cap->Show((*Characters)[i].Char);
  }
}

void CharacterPlaceholder::Insert(std::string_view character) {
  // Testing for equality is enough because the word grows one character at a time here and the
  // list overload refuses longer words.
  if (static_cast<int>(Characters->Count()) == maxCharacters) return;
  // A letter may appear once in a word; the keys lock too, but a press may
  // arrive before they do.
  if (Contains(character)) return;
  Characters->Add(CharHolder{std::string(character), false});
}

// Replaces the whole word with locked characters. A list that is too long is refused before
// anything is cleared, so the old word stays.
void CharacterPlaceholder::Insert(const CharList& characters) {
  if (static_cast<int>(characters.size()) > maxCharacters) return;
  // Listeners hear every step; the tiles are redrawn once, from the whole word.
  holdRedraw_ = true;
  Characters->Clear();
  for (const std::string& c : characters) {
    CharHolder holder{c, false};
    Characters->Add(holder.LockDelegation());
  }
  holdRedraw_ = false;
  // While disabled there is no connection and nothing to draw; onEnable will show the word.
  if (redraw_.connected()) redraw(false);
}

void CharacterPlaceholder::Delete() {
  if (Characters->empty()) {
    playSound("Sfx - Failed Click");
    return;
  }
  playSound("Sfx - Backspace");
  if (Managers::GameManager::CurrentGameLanguage == Managers::GameLanguage::Persian && !Characters->back().Lock) {
    Characters->Pop();
    return;
  }
  if (!Characters->front().Lock) Characters->Shift();
}

CharacterPlaceholder::CharList CharacterPlaceholder::GetCharactersList() const {
  CharList out;
  out.reserve(Characters->Count());
  for (const CharHolder& h : *Characters) out.push_back(h.Char);
  return out;
}

bool CharacterPlaceholder::Contains(std::string_view character) const {
  return Characters->Any([&](const CharHolder& h) { return h.Char == character; });
}

// True only for a word of exactly maxCharacters in which LetterManager accepts each character.
bool CharacterPlaceholder::IsFilled() const {
  if (static_cast<int>(Characters->Count()) != maxCharacters) return false;
  return std::all_of(Characters->begin(), Characters->end(),
                     [](const CharHolder& h) { return Managers::LetterManager::IsValidCharacter(h.Char); });
}

void CharacterPlaceholder::SetKeyColorsByType(const CharList& selection, Face face, bool animate) {
  auto apply = [&](CharRepresent& cap) {
    if (face == Face::Hint) {
      cap.SetHintFace(animate);
    } else {
      cap.SetCorrectFace(animate);
    }
  };
  // One digit from 0 to 3 makes the whole list count as positions, and its other entries are then
  // skipped unless they are single digits. For example, "0", "2", "2" marks KeyCaps[0] and
  // KeyCaps[2] once each.
  if (isPositional(selection)) {
    CharList seen;
    for (const std::string& digit : selection) {
      if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9' || contains(seen, digit)) continue;
      seen.push_back(digit);
      // Positions follow KeyCaps, which is already reversed for Persian, so 0 is the word's first
      // character in either direction.
      const auto index = static_cast<std::size_t>(digit[0] - '0');
      if (index < KeyCaps.size() && KeyCaps[index]) apply(*KeyCaps[index]);
    }
    return;
  }
  for (auto& cap : KeyCaps) {
    // A letter marks the tile by the character the tile holds, not by its place in the word.
    if (cap && contains(selection, cap->Character)) apply(*cap);
  }
}

void CharacterPlaceholder::SetKeyColors(const CharList& hints, const CharList& corrects) {
  SetKeyColorsByType(hints, Face::Hint, false);
  // Applied second, so a letter in both lists ends with the correct face.
  SetKeyColorsByType(corrects, Face::Correct, false);
}

// Collects one action per matching tile, in word order, and lets a routine run them. Tiles in
// neither list add no action and so cause no pause.
void CharacterPlaceholder::SetKeyColorsByAnimation(const CharList& hints, const CharList& corrects) {
  std::vector<std::function<void()>> actions;
  for (auto& cap : KeyCaps) {
    CharRepresent* tile = cap.get();
    if (!tile) continue;
    // The routine runs over several frames, and onDisable may destroy the tile in the meantime.
    engine::Ref<CharRepresent> ref(tile);
    if (contains(hints, tile->Character)) {
      actions.emplace_back([ref] {
        if (ref) ref->SetHintFace(true);
      });
    } else if (contains(corrects, tile->Character)) {
      actions.emplace_back([ref] {
        if (ref) ref->SetCorrectFace(true);
      });
    }
  }
  startRoutine(revealInTurn(std::move(actions)));
}

// Takes the actions by value so that they live in the coroutine itself; a reference would dangle
// once SetKeyColorsByAnimation returns.
engine::Routine CharacterPlaceholder::revealInTurn(std::vector<std::function<void()>> actions) {
  for (auto& action : actions) {
    action();
    // Three actions start at about 0, 0.15 and 0.3 seconds.
    co_await engine::waitSeconds(0.15);
  }
}
