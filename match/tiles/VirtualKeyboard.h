#pragma once
// A read-only word row of the match screen: one submitted word with its
// colours, or, for a word hidden by the hide-word power-up, four blank tiles
// under clouds coloured by position. It keeps the word's hint and correct
// lists for the keyboard's colours. A row fills once and is never cleared.
#include "match/keyboard/Keyboard.h"
#include "network/dto/Users.h"
#include "powerups/InvisibleSubmitCloudHandler.h"

#include <string>
#include <vector>

class VirtualKeyboard : public Keyboard {
 public:
  static constexpr const char* space = " ";

  std::vector<std::string> Hints;
  std::vector<std::string> Corrects;
  engine::Ref<::CharacterPlaceholder> characterPlaceholder;
  engine::Ref<::InvisibleSubmitCloudHandler> invisibleSubmitCloudHandler;
  bool HasBeenFilled = false;
  std::vector<std::string> emptyList{" ", " ", " ", " "};
  bool isHidden = false;

  // `lastIndex`: the owner's newest word; `currentTurn`: the turn now belongs
  // to the owner, or the match is decided. The newest word of a player whose
  // turn just ended waits for PlayKeyColorAnimations for its colours.
  void TypeWord(const SubmittedWord& submittedWord, bool lastIndex, bool currentTurn);
  void PlayKeyColorAnimations();
  void EnableCloudEffect(bool instant);
  engine::Transform* GetPlaceholderTransform() const;

  void awake() override;
  void onCloned(const engine::CloneMap& map) override;
};
