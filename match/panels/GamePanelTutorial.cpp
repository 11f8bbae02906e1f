// The match screen's side of the three tutorial matches.
#include <fmt/format.h>

#include "core/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventToggle.h"
#include "engine/core/Log.h"
#include "engine/events/EventBus.h"
#include "engine/tween/Tweens.h"
#include "match/panels/GamePanel.h"
#include "network/Common/GameLinks.h"
#include "network/Common/ServerCall.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "powerups/PowerUpDeckController.h"
#include "services/AnalyticsManager.h"
#include "tutorials/TutorialMasterManager.h"

namespace Panels {

using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Socket::IO::SocketIOHandler;

namespace {

// Matched against the object's name in subscribeTutorial, so renaming the object in the scene
// means changing this too.
constexpr const char* kEmojiButton = "Emoji-BTN";
// The held opponent word is shown this long into the second tutorial's turn.
constexpr float kSecondTutorialTurnSeconds = 23;
// In the second tutorial the server hears that the player is reading this
// long (real time) after the opponent's first word was held.
constexpr double kBusyDelaySeconds = 2;
constexpr int kFirstTutorialReleaseStep = static_cast<int>(FirstGamePlayTutorialState::OpponentEntersWord);

// A tutorial that is still running (created and not passed).
template <typename Manager>
Manager* running() {
  // Callers get null both before the tutorial exists and after it is passed, and can treat the two
  // alike.
  Manager* manager = Manager::Instance();
  return manager && !manager->isPassed ? manager : nullptr;
}

// Gives 0 when no opponent is found among the users, which the callers read as no word yet.
std::size_t opponentWords(const GameStatus& status) {
  const auto [mainUser, opponent] =
      Utils::ExtractUsers(status.users, Modules::Network::Common::GameLinks::Get().playerId());
  return opponent ? opponent->submittedWords.size() : 0;
}

void sendToServer(EventName event, EndPointName endpoint) {
  Modules::Network::Common::ServerCall::Create(event, endpoint, platform::http::Method::Post)->Send();
}


}  // namespace

void GamePanel::resolveTutorialReferences(const engine::CloneMap& map) {
  for (auto& extra : tutorialExtraObjects) extra = map.resolve(extra);
  InfoButton = map.resolve(InfoButton);
  userHearts = map.resolve(userHearts);
}

// Paired with unsubscribeTutorial through the flag, so repeated calls do nothing. Held statuses
// and the answer flag of an earlier match are dropped before the handlers are connected.
void GamePanel::subscribeTutorial() {
  if (tutorialSubscribed_) return;
  tutorialSubscribed_ = true;
  tutorialOponentResponse.reset();
  firstTutorialAnswerSeen_ = false;
  setTutorialSlots(true);

  auto* master = TutorialMasterManager::Instance();
  if (master && master->IsSecondGamePlayTutorialPassed()) {
    for (const auto& extra : tutorialExtraObjects) {
      if (extra && extra->name() == kEmojiButton) extra->setActive(true);
    }
  }
  if (!IsTutorialGame()) {
    if (auto* info = InfoButton.get()) info->setInteractable(true);
  }
  // The third tutorial is set up here, while the first and second are set up when their step 0 is
  // reported.
  if (CurrentGameType == GameMode::Third_GamePlay_Tutorial) SetupThirdGameplayTutorial();
}

void GamePanel::unsubscribeTutorial() {
  if (!tutorialSubscribed_) return;
  tutorialSubscribed_ = false;
  setTutorialSlots(false);
  tutorialOponentResponse.reset();
  // The delayed call, the step watcher and the routine all act on this match. Left running, they
  // could send to the server or replay a status after the panel has let go of it.
  busyCall_.kill();
  secondStepWatcher_.disconnect();
  if (proceedRoutine_) stopRoutine(proceedRoutine_);
  proceedRoutine_ = {};
}

// One list serves both connecting and disconnecting, so the two cannot drift apart. The casts
// choose between the two OnEmojiCasted overloads.
void GamePanel::setTutorialSlots(bool on) {
  using SocketSlot = void (GamePanel::*)(const SocketIO3Response&);
  using RestSlot = void (GamePanel::*)(const RestResponse&);
  engine::toggleHandler(SocketIOHandler::CastEmoji(), this, static_cast<SocketSlot>(&GamePanel::OnEmojiCasted), on);
  engine::toggleHandler(RestHandler::CastEmoji(), this, static_cast<RestSlot>(&GamePanel::OnEmojiCasted), on);
  engine::toggleHandler(RestHandler::GetLatestCastedEmoji(), this, static_cast<RestSlot>(&GamePanel::OnEmojiCasted),
                        on);
  engine::toggleHandler(RestHandler::OnTutorialBusy(), this, &GamePanel::OnTutorialBusy, on);
  engine::toggleHandler(RestHandler::OnTutorialProceed(), this, &GamePanel::OnTutorialProceed, on);
}

// The third tutorial has no start event here; progressTutorials raises it once the opponent has a
// word.
void GamePanel::raiseTutorialStartHook() {
  if (CurrentGameType == GameMode::First_GamePlay_TUTORIAL) {
    engine::EventBus::current().trigger(TutorialMasterManager::GamePanelStartEvent);
  } else if (CurrentGameType == GameMode::Second_GamePlay_TUTORIAL) {
    engine::EventBus::current().trigger(TutorialMasterManager::SecondGamePlayTutorialStartEvent);
  }
}

// Returns true when the status was stored for later, false when it is to be handled now.
// releaseHeldStatus later passes the stored one to OnGameStatus.
bool GamePanel::holdTutorialOpponentStatus(const GameStatus& status, const std::string& response,
                                           const RestResponse* rest, const SocketIO3Response* socket) {
  const bool first = CurrentGameType == GameMode::First_GamePlay_TUTORIAL;
  const bool second = CurrentGameType == GameMode::Second_GamePlay_TUTORIAL;
  if (!first && !second) return false;
  const std::size_t words = opponentWords(status);
  auto* firstTutorial = running<FirstGamePlayTutorialManager>();
  if (words == 1) {
    auto* secondTutorial = running<SecondGamePlayTutorialManager>();
    // The first tutorial holds until the step where the opponent enters a word. The second holds
    // while its step is below 2 and the hand-over has not happened. Both conditions are already
    // false at release, so the replayed status is not stored again.
    const bool hold = first ? firstTutorial && firstTutorial->currentStepIndex < kFirstTutorialReleaseStep
                            : !secondIsCompleted && secondTutorial && secondTutorial->currentStepIndex < 2;
    if (hold) {
      if (rest) {
        // Only the first held status starts the delay. Later ones replace the stored status but do
        // not push the message back.
        if (second && !tutorialOponentResponse) {
          busyCall_ = engine::tween::delayedCall(
              kBusyDelaySeconds, [] { sendToServer(EventName::TutorialBusy, EndPointName::tutorial_busy); }, true);
          busyCall_.setTarget(this);
        }
        // All sources are stored in the socket form, so the release needs a single path.
        tutorialOponentResponse = SocketIO3Response{rest->StatusCode(), rest->EventName(), rest->Response()};
      } else if (socket) {
        tutorialOponentResponse = *socket;
      } else {
        tutorialOponentResponse = SocketIO3Response{200, "GameCurrentStatus", response};
      }
      return true;
    }
  }
  // The opponent's second word is the answer the waiting step is there for. The function still
  // returns false, so the status itself reaches the board.
  if (first && words == 2 && firstTutorial &&
      firstTutorial->currentStepIndex == FirstGamePlayTutorialManager::WaitingStep) {
    // This turn is not handled again: when the player has not finished
    // reading step 10 yet, its completion starts the next step.
    firstTutorialAnswerSeen_ = true;
    firstTutorial->StartNextStep();
  }
  return false;
}

// Covers the other order of events: the answer came first and the player finished reading
// afterwards. Without a seen answer the completion starts nothing, and the status that brings the
// answer does.
void GamePanel::HandleFirstGamePlayTutorialStepCompleted(int stepIndex) {
  if (stepIndex != FirstGamePlayTutorialManager::WaitingStep || !firstTutorialAnswerSeen_) return;
  if (auto* tutorial = running<FirstGamePlayTutorialManager>()) tutorial->StartNextStep();
}

void GamePanel::releaseHeldStatus() {
  if (!tutorialOponentResponse) return;
  const SocketIO3Response held = std::move(*tutorialOponentResponse);
  // Emptied before the replay, so OnGameStatus finds nothing held, and anything it might store
  // anew is not wiped afterwards.
  tutorialOponentResponse.reset();
  OnGameStatus(held);
}

void GamePanel::progressTutorials(const GameStatus& status) {
  // Without a current turn this is 0, which lies outside each turn range tested below.
  const int turn = status.currentTurn ? status.currentTurn->turnNumber : 0;
  if (CurrentGameType == GameMode::Second_GamePlay_TUTORIAL && !isSecondGPTutorialFinalStepProcessed) {
    if (auto* tutorial = running<SecondGamePlayTutorialManager>()) {
      const bool hasTurnUser = status.currentTurn && status.currentTurn->user;
      // From turn 4 to 11 the life warning is shown once the player's health is 0 or less. Turn 12
      // belongs to the next check, so one status cannot trigger both jumps.
      if (hasTurnUser && turn >= 4 && turn <= 11 && CurrentInGameMainUser && CurrentInGameMainUser->health <= 0) {
        tutorial->GoToAndStartStep(static_cast<int>(SecondGamePlayTutorialState::PlayerLifeLostWarning));
      }
      // At turn 12 a player still on step 2 or earlier is taken to the first target key. The flag
      // then ends all second-tutorial checks here. A player already past step 2 is left alone and
      // the flag stays unset.
      if (tutorial->currentStepIndex <= 2 && turn == 12) {
        tutorial->GoToAndStartStep(static_cast<int>(SecondGamePlayTutorialState::PlayerFirstTargetChar));
        isSecondGPTutorialFinalStepProcessed = true;
      }
    }
  }
  if (CurrentGameType == GameMode::Third_GamePlay_Tutorial && opponentWords(status) == 1 &&
      !ThirdGamePlayTutorialManager::Instance()) {
    engine::EventBus::current().trigger(TutorialMasterManager::ThirdGamePlayTutorialStartEvent);
  }
}

void GamePanel::setTutorialExtrasActive(bool active) {
  for (const auto& extra : tutorialExtraObjects) {
    if (extra) extra->setActive(active);
  }
}

void GamePanel::hideTutorialOnlyExtras() {
  setTutorialExtrasActive(false);
  if (auto* info = InfoButton.get()) info->setInteractable(false);
  if (auto* cards = Deck()) cards->SetVisible(false);
}

void GamePanel::SetupFirstGameplayTutorial() {
  hideTutorialOnlyExtras();
  AnalyticsManager::SendSingleAnalyticEvent("STARTED Tutorial");
}

void GamePanel::SetupSecondGameplayTutorial() {
  hideTutorialOnlyExtras();
  // Done after the extras are hidden, so the hearts stay visible even if they are among them.
  if (auto* hearts = userHearts.get()) {
    hearts->gameObject().setActive(true);
    hearts->setAlpha(1);
  }
}

void GamePanel::SetupThirdGameplayTutorial() {
  setTutorialExtrasActive(true);
  if (auto* cards = Deck()) cards->SetVisible(true);
}

// Finds the object a step points at: a letter key looked up by its character, or the submit
// button. A step without a target gives null, and the caller passes that on too, replacing the
// previous step's target.
engine::GameObject* GamePanel::GetFirstGamePlayTutorialTarget(int state) const {
  const PhysicalKeyboard* keys = keyboard.get();
  if (!keys) return nullptr;
  auto submitKey = [keys]() -> engine::GameObject* {
    return keys->submitWordButton ? &keys->submitWordButton->gameObject() : nullptr;
  };
  switch (static_cast<FirstGamePlayTutorialState>(state)) {
    case FirstGamePlayTutorialState::InGameSelectFirstWord: return keys->GetKeyObject("\u0633");
    case FirstGamePlayTutorialState::InGameSelectSecondWord: return keys->GetKeyObject("\u0644");
    case FirstGamePlayTutorialState::InGameSelectThirdWord: return keys->GetKeyObject("\u0627");
    case FirstGamePlayTutorialState::InGameSelectForthWord: return keys->GetKeyObject("\u0645");
    case FirstGamePlayTutorialState::InGameSendWord1: return submitKey();
    case FirstGamePlayTutorialState::InGameSelectFirstCorrectChar: return keys->GetKeyObject("\u06A9");
    case FirstGamePlayTutorialState::InGameSelectSecondCorrectChar: return keys->GetKeyObject("\u0644");
    case FirstGamePlayTutorialState::InGameSelectThirdCorrectChar: return keys->GetKeyObject("\u0645");
    case FirstGamePlayTutorialState::InGameSelectForthCorrectChar: return keys->GetKeyObject("\u0647");
    case FirstGamePlayTutorialState::InGameSendWord3: return submitKey();
    default: return nullptr;
  }
}

engine::GameObject* GamePanel::GetSecondGamePlayTutorialTarget(int state) const {
  const PhysicalKeyboard* keys = keyboard.get();
  if (!keys) return nullptr;
  switch (static_cast<SecondGamePlayTutorialState>(state)) {
    case SecondGamePlayTutorialState::PlayerFirstTargetChar: return keys->GetKeyObject("\u0634");
    case SecondGamePlayTutorialState::PlayerSecondTargetChar: return keys->GetKeyObject("\u0631");
    case SecondGamePlayTutorialState::PlayerThirdTargetChar: return keys->GetKeyObject("\u0648");
    case SecondGamePlayTutorialState::PlayerForthTargetChar: return keys->GetKeyObject("\u0639");
    case SecondGamePlayTutorialState::PlayerSubmitTargetWord:
      return keys->submitWordButton ? &keys->submitWordButton->gameObject() : nullptr;
    default: return nullptr;
  }
}

// The step is not used: each step of this tutorial points at the same power-up in the deck.
engine::GameObject* GamePanel::GetThirdGamePlayTutorialTarget(int) const {
  auto* cards = Deck();
  if (!cards) return nullptr;
  return cards->GetPowerUp(PowerUpAbility::KEY_LIMITER);
}

void GamePanel::HandleFirstGamePlayTutorialStepChanged(int stepIndex) {
  switch (stepIndex) {
    case 0:
      SetupFirstGameplayTutorial();
      SendFTUEAnalytic(1, "Start", 1);
      AnalyticsManager::SendAppmetricaDesignEvent("STARTED Tutorial");
      break;
    case 5: SendFTUEAnalytic(1, "First Submit", 1); break;
    case 8: SendFTUEAnalytic(1, "Message 1 Disappear", 1); break;
    // One step change can stand for two analytics events, sent in the order given here.
    case 9:
      SendFTUEAnalytic(1, "Message 2 Disappear", 1);
      SendFTUEAnalytic(1, "Opponent Submit", 1);
      break;
    case 10:
      SendFTUEAnalytic(1, "Typing Started", 1);
      SendFTUEAnalytic(1, "Second Submit", 3);
      break;
    default: break;
  }
  auto* tutorial = FirstGamePlayTutorialManager::Instance();
  // From this step on holdTutorialOpponentStatus no longer holds, so the stored opponent word can
  // go to the board.
  if (tutorial && tutorial->currentStepIndex == kFirstTutorialReleaseStep) releaseHeldStatus();
  // The turn clock stands still while the legend is explained and runs again when the opponent's
  // round begins.
  if (stepIndex == static_cast<int>(FirstGamePlayTutorialState::InGameCheckWordLegend)) {
    if (auto* timer = gameTimer.get()) timer->PauseTimerProgress();
  } else if (stepIndex == static_cast<int>(FirstGamePlayTutorialState::FirstOpponentRoundBegins)) {
    if (auto* timer = gameTimer.get()) timer->ResumeTimerProgress();
  }
  if (tutorial) tutorial->SetCurrentStepTargetObject(GetFirstGamePlayTutorialTarget(stepIndex));
}

void GamePanel::HandleSecondGamePLayTutorialStepChanged(int stepIndex) {
  if (stepIndex == 0) {
    SetupSecondGameplayTutorial();
    SendFTUEAnalytic(4, "Second Game Start", 1);
  }
  auto* tutorial = SecondGamePlayTutorialManager::Instance();
  if (!tutorial) return;
  tutorial->SetCurrentStepTargetObject(GetSecondGamePlayTutorialTarget(stepIndex));
  // Step 0 may be reported more than once. The connection test keeps a single watcher, so the
  // hand-over is not started twice.
  if (tutorial->currentStepIndex == 0 && !secondStepWatcher_.connected()) {
    secondStepWatcher_ = tutorial->OnStepCompleted.add([this](int completed) { onSecondTutorialStepCompleted(completed); });
  }
  if (tutorial->currentStepIndex <= 1) {
    if (auto* timer = gameTimer.get()) timer->PauseTimerProgress();
  }
}

void GamePanel::onSecondTutorialStepCompleted(int stepIndex) {
  if (stepIndex != static_cast<int>(SecondGamePlayTutorialState::SecondMessage)) return;
  // The watcher has done its work after this one step. A routine left from before is stopped, so
  // two cannot wait for the same held status.
  secondStepWatcher_.disconnect();
  if (proceedRoutine_) stopRoutine(proceedRoutine_);
  proceedRoutine_ = startRoutine(proceedWithHeldStatus());
}

// Waits frame by frame until the opponent's word is held or on the board, then tells the server to
// go on, shows the word and restarts the turn clock.
engine::Routine GamePanel::proceedWithHeldStatus() {
  // The opponent's first word is held for the hand-over; when it came with
  // the match's first status, before the tutorial existed, it is on the
  // board already and nothing will be held: the hand-over goes on, or the
  // server, told the player is reading, would wait for ever.
  auto opponentWordShown = [this] {
    // StatusRecord is ordered by key, so the entry before the end is the one with the highest key.
    return !StatusRecord.empty() && opponentWords(std::prev(StatusRecord.end())->second) > 0;
  };
  while (!tutorialOponentResponse && !opponentWordShown()) co_await engine::nextFrame();
  // Set before the release, because holdTutorialOpponentStatus tests it and could otherwise store
  // the replayed status again.
  secondIsCompleted = true;
  // The player has read on: a "busy" still waiting would reach the server
  // after the proceed and tell it the opposite.
  busyCall_.kill();
  sendToServer(EventName::TutorialProceed, EndPointName::tutorial_proceed);
  releaseHeldStatus();
  // Comes after the replay, so this time stands even if handling the status has set the timer.
  if (auto* timer = gameTimer.get()) timer->SetTimer(kSecondTutorialTurnSeconds);
}

void GamePanel::HandleSecondGamePlayTutorialStepCompleted(int stepIndex) {
  // In round 12 the life warning leads straight on to the next step. In earlier rounds closing it
  // only lets the clock run again.
  if (stepIndex == static_cast<int>(SecondGamePlayTutorialState::PlayerLifeLostWarning) && gameCurrentRound == 12) {
    if (auto* tutorial = SecondGamePlayTutorialManager::Instance()) tutorial->StartNextStep();
  }
  if (auto* timer = gameTimer.get()) timer->ResumeTimerProgress();
}

void GamePanel::HandleThirdGamePLayTutorialStepChanged(int stepIndex) {
  if (stepIndex == 0) SendFTUEAnalytic(11, "Third Game Start", 1);
  if (auto* tutorial = ThirdGamePlayTutorialManager::Instance()) {
    tutorial->SetCurrentStepTargetObject(GetThirdGamePlayTutorialTarget(stepIndex));
  }
  // The clock is paused at each step of the third tutorial, and the completion handler below
  // resumes it.
  if (auto* timer = gameTimer.get()) timer->PauseTimerProgress();
}

void GamePanel::HandleThirdGamePlayTutorialStepCompleted(int) {
  if (auto* timer = gameTimer.get()) timer->ResumeTimerProgress();
}

void GamePanel::OnEmojiCasted(const SocketIO3Response&) {
  auto* tutorial = ThirdGamePlayTutorialManager::Instance();
  // Only the fact that something was cast counts; the reply's content is not read. Once the
  // tutorial has left this step, a second report of the same cast, by socket or REST, changes
  // nothing.
  if (tutorial && tutorial->currentStepIndex == static_cast<int>(ThirdGamePlayTutorialState::PlayerUsesPowerUp)) {
    tutorial->StartNextStep();
  }
}

void GamePanel::OnEmojiCasted(const RestResponse& reply) {
  // A failed request must not move the tutorial on, so only status 200 is passed to the socket
  // version.
  if (reply.StatusCode() == 200) OnEmojiCasted(SocketIO3Response{reply.StatusCode(), reply.EventName(), reply.Response()});
}

}  // namespace Panels
