#pragma once
// The three tutorials played inside a match: the first match (18 steps, the
// last word typed key by key), the second (messages, the lost-life warning,
// the last word of turn 12, then two messages on the main menu) and the third
// (the power-up deck). The tutorial master creates each once, through its
// factory, when the match screen announces it, and the match screen drives
// it through its Instance.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventBus.h"
#include "tutorials/TutorialManagerFactoryOf.h"

// A gameplay tutorial's step: every tap on its presentation completes it and
// skipping it does nothing. It tells the server when it starts (busy) and,
// unless its tutorial says not, when it is done (proceed).
class GamePlayTutorialStep : public TarnwickSimpleTutorialStep {
 public:
  using TarnwickSimpleTutorialStep::TarnwickSimpleTutorialStep;
  bool CheckIsTaskDone() override { return true; }
  void SkipStep() override {}
};

class FirstGamePlayTutorialStep : public GamePlayTutorialStep {
 public:
  using GamePlayTutorialStep::GamePlayTutorialStep;
};
class SecondGamePlayTutorialStep : public GamePlayTutorialStep {
 public:
  using GamePlayTutorialStep::GamePlayTutorialStep;
};
class ThirdGamePlayTutorialStep : public GamePlayTutorialStep {
 public:
  using GamePlayTutorialStep::GamePlayTutorialStep;
};

// The second tutorial's lost-life warning. When its condition holds at its
// start it shows, without telling the server the player is busy; otherwise
// it completes itself at once, quietly: the manager is not told and stays on
// the warning's index, so the warning comes at most once per match.
class SecondGamePlayTutorialLifeWarningStep : public SecondGamePlayTutorialStep {
 public:
  using SecondGamePlayTutorialStep::SecondGamePlayTutorialStep;
  using SecondGamePlayTutorialStep::Setup;
  void Setup(std::function<bool()> condition) { showCondition = std::move(condition); }
  void StartStep() override {
    if (showCondition && showCondition()) {
      if (presentation) presentation->Show({}, ShowDelay);
    } else {
      CompleteStep(false);
    }
  }
  std::function<bool()> showCondition;
};

// Tells the event bus `finishEvent` (with the empty text) when a completion
// left the tutorial at or past its last step: `index` against `count` steps.
inline void AnnounceTutorialFinish(int index, std::size_t count, const char* finishEvent) {
  if (index >= static_cast<int>(count) - 1) engine::EventBus::current().trigger(finishEvent);
}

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
      : InstancedTutorialManager(std::move(steps), SaveKey, preferences) {}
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
  static constexpr const char* FinishEvent = "SecondGamePlayTutorialFinishEvent";

  // The steps after which the tutorial waits for a screen: the second
  // message and the warning (the match), the submit step (the rest of the
  // match; the menu starts the next) and the menu's last step.
  static constexpr int WaitingSteps[] = {static_cast<int>(SecondGamePlayTutorialState::SecondMessage),
                                         static_cast<int>(SecondGamePlayTutorialState::PlayerLifeLostWarning),
                                         static_cast<int>(SecondGamePlayTutorialState::PlayerSubmitTargetWord),
                                         static_cast<int>(SecondGamePlayTutorialState::ForceUsernameChangeMessage)};

  SecondGamePlayTutorialManager(std::vector<std::unique_ptr<SecondGamePlayTutorialStep>> steps,
                                engine::PreferenceStore* preferences)
      : InstancedTutorialManager(std::move(steps), SaveKey, preferences) {}
  SecondGamePlayTutorialState CurrentTutorialState() const {
    return static_cast<SecondGamePlayTutorialState>(currentStepIndex);
  }
  std::string KeyStepPassedKey() const { return saveKey + "_IsKeyStepPassed"; }
  // The main-menu chests message was done, in this run or an earlier one
  // (the stored key-step flag, a non-zero preference integer).
  bool IsKeyStepPassed() {
    const engine::PreferenceStore* store = Store();
    isKeyStepPassed = store && store->getInt(KeyStepPassedKey(), 0) != 0;
    return isKeyStepPassed;
  }
  bool isKeyStepPassed = false;

  // Completing the chests message stores the key-step flag first (even when
  // an automatic wait ignores the completion), so that after a relaunch the
  // main menu resumes at the last step. At the last step the finish event goes out.
  void CompleteCurrentStep() override {
    if (tutorialSteps.empty()) return;
    if (currentStepIndex == static_cast<int>(SecondGamePlayTutorialState::MainMenuChestsMessage)) {
      isKeyStepPassed = true;
      if (engine::PreferenceStore* store = Store()) {
        store->setInt(KeyStepPassedKey(), 1);
        store->save();
      }
    }
    InstancedTutorialManager::CompleteCurrentStep();
    AnnounceTutorialFinish(currentStepIndex, tutorialSteps.size(), FinishEvent);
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
  static constexpr const char* FinishEvent = "ThirdGamePlayTutorialFinishEvent";

  ThirdGamePlayTutorialManager(std::vector<std::unique_ptr<ThirdGamePlayTutorialStep>> steps,
                               engine::PreferenceStore* preferences)
      : InstancedTutorialManager(std::move(steps), SaveKey, preferences) {}
  ThirdGamePlayTutorialState CurrentTutorialState() const {
    return static_cast<ThirdGamePlayTutorialState>(currentStepIndex);
  }
  // The one step's completion stores the passed flag and tells the finish event.
  void CompleteCurrentStep() override {
    if (tutorialSteps.empty()) return;
    InstancedTutorialManager::CompleteCurrentStep();
    AnnounceTutorialFinish(currentStepIndex, tutorialSteps.size(), FinishEvent);
  }
};
using ThirdGamePlayTutorialState = ThirdGamePlayTutorialManager::ThirdGamePlayTutorialState;

// The first tutorial's 18 steps, each shown by the controller its overlay
// carries; the tutorial waits for the match after the second word's step.
class FirstGamePlayTutorialManagerFactory
    : public TutorialManagerFactoryOf<FirstGamePlayTutorialManager, FirstGamePlayTutorialStep> {
 public:
  using TutorialManagerFactoryOf::TutorialManagerFactoryOf;

 protected:
  std::unique_ptr<TarnwickTutorialStepPresentationBase> MakePresentation(std::size_t step) const override;
  bool ProceedsByItself(std::size_t step) const override {
    return step != static_cast<std::size_t>(FirstGamePlayTutorialManager::WaitingStep);
  }
};

// The second tutorial's ten steps take their configurer entries out of
// order (entries 2-5, 12 and 13 are not used), and index 2 is the lost-life
// warning, shown while the match screen's own player has no health left.
class SecondGamePlayTutorialManagerFactory : public TarnwickTutorialManagerFactory<SecondGamePlayTutorialStep> {
 public:
  static constexpr int ConfigurerEntries[] = {0, 1, 6, 7, 8, 9, 10, 11, 14, 15};

  explicit SecondGamePlayTutorialManagerFactory(std::shared_ptr<TarnwickTutorialConfigurerService> configurerService,
                                                engine::PreferenceStore* preferences = nullptr)
      : configurerService_(std::move(configurerService)), preferences_(preferences) {}
  std::unique_ptr<TarnwickTutorialManager<SecondGamePlayTutorialStep>> CreateManager() override { return Create(); }
  std::unique_ptr<SecondGamePlayTutorialManager> Create();

 private:
  std::shared_ptr<TarnwickTutorialConfigurerService> configurerService_;
  engine::PreferenceStore* preferences_;
};

class ThirdGamePlayTutorialManagerFactory
    : public TutorialManagerFactoryOf<ThirdGamePlayTutorialManager, ThirdGamePlayTutorialStep> {
 public:
  using TutorialManagerFactoryOf::TutorialManagerFactoryOf;

 protected:
  std::unique_ptr<TarnwickTutorialStepPresentationBase> MakePresentation(std::size_t step) const override;
};
