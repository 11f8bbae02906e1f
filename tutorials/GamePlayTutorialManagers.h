#pragma once
// The three tutorials played inside a match: the first match (18 steps, the
// last word typed key by key), the second (messages, the lost-life warning,
// the last word of turn 12) and the third (the power-up deck). The tutorial
// master creates each once, when the match screen announces it, and the
// match screen drives it through its Instance.

#include <memory>
#include <vector>

#include "tutorials/TutorialManagerFactoryOf.h"

// What a gameplay step holds for the match's overlay (GamePlayTutorialOverlay),
// which draws the waiting step itself: the target. It shows nothing.
class GamePlayTutorialStepTarget : public TarnwickTutorialStepPresentationBase {
 public:
  void Show(const std::string&, int) override {}
  void HideMessage() override {}
  void ShowNextButton() override {}
};

// A gameplay tutorial's step: every tap on it completes it. Drawn by the
// match's overlay, it tells the server nothing when it starts.
class GamePlayTutorialStep : public TarnwickSimpleTutorialStep {
 public:
  GamePlayTutorialStep() : TarnwickSimpleTutorialStep(std::make_unique<GamePlayTutorialStepTarget>()) {}
  bool CheckIsTaskDone() override { return true; }
  void SkipStep() override {}
  bool CheckCanBeShown() override { return false; }
};
using FirstGamePlayTutorialStep = GamePlayTutorialStep;
using SecondGamePlayTutorialStep = GamePlayTutorialStep;
using ThirdGamePlayTutorialStep = GamePlayTutorialStep;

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

class FirstGamePlayTutorialManager
    : public InstancedTutorialManager<FirstGamePlayTutorialManager, FirstGamePlayTutorialStep> {
 public:
  static constexpr const char* SaveKey = "FirstGamePlayTutorialUniqueKey";
  static constexpr std::size_t StepCount = 18;
  // After the second word is sent the tutorial waits for the opponent's answer.
  static constexpr int WaitingStep = static_cast<int>(FirstGamePlayTutorialState::InGameSendWord2);

  FirstGamePlayTutorialManager(std::vector<std::unique_ptr<FirstGamePlayTutorialStep>> steps,
                               engine::PreferenceStore* preferences)
      : InstancedTutorialManager(std::move(steps), SaveKey, preferences) {
    tutorialSteps[WaitingStep]->CanProceedToNextStep = false;
  }
  FirstGamePlayTutorialState CurrentTutorialState() const {
    return static_cast<FirstGamePlayTutorialState>(currentStepIndex);
  }
};

class SecondGamePlayTutorialManager
    : public InstancedTutorialManager<SecondGamePlayTutorialManager, SecondGamePlayTutorialStep> {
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

  SecondGamePlayTutorialManager(std::vector<std::unique_ptr<SecondGamePlayTutorialStep>> steps,
                                engine::PreferenceStore* preferences)
      : InstancedTutorialManager(std::move(steps), SaveKey, preferences) {
    for (int step : WaitingSteps) tutorialSteps[static_cast<std::size_t>(step)]->CanProceedToNextStep = false;
  }
  SecondGamePlayTutorialState CurrentTutorialState() const {
    return static_cast<SecondGamePlayTutorialState>(currentStepIndex);
  }
  // The tutorial's key step was passed in an earlier run (a preference
  // integer, non-zero).
  bool IsKeyStepPassed() const {
    const engine::PreferenceStore* store = Store();
    return store && store->getInt(saveKey + "_IsKeyStepPassed", 0) != 0;
  }

 protected:
  // Its completions never tell the server to proceed.
  bool NeedToProceedTutorial() const override { return false; }
};
using SecondGamePlayTutorialState = SecondGamePlayTutorialManager::SecondGamePlayTutorialState;

class ThirdGamePlayTutorialManager
    : public InstancedTutorialManager<ThirdGamePlayTutorialManager, ThirdGamePlayTutorialStep> {
 public:
  // The step list has one step (Start); the other values name no step.
  enum class ThirdGamePlayTutorialState { Start = 0, ShowPowerUpBoard = 1, PlayerUsesPowerUp = 2, PlayerUsesEmoji = 3 };
  static constexpr const char* SaveKey = "ThirdGamePlayTutorialUniqueKey";
  static constexpr std::size_t StepCount = 1;

  ThirdGamePlayTutorialManager(std::vector<std::unique_ptr<ThirdGamePlayTutorialStep>> steps,
                               engine::PreferenceStore* preferences)
      : InstancedTutorialManager(std::move(steps), SaveKey, preferences) {}
  ThirdGamePlayTutorialState CurrentTutorialState() const {
    return static_cast<ThirdGamePlayTutorialState>(currentStepIndex);
  }
};
using ThirdGamePlayTutorialState = ThirdGamePlayTutorialManager::ThirdGamePlayTutorialState;

class FirstGamePlayTutorialManagerFactory
    : public TutorialManagerFactoryOf<FirstGamePlayTutorialManager, FirstGamePlayTutorialStep> {
 public:
  using TutorialManagerFactoryOf::TutorialManagerFactoryOf;
};
class SecondGamePlayTutorialManagerFactory
    : public TutorialManagerFactoryOf<SecondGamePlayTutorialManager, SecondGamePlayTutorialStep> {
 public:
  using TutorialManagerFactoryOf::TutorialManagerFactoryOf;
};
class ThirdGamePlayTutorialManagerFactory
    : public TutorialManagerFactoryOf<ThirdGamePlayTutorialManager, ThirdGamePlayTutorialStep> {
 public:
  using TutorialManagerFactoryOf::TutorialManagerFactoryOf;
};
