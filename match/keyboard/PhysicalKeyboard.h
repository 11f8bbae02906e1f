#pragma once
// The player's on-screen keyboard in a match, built once per match from the
// league's key layout and the letters the server allows. A key types its
// letter into the word; the submit key sends the word.
//
// One word per turn: once a word has been sent (by the key or by the
// timer's last-seconds call), nothing more is sent until Unlock(), which the
// match screen calls when a new turn of the player begins. A word whose send
// fails is sent again until the server answers it or the turn ends (Lock(),
// or the keyboard hidden).
//
// The match screen listens to OnEmptyWordSubmitted (it flashes the word's
// outline red) and OnWordSubmitted (the turn's analytic).
#include "core/managers/LetterData.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/ui/LayoutGroup.h"
#include "match/animation/GridAnimationLoader.h"
#include "match/effects/WordEmptyErrorAnimator.h"
#include "match/hud/SubmitButton.h"
#include "match/keyboard/Keyboard.h"
#include "match/keyboard/KeyboardKey.h"
#include "match/keyboard/LeagueKeyboardCard.h"
#include "match/keyboard/LetterSet.h"
#include "network/Common/ServerCall.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class PhysicalKeyboard : public Keyboard {
 public:
  static constexpr const char* kRowsFull = "All rows are at capacity. Cannot add more keys.";

  // Editor settings.
  std::vector<Modules::Tournament::LeagueKeyboardCard> LeagueKeyboardCards;
  engine::Ref<::CharacterPlaceholder> characterPlaceholder;
  engine::Ref<engine::ui::HorizontalLayoutGroup> firstRow, secondRow, thirdRow;
  engine::Ref<::SubmitButton> submitWordButton;
  engine::Ref<GridAnimationLoader> submitAnimationController;
  std::vector<engine::Ref<WordEmptyErrorAnimator>> wordEmptyErrorAnimators;

  std::vector<engine::Ref<KeyboardKey>> Keys;
  std::set<std::string> NonIntractableKeys;
  bool IsInitialized = false;

  engine::Event<> OnEmptyWordSubmitted;
  engine::Event<> OnWordSubmitted;

  // Builds the keys once per showing. More letters than the rows take stop
  // the build with a logged error; the keys made so far stay.
  void CreateKeyboardKeys(League league, const std::vector<std::string>& activeKeys);
  void SubmitWord();
  // Submits only a complete word, silently doing nothing otherwise.
  void SubmitWordDirectly();
  void Lock();
  void Unlock();
  void SetOpponentState() { SetSubmitButtonState(SubmitButtonState::Opponent); }
  void SetSubmitButtonState(SubmitButtonState state);
  void ProminentlyLockKeys(const std::vector<std::string>& keys);
  void MakeKeysNonIntractable(const std::vector<std::string>& keys);
  // Yellow on the hint letters, then green on the correct ones; faces are
  // never reset here, so green stays green.
  void SetKeyColors(const std::vector<std::string>& hints, const std::vector<std::string>& corrects) {
    SetKeyColors(LetterSet(hints), LetterSet(corrects));
  }
  void SetKeyColors(const LetterSet& hints, const LetterSet& corrects);
  void PlaySubmitEffect();
  engine::GameObject* GetKeyObject(std::string_view letter) const;
  // While a first-time experience runs, registers the newest key as the
  // target of the tutorial steps that point at its letter. Called for each
  // key the keyboard creates.
  void SetupFTUEObjectReferences(const LetterData& letter);

  // Whether this turn's word has gone out.
  bool wordSent() const { return wordSent_; }
  // A failed send of the word is sent again this often, at most this many
  // times (a turn is 30 s); the socket waits as long for its answer.
  static constexpr double SubmitResendSeconds = 1.0;
  static constexpr int SubmitMaxResends = 30;
  // The request body: a JSON array of the word's characters in typed order.
  static std::string SubmitBody(const std::vector<std::string>& word);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  engine::ui::HorizontalLayoutGroup* row(KeyboardRow r) const;
  void send();
  void stopSubmission();
  bool wordSent_ = false;
  std::shared_ptr<Modules::Network::Common::ServerCall> submission_;
};
