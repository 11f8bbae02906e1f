#pragma once
// The three tutorials played inside a match: the first match (18 steps, the
// last word typed key by key), the second (messages, the lost-life warning,
// the last word of turn 12) and the third (the power-up deck). The tutorial
// master creates each once, when the match screen announces it, and the
// match screen drives it through its Instance.

#include "tutorials/TarnwickSimpleTutorialManager.h"

// The steps of the first tutorial by number; 18 to 25 name no step of it.
enum class FirstGamePlayTutorialState {
  InGameBeginning = 0,
  InGameSelectFirstWord = 1,
  InGameSelectSecondWord = 2,
  InGameSelectThirdWord = 3,
  InGameSelectForthWord = 4,
  InGameSendWord1 = 5,
  InGameCheckWordLegend = 6,
  ExplainWordLegend = 7,
  FirstOpponentRoundBegins = 8,
  OpponentEntersWord = 9,
  InGameSendWord2 = 10,
  BothPlayersFail = 11,
  InGameSelectFirstCorrectChar = 12,
  InGameSelectSecondCorrectChar = 13,
  InGameSelectThirdCorrectChar = 14,
  InGameSelectForthCorrectChar = 15,
  InGameSendWord3 = 16,
  InGameFirstOppenentWordRecieved = 17,
  InGameSecondOppenentWordRecieved = 18,
  GameResult = 19,
  AfterFirstGameChest = 20,
  SelectChestsTab = 21,
  SelectFirstChest = 22,
  UnlockFirstChest = 23,
  SelectCosmeticTab = 24,
  OpenedCosmeticsTab = 25,
};

class FirstGamePlayTutorialManager : public TarnwickSimpleTutorialManager<FirstGamePlayTutorialManager> {
 public:
  static constexpr const char* SaveKey = "FirstGamePlayTutorialUniqueKey";
  static constexpr std::size_t StepCount = 18;
  // After the second word is sent the tutorial waits for the opponent's answer.
  static constexpr int WaitingStep = static_cast<int>(FirstGamePlayTutorialState::InGameSendWord2);

  explicit FirstGamePlayTutorialManager(engine::PreferenceStore* preferences)
      : TarnwickSimpleTutorialManager(StepCount, SaveKey, preferences) {
    tutorialSteps[WaitingStep].CanProceedToNextStep = false;
  }
  FirstGamePlayTutorialState CurrentTutorialState() const {
    return static_cast<FirstGamePlayTutorialState>(currentStepIndex);
  }
};

class SecondGamePlayTutorialManager : public TarnwickSimpleTutorialManager<SecondGamePlayTutorialManager> {
 public:
  // The value of a step is its index; 10 names no step, so it is never reached.
  enum class SecondGamePlayTutorialState {
    Start = 0,
    SecondMessage = 1,
    PlayerLifeLostWarning = 2,
    PlayerFirstTargetChar = 3,
    PlayerSecondTargetChar = 4,
    PlayerThirdTargetChar = 5,
    PlayerForthTargetChar = 6,
    PlayerSubmitTargetWord = 7,
    MainMenuChestsMessage = 8,
    ForceUsernameChangeMessage = 9,
    ForceUserToClickUserNameChangeButton = 10,
  };
  static constexpr const char* SaveKey = "SecondGamePlayTutorialUniqueKey";
  static constexpr std::size_t StepCount = 10;

  // The second message and the lost-life warning wait for the match: the
  // warning comes when the player has no heart left, the last word at turn 12.
  static constexpr int WaitingSteps[] = {static_cast<int>(SecondGamePlayTutorialState::SecondMessage),
                                         static_cast<int>(SecondGamePlayTutorialState::PlayerLifeLostWarning)};

  explicit SecondGamePlayTutorialManager(engine::PreferenceStore* preferences)
      : TarnwickSimpleTutorialManager(StepCount, SaveKey, preferences) {
    for (int step : WaitingSteps) tutorialSteps[static_cast<std::size_t>(step)].CanProceedToNextStep = false;
  }
  SecondGamePlayTutorialState CurrentTutorialState() const {
    return static_cast<SecondGamePlayTutorialState>(currentStepIndex);
  }
};
using SecondGamePlayTutorialState = SecondGamePlayTutorialManager::SecondGamePlayTutorialState;

class ThirdGamePlayTutorialManager : public TarnwickSimpleTutorialManager<ThirdGamePlayTutorialManager> {
 public:
  // The step list has one step (Start); the other values name no step.
  enum class ThirdGamePlayTutorialState { Start = 0, ShowPowerUpBoard = 1, PlayerUsesPowerUp = 2, PlayerUsesEmoji = 3 };
  static constexpr const char* SaveKey = "ThirdGamePlayTutorialUniqueKey";
  static constexpr std::size_t StepCount = 1;

  explicit ThirdGamePlayTutorialManager(engine::PreferenceStore* preferences)
      : TarnwickSimpleTutorialManager(StepCount, SaveKey, preferences) {}
  ThirdGamePlayTutorialState CurrentTutorialState() const {
    return static_cast<ThirdGamePlayTutorialState>(currentStepIndex);
  }
};
using ThirdGamePlayTutorialState = ThirdGamePlayTutorialManager::ThirdGamePlayTutorialState;
