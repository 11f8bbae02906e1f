/*
 * Builds the keys of a match from the language's letters and the league's card, then runs them
 * through the turns. CreateKeyboardKeys works once per enabling, and the locking, colouring and
 * lookup methods act on the Keys it filled, so they must come after it. A word goes out through
 * SubmitWord, which checks it and hands it to send; wordSent_ then blocks another until Unlock or
 * a new enabling. The pending call refers back to this object, so Lock and onDisable cancel it.
 */
#include "match/keyboard/PhysicalKeyboard.h"
#include "core/audio/PlaySound.h"

#include "core/audio/AudioManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/LetterManager.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutElement.h"
#include "json/Json.h"
#include "network/Rest/API/RestRequester.h"
#include "tutorials/FTUEManager.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace {

using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;

using Managers::playSound;

bool has(const std::vector<std::string>& list, std::string_view c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

// The tutorial steps that highlight the key of each tutorial letter.
std::vector<FTUEStep> tutorialSteps(std::string_view letter) {
  // A letter may serve several steps. Any letter not listed gives an empty list, and its key is
  // registered for no step.
  if (letter == "س") return {FTUEStep::InGameSelectFirstWord};
  if (letter == "ل") return {FTUEStep::InGameSelectSecondWord, FTUEStep::InGameSelectSecondCorrectChar};
  if (letter == "ا") return {FTUEStep::InGameSelectThirdWord};
  if (letter == "ک") return {FTUEStep::InGameSelectFirstCorrectChar};
  if (letter == "ه") return {FTUEStep::InGameSelectForthCorrectChar};
  if (letter == "م") return {FTUEStep::InGameSelectForthWord, FTUEStep::InGameSelectThirdCorrectChar};
  return {};
}

}  // namespace

void PhysicalKeyboard::awake() {
  if (!CharacterPlaceholder) CharacterPlaceholder = characterPlaceholder;
}

void PhysicalKeyboard::onCloned(const engine::CloneMap& map) {
  Keyboard::onCloned(map);
  characterPlaceholder = map.resolve(characterPlaceholder);
  firstRow = map.resolve(firstRow);
  secondRow = map.resolve(secondRow);
  thirdRow = map.resolve(thirdRow);
  submitWordButton = map.resolve(submitWordButton);
  submitAnimationController = map.resolve(submitAnimationController);
  for (auto& a : wordEmptyErrorAnimators) a = map.resolve(a);
  for (auto& card : LeagueKeyboardCards) card.KeyboardKeyTemplate = map.resolve(card.KeyboardKeyTemplate);
}

void PhysicalKeyboard::onEnable() {
  // Removed letters are remembered for one enabling only, as are the built keys and the sent word.
  NonIntractableKeys.clear();
  if (auto* button = submitWordButton.get()) button->AddListener([this] { SubmitWord(); });
  IsInitialized = false;
  wordSent_ = false;
  for (KeyboardRow r : {KeyboardRow::First, KeyboardRow::Second, KeyboardRow::Third}) {
    // CreateKeyboardKeys may turn width control on for a row; this turns it off again, so the next
    // build starts from the same state.
    if (auto* group = row(r)) group->setChildControlSize(false, group->childControlHeight());
  }
}

void PhysicalKeyboard::onDisable() {
  // Cancelled first, as the call's handler holds this object and must not run for a keyboard that
  // is gone.
  stopSubmission();
  IsInitialized = false;
  for (KeyboardRow r : {KeyboardRow::First, KeyboardRow::Second, KeyboardRow::Third}) {
    if (auto* group = row(r)) group->gameObject().destroyChildren();
  }
  // The key objects were destroyed with the rows' children above, so the references go too, and
  // the next build starts from an empty list.
  Keys.clear();
  if (auto* button = submitWordButton.get()) button->RemoveAllListeners();
}

engine::ui::HorizontalLayoutGroup* PhysicalKeyboard::row(KeyboardRow r) const {
  switch (r) {
    case KeyboardRow::First: return firstRow.get();
    case KeyboardRow::Second: return secondRow.get();
    case KeyboardRow::Third: return thirdRow.get();
  }
  return nullptr;
}

void PhysicalKeyboard::CreateKeyboardKeys(League league, const std::vector<std::string>& activeKeys) {
  // A second call is ignored even with another league or other letters; the keyboard must be
  // disabled and enabled to be built anew.
  if (IsInitialized) return;
  ::CharacterPlaceholder* word = CharacterPlaceholder.get();
  std::vector<const LetterData*> letters;
  if (auto it = Managers::LetterManager::Letters.find(Managers::GameManager::CurrentGameLanguage);
      it != Managers::LetterManager::Letters.end() && it->second) {
    for (const LetterData& letter : *it->second) {
      // Letters outside activeKeys get no key at all. The pointers reach into the LetterManager's
      // own list, which must stay unchanged until the keys are built.
      if (has(activeKeys, letter.letterChar)) letters.push_back(&letter);
    }
  }
  // Stable, so letters keep their name order within a row.
  std::stable_sort(letters.begin(), letters.end(), [](const LetterData* a, const LetterData* b) {
    return static_cast<int>(a->keyboardRowPlacement) < static_cast<int>(b->keyboardRowPlacement);
  });
  auto card = std::find_if(LeagueKeyboardCards.begin(), LeagueKeyboardCards.end(),
                           [&](const auto& c) { return c.League == league; });
  if (card == LeagueKeyboardCards.end() || !card->KeyboardKeyTemplate || !word) {
    if (!letters.empty()) engine::Log::error("No keyboard layout for league {}", static_cast<int>(league));
    // Marked as built although there are no keys, so repeated calls do not log the same error
    // again.
    IsInitialized = true;
    return;
  }
  const std::array<int, 3> capacity{card->FirstRow, card->SecondRow, card->ThirdRow};
  std::array<int, 3> count{0, 0, 0};
  for (const LetterData* letter : letters) {
    std::optional<int> chosen;
    const int preferred = static_cast<int>(letter->keyboardRowPlacement);
    // A letter goes to its own row while that has room, otherwise to the first row with a free
    // place. With rows of 11, 11 and 12, a twelfth letter for the first row finds 11 < 11 false
    // and lands in the second. The letters are sorted by row, so it takes that place before the
    // second row's own letters are dealt out.
    if (preferred >= 0 && preferred < 3 && count[preferred] < capacity[preferred]) {
      chosen = preferred;
    } else {
      for (int r = 0; r < 3 && !chosen; ++r) {
        if (count[r] < capacity[r]) chosen = r;
      }
    }
    if (!chosen) {
      // Keys made so far stay; building again would only repeat them.
      engine::Log::error(kRowsFull);
      IsInitialized = true;
      return;
    }
    const auto rowId = static_cast<KeyboardRow>(*chosen);
    engine::ui::HorizontalLayoutGroup* group = row(rowId);
    // A missing row skips the letter without counting it, so the letter gets no key.
    if (!group) continue;
    // Decided by the card's capacity, not by the keys made: a row for 11 gets width control with
    // its first key, even if it ends up with three.
    if (capacity[*chosen] >= 10) {
      engine::Log::debug("Activate Row Child Size Control : {}", capacity[*chosen]);
      group->setChildControlSize(true, group->childControlHeight());
    }
    engine::GameObject& keyObject = card->KeyboardKeyTemplate->gameObject().clone(&group->gameObject());
    auto* key = keyObject.getComponent<KeyboardKey>();
    if (!key) continue;
    key->Initial(letter->letterChar, *word);
    // Counted only once the key exists, so the count matches the keys usable in the row.
    ++count[*chosen];
    Keys.emplace_back(key);
    // Tested for equality, so only one spacer is made, though the row may go on to 12 keys.
    if (rowId == KeyboardRow::Third && count[*chosen] == 10) {
      // A spacer after the tenth key of the bottom row, bound to no letter.
      engine::GameObject& spacer = card->KeyboardKeyTemplate->gameObject().clone(&group->gameObject());
      spacer.setActive(true);
      // It takes no room: the row's keys fill the row, with no blank key at its end.
      spacer.getOrAddComponent<engine::ui::LayoutElement>().setIgnoreLayout(true);
      spacer.transform().setSize({0, 0});
      // The spacer is not added to Keys: locking, colouring and GetKeyObject never meet it, and
      // Keys.back() is still the letter's key for the call below.
      if (auto* blank = spacer.getComponent<KeyboardKey>()) blank->BecomeInvisible();
    }
    SetupFTUEObjectReferences(*letter);
  }
  IsInitialized = true;
}

// Relies on the letter's key being the last in Keys, so it has to run right after that key is
// added and before the next one.
void PhysicalKeyboard::SetupFTUEObjectReferences(const LetterData& letter) {
  FTUEManager* ftue = FTUEManager::Instance();
  if (!ftue || Keys.empty() || !Keys.back()) return;
  for (FTUEStep step : tutorialSteps(letter.letterChar)) {
    ftue->AddToTargetObjectDictionary(step, Keys.back()->transform());
  }
}

std::string PhysicalKeyboard::SubmitBody(const std::vector<std::string>& word) { return json::write(word); }

void PhysicalKeyboard::SubmitWord() {
  playSound("Sfx - Click");
  ::CharacterPlaceholder* word = CharacterPlaceholder.get();
  // Completeness is checked before wordSent_, so an incomplete word gets its sound and mark even
  // after a word was sent this turn.
  if (!word || !word->IsFilled()) {
    playSound("Sfx - Failed Submit Button");
    for (auto& animator : wordEmptyErrorAnimators) {
      if (animator) animator->gameObject().setActive(true);
    }
    OnEmptyWordSubmitted();
    return;
  }
  // Neither a refusal nor a missing answer resets the flag: one word per turn is sent, and only
  // Unlock or a new enabling allows the next.
  if (wordSent_) {
    engine::Log::debug("A word was already sent this turn");
    return;
  }
  send();
}

void PhysicalKeyboard::send() {
  // Set before anything is sent or announced, so a listener of OnWordSubmitted that submits again
  // is turned away.
  wordSent_ = true;
  playSound("Sfx - Submit Button");
  stopSubmission();
  submission_ = ServerCall::Create(EventName::SubmitWord, EndPointName::submit_word, RestRequester::Method::Post);
  // The word is read without a null check, which SubmitWord has made before calling. The time
  // limit is the number of resends times the gap between them, so it covers the whole series.
  submission_->SetBody(SubmitBody(CharacterPlaceholder->GetCharactersList()))
      .ResendFailures(SubmitMaxResends, SubmitResendSeconds)
      .TimeoutSeconds(SubmitMaxResends * SubmitResendSeconds)
      .OnEachReply([](const CallReply& reply) {
        // Over REST nothing is pushed: the status that follows the word is asked for.
        if (reply.via == CallReply::Via::Rest && reply.answered()) {
          RestRequester::Create(EndPointName::game_current_status, RestRequester::Method::Get)->Send();
        }
      })
      .OnDecided([this](const CallReply& reply) {
        submission_.reset();  // the call lives on while this runs
        // A refusal (a copy the server took already, a turn that is over)
        // changes nothing; the turn's status tells what the server holds.
        if (!reply.answered()) {
          engine::Log::warning("The submitted word got no answer on any transport");
        } else if (reply.statusCode() != 200) {
          engine::Log::info("The submitted word was refused with status {}", reply.statusCode());
        }
      })
      .Send();

  // Raised once the call is on its way, not when it is answered: listeners cannot take it to mean
  // that the word was accepted.
  OnWordSubmitted();
  PlaySubmitEffect();
}

void PhysicalKeyboard::SubmitWordDirectly() {
  // An incomplete word is passed over silently here, with no failure sound, mark or
  // OnEmptyWordSubmitted, unlike a press of the submit key.
  if (auto* word = CharacterPlaceholder.get(); word && word->IsFilled()) SubmitWord();
}

void PhysicalKeyboard::stopSubmission() {
  if (!submission_) return;
  submission_->Cancel();
  submission_.reset();
}

void PhysicalKeyboard::Lock() {
  stopSubmission();  // the turn is over: a word still being resent is late
  if (auto* button = submitWordButton.get()) button->Disable();
  for (auto& key : Keys) {
    // A plain lock leaves IsDeactivated alone, so Unlock can free these keys for the next turn.
    if (key) key->Lock();
  }
}

void PhysicalKeyboard::Unlock() {
  wordSent_ = false;
  if (auto* button = submitWordButton.get()) {
    button->ResetToDefaultState();
    button->Enable();
  }
  for (auto& key : Keys) {
    if (key) key->Unlock();
  }
}

void PhysicalKeyboard::SetSubmitButtonState(SubmitButtonState state) {
  if (auto* button = submitWordButton.get()) button->SetButtonState(state);
}

// The list is not kept: keys built afterwards are not locked by it.
void PhysicalKeyboard::ProminentlyLockKeys(const std::vector<std::string>& keys) {
  for (auto& key : Keys) {
    if (key && has(keys, key->KeyChar)) key->BecomeProminentlyLock();
  }
}

void PhysicalKeyboard::MakeKeysNonIntractable(const std::vector<std::string>& keys) {
  // The letters add up over calls: after one call with A and one with B, the set holds both, and
  // the second call passes over both keys again.
  NonIntractableKeys.insert(keys.begin(), keys.end());
  for (auto& key : Keys) {
    if (key && NonIntractableKeys.count(key->KeyChar)) key->BecomeDeactivate();
  }
}

void PhysicalKeyboard::SetKeyColors(const LetterSet& hints, const LetterSet& corrects) {
  for (const auto& ref : Keys) {
    KeyboardKey* key = ref.get();
    if (!key) continue;
    // A letter that is both shows as correct; its hint face would only be
    // replaced at once. A key of neither letter is left as it is.
    const bool correct = corrects.contains(key->KeyChar);
    if (!correct && !hints.contains(key->KeyChar)) continue;
    // Each status lists every letter found so far: most keys already show
    // their colour, and their tiles are not looked at.
    const auto colour = correct ? KeyboardKey::Colour::Correct : KeyboardKey::Colour::Hint;
    if (key->colour == colour) continue;
    CharRepresent* tile = key->charRepresent.get();
    // Left before the colour is recorded, so a key without a tile is tried again at the next
    // colouring.
    if (!tile) continue;
    if (correct) {
      tile->SetCorrectFace(false);
    } else {
      tile->SetHintFace(false);
    }
    // Recorded only after the face has changed, since a later call trusts it and skips the tile.
    key->colour = colour;
  }
}

void PhysicalKeyboard::PlaySubmitEffect() {
  if (auto* effect = submitAnimationController.get()) effect->PlayAnimation(false, {});
}

// Gives null before the keys are built and for a letter that has no key, so callers must test the
// result.
engine::GameObject* PhysicalKeyboard::GetKeyObject(std::string_view letter) const {
  for (const auto& key : Keys) {
    if (key && key->KeyChar == letter) return &key->gameObject();
  }
  return nullptr;
}
