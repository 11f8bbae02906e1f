/*
 * Runs the match screen from the moment it is shown until the results panel takes over. Statuses
 * come by socket and REST, asked for once on showing and then by a repeating poll; in
 * HandleGameStatus the status book decides whether one is drawn, and applyStatus redraws cards,
 * rows, keyboard and timer from it. The first readable end of this match sets ended_, which
 * freezes the screen and shuts out later statuses and ends. onEnable clears the per-match state
 * before it subscribes and asks, and onDisable takes the subscriptions, animations and poll down
 * again. Both act only for the panel held in instance.
 */
#include "match/panels/GamePanel.h"
#include "core/audio/PlaySound.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/managers/GameManager.h"
#include "core/managers/GameModeLabel.h"
#include "core/managers/MasterManager.h"
#include "core/utils/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "json/Enum.h"
#include "json/Json.h"
#include "json/Text.h"
#include "match/panels/EndGameModalPanel.h"
#include "match/status/MassiveData.h"
#include "network/Common/GameLinks.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/Socket/IO/SocketEmitter.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "menu/FooterButtonsController.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuDataHolder.h"
#include "network/ServerAndData/UserData.h"
#include "powerups/PowerUpDeckController.h"
#include "powerups/PowerUpEventName.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"
#include "tutorials/GamePlayTutorialManagers.h"

namespace Panels {

using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Socket::IO::SocketEmitter;
using Modules::Network::Socket::IO::SocketIOHandler;
using Method = platform::http::Method;

namespace {

std::string mainUserId() { return Modules::Network::Common::GameLinks::Get().playerId(); }

// Missing text and text of nothing but blanks count alike, so a caller needs one test before using
// the value.
bool blank(const std::optional<std::string>& text) { return !text || Utils::IsBlank(*text); }

// How much of a reply that is no status the log quotes: its start tells what it was.
constexpr std::size_t kQuotedReplyBytes = 120;

using Managers::playSound;

using Managers::playMusic;

// The analytics label of a game mode; none for the modes that send no match events.
const char* modeLabel(GameMode mode) { return Managers::GameModeLabel(mode); }

}  // namespace

// Callable without a panel: the answer is then 0, the same as before the first status of a match
// is drawn.
int GamePanel::GetTurnNumberCache() { return instance ? instance->currentTurnCache : 0; }

bool GamePanel::IsTutorialGame() { return IsTutorialGame(CurrentGameType); }

bool GamePanel::IsTutorialGame(GameMode mode) {
  return mode == GameMode::First_GamePlay_TUTORIAL || mode == GameMode::Second_GamePlay_TUTORIAL ||
         mode == GameMode::Third_GamePlay_Tutorial;
}

// Builds the event from the given status or, when given null, from the latest recorded one. It
// sends nothing if there is neither, if the mode has no label, or if a player, the opponent or the
// turn is missing.
void GamePanel::SendAnalytic(const GameStatus* gameStatus, const std::string& status) {
  if (!gameStatus && StatusRecord.empty()) return;
  const char* label = modeLabel(CurrentGameType);
  if (!label) {
    engine::Log::warning("No match analytic \"{}\" in game mode {}", status, static_cast<int>(CurrentGameType));
    return;
  }
  // The record is ordered by turn number, so the last entry is the newest turn. The early return
  // above guarantees there is one when no status was passed.
  const GameStatus& game = gameStatus ? *gameStatus : std::prev(StatusRecord.end())->second;
  const auto [mainUser, opponent] = Utils::ExtractUsers(game.users, mainUserId());
  if (!mainUser || !opponent || !game.currentTurn) {
    engine::Log::warning("The match analytic \"{}\" has no player, opponent or turn", status);
    return;
  }
  // A bot is recognised by its user id alone, wherever in the id the marker stands.
  const bool bot = opponent->userId.find("FAKU_") != std::string::npos || opponent->userId.find("AI_") != std::string::npos;
  // A status is recorded only after it is drawn, so at "STARTED Game" the record is still empty
  // and the current status serves as the first.
  const GameStatus& first = StatusRecord.empty() ? game : StatusRecord.begin()->second;
  const auto& firstTurnUser = first.currentTurn ? first.currentTurn->user : std::nullopt;
  const bool movedFirst = firstTurnUser && firstTurnUser->userId == mainUser->userId;
  const int turn = game.currentTurn->turnNumber;
  // Only these events carry the turn as their number; the others send 0 and name the turn in the
  // text alone.
  const bool valued = status == "WON" || status == "LOST" || status == "Draw" || status == "FINISHED Turn";
  if (auto* analytics = GameAnalyticsManager::Instance()) {
    // A player who moved first against a bot gives "P1VB", one who moved second against a person
    // "P2VP"; turn 5 adds "Turn5".
    analytics->TrackDesignEvent("Games", fmt::format("P{}V{}", movedFirst ? 1 : 2, bot ? "B" : "P"), status, label,
                                fmt::format("Turn{}", turn), valued ? turn : 0);
  }
}

// An exception on the way is logged and goes no further, so a failed event cannot interrupt the
// match flow that reports it. Without shop data the coins count as 0.
void GamePanel::SendFTUEAnalytic(int step, const std::string& eventName, int turn) {
  try {
    const auto& shop = ServerAndData::UserData::GetUserShop();
    const int coins = shop ? shop->coin : 0;
    if (auto* analytics = GameAnalyticsManager::Instance()) {
      analytics->TrackDesignEvent("FTUE", std::to_string(step), eventName, std::to_string(coins), "", turn);
    }
  } catch (const std::exception& error) {
    engine::Log::error("The onboarding event \"{}\" was not sent: {}", eventName, error.what());
  }
}

std::string GamePanel::GetPowerUpEventName(PowerUpAbility ability) { return PowerUpEventName(ability); }

std::string GamePanel::GetPowerUpEventName(const PowerUpValue& value) { return PowerUpEventName(value); }

void GamePanel::awake() {
  // The first panel to wake keeps the place; a second one destroys its own object and never
  // becomes instance, which is why onEnable and onDisable test for it.
  if (instance && instance != this) {
    engine::Engine::current().destroy(gameObject());
    return;
  }
  instance = this;
}

void GamePanel::onDestroy() {
  // A duplicate being destroyed must not clear the pointer to the panel that is in use.
  if (instance == this) instance = nullptr;
}

// A copied panel still refers to the template's objects; each reference is exchanged for its
// counterpart in the copy. A new reference field to a child has to be added here, or the copy
// would act on the template's widget.
void GamePanel::onCloned(const engine::CloneMap& map) {
  resolveTutorialReferences(map);
  resolveEntranceReferences(map);
  userInfoBuilder = map.resolve(userInfoBuilder);
  opponentInfoBuilder = map.resolve(opponentInfoBuilder);
  keyboard = map.resolve(keyboard);
  gameTimer = map.resolve(gameTimer);
  userSubmittedWordsSection = map.resolve(userSubmittedWordsSection);
  virtualKeyboardUserTemplate = map.resolve(virtualKeyboardUserTemplate);
  opponentSubmittedWordsSection = map.resolve(opponentSubmittedWordsSection);
  virtualKeyboardOpponentTemplate = map.resolve(virtualKeyboardOpponentTemplate);
  deleteLetterButton = map.resolve(deleteLetterButton);
  turnJuiceHandler = map.resolve(turnJuiceHandler);
  for (auto* list : {&wordPlaceholderTransforms, &userWordPlaceholderTransforms, &wordJuiceScaledPositions}) {
    for (auto& t : *list) t = map.resolve(t);
  }
  wordPlaceholderTransform = map.resolve(wordPlaceholderTransform);
  wordOutlineHandler = map.resolve(wordOutlineHandler);
}

void GamePanel::onEnable() {
  if (instance != this) return;
  const auto& game = Managers::MasterManager::GameManager;
  // Read before subscribe(), which leaves out the server's end events for a simulated match.
  isMock = game && game->IsKnockoutMock();
  CurrentGameType = Managers::GameManager::ActiveGameMode;
  if (BackButtonHandler* back = BackButtonHandler::Instance()) back->SetInGame(true);
  ApplyEarlyJuice();
  CurrentInGameMainUser.reset();
  CurrentTurnInGameUserID.clear();
  CurrentGameID.clear();
  StatusRecord.clear();
  // The book, the record and the flags must be empty before subscribe(): what is left of the
  // previous match would otherwise decide how the first status of this one is judged.
  statusBook_.Clear();
  leftGoneMatch_ = false;
  playerTurn_ = false;
  finished_ = false;
  // Minus one means no health is known yet, so the first status cannot be mistaken for a lost
  // life.
  mainUserHealth_ = -1;
  ended_.reset();
  currentTurnCache = 0;
  gameCurrentRound = 0;
  // Match-making leaves the opponent it found; a resumed match waits for the first status.
  if (auto opponent = MenuDataHolder::Take<User>("opponentInfo")) {
    const auto& me = ServerAndData::UserData::GetUserData();
    if (auto* card = userInfoBuilder.get(); card && me) card->Build(*me, true);
    if (auto* card = opponentInfoBuilder.get()) card->Build(*opponent, true);
  }
  playSound("Sfx - Match Begin 03");
  if (PhysicalKeyboard* keys = keyboard.get(); keys && keys->submitWordButton) {
    // Counterpart of InitGameResultModalPanel, which hides this button when a match ends.
    keys->submitWordButton->gameObject().setActive(true);
  }
  subscribe();
  if (auto* effects = PowerUps()) effects->Shown();
  subscribeTutorial();
  if (isMock) startMockEnd();
  if (auto* footer = FooterButtonsController::Instance()) footer->DisableFooter();
  // Asked at once because the poll waits a full interval before its first request; it comes after
  // subscribe() so that the reply finds its handlers.
  sendStatusRequest(false);
  CreateVirtualKeyboards();
  HideInfoPage();
  StartCheckingStatus();
}

void GamePanel::onDisable() {
  if (instance != this) return;
  // Handlers go first, so no reply can redraw the screen while the rest is being cleared.
  unsubscribe();
  if (auto* effects = PowerUps()) effects->Hidden();
  unsubscribeTutorial();
  // The row animations, the entrance animation and the delayed calls
  // (the results, the simulated end) of this match end with it.
  engine::tween::killAll(*this);
  // The animations that would have counted these turns down may just have been killed, so the
  // count is reset by hand.
  pendingOpponentTurns_ = 0;
  _isShowingError = false;
  DestroyExtraObjectsInWordPlaceHolder();
  ClearVirtualKeyboards();
  if (auto* border = powerUpBorder.get()) border->setAlpha(0);
  // A page left open takes its Back action with it.
  HideInfoPage();
  if (BackButtonHandler* back = BackButtonHandler::Instance()) back->SetInGame(false);
  if (auto* outline = wordOutlineHandler.get()) outline->HideOutlines(0);
  for (auto* card : {userInfoBuilder.get(), opponentInfoBuilder.get()}) {
    if (card) card->Reset();
  }
  OnGamePanelDisabled();
  StopCheckingStatus();
}

void GamePanel::subscribe() {
  // Makes a repeated call harmless: each handler is added once per showing.
  if (subscribed_) return;
  subscribed_ = true;
  using SocketSlot = void (GamePanel::*)(const SocketIO3Response&);
  using RestSlot = void (GamePanel::*)(const RestResponse&);
  // OnGameStatus and OnEndGame are overloaded for both transports; the cast picks the overload,
  // and unsubscribe must name the same one to remove it.
  SocketIOHandler::GameCurrentStatus().add(this, static_cast<SocketSlot>(&GamePanel::OnGameStatus));
  RestHandler::GameCurrentStatus().add(this, static_cast<RestSlot>(&GamePanel::OnGameStatus));
  RestHandler::GamePlayMassiveData().add(this, &GamePanel::OnGamePlayMassiveData);
  // The simulated end stands in for the server's.
  if (!isMock) {
    SocketIOHandler::EndGame().add(this, static_cast<SocketSlot>(&GamePanel::OnEndGame));
    RestHandler::GameHasEnded().add(this, static_cast<RestSlot>(&GamePanel::OnEndGame));
    RestHandler::EndGame().add(this, static_cast<RestSlot>(&GamePanel::OnEndGame));
  }
  if (auto* keys = keyboard.get()) {
    emptyWord_ = keys->OnEmptyWordSubmitted.add([] { ShowWordRedOutlineError(0.3f); });
    // Passes null because no new status exists at this moment: the event describes the latest
    // recorded turn.
    wordSubmitted_ = keys->OnWordSubmitted.add([] { SendAnalytic(nullptr, "FINISHED Turn"); });
  }
}

void GamePanel::unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  using SocketSlot = void (GamePanel::*)(const SocketIO3Response&);
  using RestSlot = void (GamePanel::*)(const RestResponse&);
  SocketIOHandler::GameCurrentStatus().remove(this, static_cast<SocketSlot>(&GamePanel::OnGameStatus));
  RestHandler::GameCurrentStatus().remove(this, static_cast<RestSlot>(&GamePanel::OnGameStatus));
  RestHandler::GamePlayMassiveData().remove(this, &GamePanel::OnGamePlayMassiveData);
  // The end handlers are removed without asking whether they are still there: a simulated match
  // never added them, and an accepted end has already removed those of its transport.
  SocketIOHandler::EndGame().remove(this, static_cast<SocketSlot>(&GamePanel::OnEndGame));
  RestHandler::GameHasEnded().remove(this, static_cast<RestSlot>(&GamePanel::OnEndGame));
  RestHandler::EndGame().remove(this, static_cast<RestSlot>(&GamePanel::OnEndGame));
  emptyWord_.disconnect();
  wordSubmitted_.disconnect();
}

void GamePanel::sendStatusRequest(bool poll) {
  // While the socket is down a tick asks nothing on it: the first tick after
  // the reconnection asks again.
  SocketEmitter(EventName::GameCurrentStatus).EmitIfOpen();
  // One status request over REST at a time: while one is outstanding (its
  // resends included) a tick asks nothing more, so an outage cannot pile
  // requests up, nor their stale replies land together on the server's return.
  if (statusRequest_) return;
  auto request =
      RestRequester::Create(poll ? EndPointName::game_play_massive_data : EndPointName::game_current_status, Method::Get);
  // The next tick is its resend: a failure is not sent again on its own.
  request->ResendFailures(0, 0);
  request->OnOutcome([self = engine::Ref<GamePanel>(this), sent = request.get()](const RestResponse*) {
    // The panel may be gone by the time the outcome arrives. Comparing with the request that was
    // sent keeps a late outcome of an older request from releasing a newer one.
    GamePanel* panel = self.get();
    if (panel && panel->statusRequest_.get() == sent) panel->statusRequest_.reset();
  });
  // Stored before sending, so that an outcome arriving during Send already finds the request it
  // has to clear.
  statusRequest_ = request;
  request->Send();
}

void GamePanel::StartCheckingStatus() {
  // A running poll is stopped first; two loops side by side would double the requests.
  if (poll_) stopRoutine(poll_);
  poll_ = startRoutine(CheckStatusRecord());
}

void GamePanel::StopCheckingStatus() {
  if (poll_) stopRoutine(poll_);
  poll_ = {};
  // A hidden screen asks nothing more, nor hears what it asked.
  if (auto request = std::exchange(statusRequest_, nullptr)) request->Cancel();
}

engine::Routine GamePanel::CheckStatusRecord() {
  while (true) {
    // The wait comes before the request, since onEnable has already asked for the first status
    // itself.
    co_await engine::waitSeconds(PollSeconds);
    sendStatusRequest(true);
  }
}

void GamePanel::OnGameStatus(const SocketIO3Response& reply) {
  if (reply.Response) HandleGameStatus(*reply.Response, nullptr, &reply);
}

void GamePanel::OnGameStatus(const RestResponse& reply) {
  // 404 means the match is gone. 200 and 410 both may carry a status to draw; other codes are
  // ignored and the next tick asks again.
  if (reply.StatusCode() == 404) {
    leaveGoneMatch("the status was answered 404");
    return;
  }
  if (reply.StatusCode() != 200 && reply.StatusCode() != 410) return;
  if (reply.Response()) HandleGameStatus(*reply.Response(), &reply, nullptr);
  // After 410 the result still has to be fetched, unless drawing the status or another reply has
  // already brought the end.
  if (reply.StatusCode() == 410 && !ended_) RestRequester::Create(EndPointName::game_has_ended, Method::Get)->Send();
}

void GamePanel::OnGamePlayMassiveData(const RestResponse& reply) {
  if (reply.StatusCode() == 404) {
    leaveGoneMatch("the batched poll was answered 404");
    return;
  }
  DispatchGamePlayMassiveData(reply);
}

// The filter between transport and screen. A reply is dropped if it is blank, unreadable, late,
// not a status, of another match, or not newer than what is shown; only what passes reaches
// applyStatus.
void GamePanel::HandleGameStatus(const std::string& response, const RestResponse* restResult,
                                 const SocketIO3Response* socketResult) {
  if (Utils::IsBlank(response)) return;
  auto parsed = json::read<GameStatus>(response);
  if (!parsed) {
    engine::Log::error("A game status could not be read: {}", parsed.error().describe());
    return;
  }
  const GameStatus& status = *parsed;
  // After the end the match stays as it was frozen.
  if (ended_ || leftGoneMatch_) return;
  if (const std::string why = WhyNotAStatus(status); !why.empty()) {
    engine::Log::warning("A reply that is no game status ({}) was ignored: {}", why, json::utf8Excerpt(response, kQuotedReplyBytes));
    // A reply without a match while a match is shown: the server no longer has it.
    if (status.gameId.empty() && !statusBook_.GameId().empty()) leaveGoneMatch("a status reply named no match");
    return;
  }
  const StatusBook::Verdict verdict = statusBook_.Judge(status);
  if (verdict == StatusBook::Verdict::OtherMatch) {
    engine::Log::warning("A status of another match ({}) was ignored", status.gameId);
    return;
  }
  const int turnNumber = TurnNumberOf(status);
  // Also for a turn already shown; never back to an older one.
  gameCurrentRound = std::max(gameCurrentRound, turnNumber);
  if (verdict == StatusBook::Verdict::NotNewer) return;
  if (auto* effects = PowerUps()) effects->NewStatus();
  // A status held back for a tutorial leaves before Shown() and the record, so this call does not
  // count it as displayed.
  if (holdTutorialOpponentStatus(status, response, restResult, socketResult)) return;
  // Other matches and statuses that are not newer have already returned, so whatever is not a new
  // turn here is treated as finished.
  const bool finished = verdict != StatusBook::Verdict::NewTurn;
  // The same finished status again is drawn without its effects.
  applyStatus(status, finished, verdict == StatusBook::Verdict::FinishedAgain);
  statusBook_.Shown(status);
  // Must stay last: status refers into parsed, and moving it out empties what the lines above
  // read. An entry already present for the turn is kept, so the first status of each turn is the
  // one recorded.
  StatusRecord.try_emplace(turnNumber, std::move(*parsed));
}

void GamePanel::leaveGoneMatch(std::string_view why) {
  // Only a match once shown can be gone; after its end the results lead away.
  if (leftGoneMatch_ || ended_ || statusBook_.GameId().empty()) return;
  // Set before anything else, so further statuses are ignored and a second 404 neither notifies
  // nor navigates again.
  leftGoneMatch_ = true;
  engine::Log::warning("The match {} no longer exists on the server ({}): back to the main menu", statusBook_.GameId(),
                       why);
  StopCheckingStatus();
  playerTurn_ = false;
  if (auto* keys = keyboard.get()) keys->Lock();
  if (auto* timer = gameTimer.get()) timer->PauseTimerProgress();
  const auto& links = Modules::Network::Common::GameLinks::Get();
  if (links.showNotification) {
    links.showNotification(MatchGoneNotice, [](const auto& close) { close(); }, {}, std::nullopt);
  }
  MainMenuPanel::ShowAsRoot(*this);
}

// Draws one accepted status. The order matters: the comparisons with the previous turn and health
// come before those fields are overwritten, and the exposed letters are placed before the turn
// rule unlocks the keyboard.
void GamePanel::applyStatus(const GameStatus& status, bool finished, bool repeat) {
  if (IsFirstGameStatus() && CurrentGameID.empty()) {
    // Set once per match; endMatch later compares it with the id in the result. The turn time
    // arrives in milliseconds, so 60000 becomes 60 seconds.
    CurrentGameID = status.gameId;
    GameTimer::TotalTurnTime = static_cast<float>(status.turnTimer / 1000.0);
    if (auto* keys = keyboard.get()) keys->CreateKeyboardKeys(status.league, status.activeKeys);
    raiseTutorialStartHook();
    SendAnalytic(&status, "STARTED Game");
  }
  const std::string me = mainUserId();
  const auto [mainUser, opponent] = Utils::ExtractUsers(status.users, me);
  // The conditional yields a temporary optional, a copy of the user or empty; binding it to a
  // const reference keeps it alive to the end of the function.
  const auto& turnUser = status.currentTurn ? status.currentTurn->user : std::nullopt;
  const bool myTurn = turnUser && turnUser->userId == me;
  if (myTurn && !repeat) SendAnalytic(&status, "STARTED Turn");
  CurrentTurnInGameUserID = turnUser ? turnUser->userId : std::string();
  if (mainUser) {
    // Health falling from 3 to 2 reports one lost life; the same value again, or a finished status
    // drawn a second time, reports none.
    if (!repeat && mainUserHealth_ >= 0 && mainUser->health < mainUserHealth_) SendAnalytic(&status, "Lostlife");
    mainUserHealth_ = mainUser->health;
    assignKeepingStorage(CurrentInGameMainUser, *mainUser);
  }
  progressTutorials(status);
  finished_ = finished;
  if (mainUser) FillUserInfo(*mainUser, turnUser);
  if (opponent) FillOpponentInfo(*opponent, turnUser);
  const int uCorrects = mainUser ? LastCorrectCount(*mainUser) : 0;
  const int oCorrects = opponent ? LastCorrectCount(*opponent) : 0;
  const int turnNumber = TurnNumberOf(status);
  // Compared with the turn drawn last, so it must be worked out before currentTurnCache is updated
  // at the end.
  const bool newTurn = turnNumber != currentTurnCache;
  FillExposedWord(status.exposedWord, newTurn && !repeat && !finished && myTurn);
  // Four correct letters in the last word of either side settle the match, and both lists are told
  // so.
  const bool gameDone = uCorrects == 4 || oCorrects == 4;
  // Stands in for the words of a side missing from the status, so both lists are still filled,
  // with nothing in them.
  static const std::vector<SubmittedWord> none;
  FillUserSubmittedWords(mainUser ? mainUser->submittedWords : none, status.currentTurn, gameDone);
  FillOpponentSubmittedWords(opponent ? opponent->submittedWords : none, status.currentTurn, gameDone);
  handleCurrentTurnRule(status, newTurn && !repeat, finished);
  // Only now does the turn count as drawn; setting it earlier would suppress the change-of-turn
  // effects for this status.
  currentTurnCache = turnNumber;
}

void GamePanel::FillUserInfo(const InGameUser& mainUser, const std::optional<InGameUser>& currentTurnUser) {
  if (auto* card = userInfoBuilder.get()) card->Build(mainUser, currentTurnUser, CurrentGameType);
}

void GamePanel::FillOpponentInfo(const InGameUser& opponent, const std::optional<InGameUser>& currentTurnUser) {
  if (auto* card = opponentInfoBuilder.get()) card->Build(opponent, currentTurnUser, CurrentGameType);
}

void GamePanel::handleCurrentTurnRule(const GameStatus& status, bool newTurn, bool finished) {
  const auto& turnUser = status.currentTurn ? status.currentTurn->user : std::nullopt;
  // A finished match belongs to nobody: even if the status names the player, the keyboard stays
  // locked and the timer takes the opponent's side.
  const bool myTurn = !finished && turnUser && turnUser->userId == mainUserId();
  // Must be set before updateKeyboard, which reads it to decide between locking and unlocking.
  playerTurn_ = myTurn;
  if (auto* effects = PowerUps()) effects->Turn(myTurn);
  auto* audio = Managers::AudioManager::Instance();
  if (myTurn) {
    if (newTurn) {
      if (auto* outline = wordOutlineHandler.get()) outline->ShowOutline(OutlineColors::Yellow, 0.7f);
      if (auto* keys = keyboard.get()) keys->PlaySubmitEffect();
    }
    if (audio) {
      audio->StopMusic("Music - OpponentTurn", 1);
      audio->PlayMusic("Music - InGame", 1);
    }
  } else if (audio) {
    audio->StopMusic("Music - InGame", 1);
  }
  if (auto* del = deleteLetterButton.get()) del->setInteractable(myTurn);
  updateKeyboard(newTurn, status.hints);
  // Sound and animation belong to the change of turn, so a status that repeats the turn or ends
  // the match plays neither.
  if (newTurn && !finished) {
    if (myTurn) {
      playSound("Sfx - Change Turn");
      PlayUsersTurnAnimation();
    } else {
      playMusic("Music - Change Turn", 1);
      PlayOpponentsTurnAnimation();
    }
  }
  ::GameTimer* timer = gameTimer.get();
  if (!timer) return;
  if (myTurn) {
    timer->PlayerTurn();
    // A complete typed word goes out by itself in the turn's last seconds.
    if (!IsTutorialGame()) {
      // The callback holds its own reference and tests it when it runs, as the keyboard may be
      // gone by then. In tutorials no such callback is set here.
      engine::Ref<PhysicalKeyboard> keys = keyboard;
      timer->OnLastSeconds = [keys] {
        if (keys) keys->SubmitWordDirectly();
      };
    }
  } else {
    timer->OpponentTurn();
  }
  // Whole turn seconds minus whole seconds since the turn began.
  const auto now = engine::Engine::current().clock().utcNow();
  const double elapsed =
      status.currentTurn ? std::chrono::duration<double>(now - status.currentTurn->startDate).count() : 0.0;
  const double total = std::trunc(status.turnTimer / 1000.0);
  // Both parts are cut to whole seconds before subtracting: a 60000 ms turn that began 12.7
  // seconds ago leaves 60 - 12 = 48. A finished match shows 0.
  timer->SetTimer(finished ? 0.0f : static_cast<float>(total - std::trunc(elapsed)));
}

bool GamePanel::wordSent() const {
  const PhysicalKeyboard* keys = keyboard.get();
  return keys && keys->wordSent();
}

void GamePanel::FillExposedWord(const CharList& exposedWord, bool newOwnTurn) {
  PhysicalKeyboard* keys = keyboard.get();
  // Without exposed letters the typed word is left alone, except at the start of an own turn, when
  // inserting the empty list clears it.
  if (!keys || (exposedWord.empty() && !newOwnTurn)) return;
  // Replacing the word empties it first: a new own turn starts from the exposed letters alone.
  if (auto* word = keys->CharacterPlaceholder.get()) word->Insert(exposedWord);
  keys->ProminentlyLockKeys(exposedWord);
}

void GamePanel::updateKeyboard(bool newTurn, const CharList& statusHints) {
  colourKeyboard(statusHints);
  PhysicalKeyboard* keys = keyboard.get();
  if (!keys) return;
  if (!playerTurn_) {
    keys->Lock();
    return;
  }
  // A new own turn: one more word may be sent (its typed word was emptied with the exposed letters).
  if (newTurn) keys->Unlock();
}

void GamePanel::onApplicationPause(bool paused) {
  const auto now = engine::Engine::current().clock().utcNow();
  if (paused) {
    pauseCachedTimeAndTurn = {currentTurnCache, now};
    return;
  }
  // Time away is deducted only if the turn is still the one left behind; a newer turn has had its
  // timer set from its own start. An absence of 7.8 seconds takes off 7.
  if (pauseCachedTimeAndTurn && pauseCachedTimeAndTurn->first == currentTurnCache) {
    const double away = std::chrono::duration<double>(now - pauseCachedTimeAndTurn->second).count();
    if (auto* timer = gameTimer.get()) timer->ChangeTimeLeft(-static_cast<float>(std::trunc(away)));
  }
  pauseCachedTimeAndTurn.reset();
}

void GamePanel::OnEndGame(const SocketIO3Response& reply) { acceptEnd(reply.Response, reply.StatusCode, false); }

void GamePanel::OnEndGame(const RestResponse& reply) { acceptEnd(reply.Response(), reply.StatusCode(), true); }

void GamePanel::acceptEnd(const std::optional<std::string>& response, int statusCode, bool rest) {
  if (ended_) return;  // one end per match, whichever transport brings it first
  if (statusCode != 200 || blank(response)) {
    engine::Log::warning("An end of the match with status {} was ignored ({})", statusCode, rest ? "REST" : "socket");
    return;
  }
  HandleEndGame(*response);
  // An unreadable result or one of another match leaves ended_ empty, so the handlers stay and a
  // later, correct end can still be accepted.
  if (ended_) removeTransportHandlers(rest);
}

// Takes off only the handlers of the transport that brought the end; an end from the other one
// still arrives, but acceptEnd turns it away by ended_.
void GamePanel::removeTransportHandlers(bool rest) {
  using SocketSlot = void (GamePanel::*)(const SocketIO3Response&);
  using RestSlot = void (GamePanel::*)(const RestResponse&);
  if (rest) {
    RestHandler::GameCurrentStatus().remove(this, static_cast<RestSlot>(&GamePanel::OnGameStatus));
    RestHandler::GameHasEnded().remove(this, static_cast<RestSlot>(&GamePanel::OnEndGame));
    RestHandler::EndGame().remove(this, static_cast<RestSlot>(&GamePanel::OnEndGame));
  } else {
    SocketIOHandler::GameCurrentStatus().remove(this, static_cast<SocketSlot>(&GamePanel::OnGameStatus));
    SocketIOHandler::EndGame().remove(this, static_cast<SocketSlot>(&GamePanel::OnEndGame));
  }
}

void GamePanel::HandleEndGame(const std::string& text) { endMatch(text, false); }

// Checks the result, then freezes the match: from ended_ on, statuses are ignored, input and timer
// stop, and the results follow after a delay. Both early returns leave the match running
// untouched.
void GamePanel::endMatch(const std::string& text, bool simulated) {
  auto result = json::read<GameResult>(text);
  if (!result) {
    engine::Log::error("An end of the match could not be read: {}", result.error().describe());
    return;
  }
  // A simulated result comes from a file that knows no match.
  if (!simulated && !CurrentGameID.empty() && result->gameId != CurrentGameID) {
    engine::Log::warning("The end of another match ({}) was ignored", result->gameId);
    return;
  }
  ended_ = *result;
  if (auto* outline = wordOutlineHandler.get()) outline->HideOutlines(0);
  ::GameTimer* timer = gameTimer.get();
  if (timer) timer->PauseTimerProgress();
  if (auto* deck = Deck()) {
    deck->DisableAllCards();
    if (simulated) {
      deck->ResetUsed();
    } else {
      engine::tween::delayedCall(DeckResetSeconds, [this] {
        // The deck is looked up again when the delay is over instead of being kept from now. The
        // target ties the call to this panel, so onDisable cancels it.
        if (auto* cards = Deck()) cards->ResetUsed();
      }).setTarget(this);
    }
  }
  if (auto* info = InfoButton.get()) info->setInteractable(false);
  if (auto* del = deleteLetterButton.get()) del->setInteractable(false);
  if (auto* audio = Managers::AudioManager::Instance()) {
    audio->StopSound(GameTimer::kTimeRunsOut);
    audio->StopMusic("Music - InGame", 1);
    audio->StopMusic("Music - OpponentTurn", 1);
  }
  // Lost by health: the player's row of this turn, if still empty, shows the loss mark.
  const auto& losers = ended_->losers;
  if (!losers.empty() && CurrentInGameMainUser && losers.front().userId == CurrentInGameMainUser->userId &&
      losers.front().health <= 0) {
    PhysicalKeyboard* keys = keyboard.get();
    if (auto* word = keys ? keys->CharacterPlaceholder.get() : nullptr) word->Clear();
    // The players alternate, so two turns share one row index: turns 1 and 2 give 0, turns 3 and 4
    // give 1. The range check covers a match that has no such row.
    const int index = (currentTurnCache - 1) / 2;
    if (index >= 0 && index < static_cast<int>(UserVirtualKeyboards.size())) {
      SubmittedWord mark{{"!", "!", "!", "!"}, {}, {}};
      if (auto* row = UserVirtualKeyboards[static_cast<std::size_t>(index)].get()) row->TypeWord(mark, false, false);
    }
  }
  playSound("Sfx - Finding Word");
  if (timer) timer->OpponentTurn();
  playerTurn_ = false;
  if (auto* keys = keyboard.get()) keys->Lock();
  // The delayed call carries its own copy and so does not depend on ended_, which onEnable clears
  // for the next match.
  GameResult shown = *ended_;
  engine::tween::delayedCall(ResultsDelaySeconds, [this, shown] { InitGameResultModalPanel(shown); }).setTarget(this);

  switch (CurrentGameType) {
    case GameMode::First_GamePlay_TUTORIAL:
      if (auto* tutorial = FirstGamePlayTutorialManager::Instance()) tutorial->FinishTutorial(true);
      AnalyticsManager::SendSingleAnalyticEvent("FTUE_FirstGameTurns", "TotalTurns",
                                                StatusRecord.empty() ? 0 : std::prev(StatusRecord.end())->first);
      SendFTUEAnalytic(2, "First Game Won", 0);
      break;
    case GameMode::Second_GamePlay_TUTORIAL:
      SendFTUEAnalytic(5, "Second Game Won", 0);
      break;
    case GameMode::Third_GamePlay_Tutorial:
      AnalyticsManager::SendAppmetricaDesignEvent("Finished Tutorial");
      break;
    default:
      break;
  }
}

// Runs after the results delay: leftovers in the word row and the submit button go first, then
// OnMatchEnded hears the result, and the results panel is opened last.
void GamePanel::InitGameResultModalPanel(const GameResult& gameResult) {
  DestroyExtraObjectsInWordPlaceHolder();
  PhysicalKeyboard* keys = keyboard.get();
  if (auto* submit = keys ? keys->submitWordButton.get() : nullptr) submit->gameObject().setActive(false);
  OnMatchEnded(gameResult);
  EndGameModalPanel::Init(gameResult);
}

PowerUpEffectsPresenter* GamePanel::PowerUps() const {
  return gameObject().getComponent<PowerUpEffectsPresenter>();
}

PowerUpDeckController* GamePanel::Deck() const {
  // The presenter on this object decides which deck is used, even if it has none to give; the
  // shared deck is asked only when there is no presenter.
  if (auto* effects = PowerUps()) return effects->Deck();
  return PowerUpDeckController::Instance();
}

}  // namespace Panels
