/*
 * Runs the search for an opponent from the moment its screen is shown. onEnable resets the look,
 * subscribes and then announces the player over the socket, while a routine also asks by REST;
 * replies from both channels end in HandleGameCreated, where the first usable one wins. That fills
 * the opponent's card, stores the opponent for the match screen, plays the found animation and
 * pushes the next screen after a delay. IsGameCreatedResponseCollected and cancelPending_ settle
 * what happens when a match and a cancel cross, and onDisable undoes what onEnable and the
 * animation set up.
 */
#include "match/panels/MatchMakePanel.h"
#include "core/audio/PlaySound.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationController.h"
#include "core/managers/GameManager.h"
#include "core/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "json/Json.h"
#include "menu/FooterButtonsController.h"
#include "menu/MenuDataHolder.h"
#include "network/Common/GameLinks.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Rest/API/RestRequester.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketEmitter.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "network/dto/MatchMakeResult.h"
#include "services/GameAnalyticsManager.h"
#include "tutorials/TutorialMasterManager.h"

namespace Panels {

using Managers::GameManager;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestRequester;
using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Socket::IO::EventName;
using Modules::Network::Socket::IO::SocketEmitter;
using Modules::Network::Socket::IO::SocketIOHandler;
namespace tw = engine::tween;

namespace {

using Managers::playSound;

// Sends an analytics event, or drops it silently when there is no analytics manager.
void designEvent(const std::string& a, const std::string& b, const std::string& c = "") {
  if (auto* analytics = GameAnalyticsManager::Instance()) analytics->TrackDesignEvent(a, b, c);
}

// Counts as not passed when there is no tutorial manager, so the tutorial backs are used in that
// case.
bool secondTutorialPassed() {
  auto* tutorials = TutorialMasterManager::Instance();
  return tutorials && tutorials->IsSecondGamePlayTutorialPassed();
}

// The score of the tournament entry of the active mode; 0 without one.
int activeModeScore(const UserTournament* tournament) {
  if (!tournament || !tournament->ActiveTournament) return 0;
  for (const auto& entry : *tournament->ActiveTournament) {
    // The first entry of the mode decides; a later one for the same mode is not looked at.
    if (entry.GameMode == GameManager::ActiveGameMode) return entry.Score;
  }
  return 0;
}

// Passes null through, as setAlpha does, so the two can be chained on references that may be
// empty.
engine::ui::CanvasGroup* groupOf(engine::Component* component) {
  return component ? component->gameObject().getComponent<engine::ui::CanvasGroup>() : nullptr;
}

void setAlpha(engine::ui::CanvasGroup* group, float alpha) {
  if (group) group->setAlpha(alpha);
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (auto* o = object.get()) o->setActive(active);
}

}  // namespace

void MatchMakePanel::start() {
  auto* localization = Modules::Notification::LocalizationController::Instance();
  // Looks for "fa" anywhere in the language, so both "fa" and "fa-IR" count as Persian. Without a
  // localization controller the English picture is used.
  const bool persian = localization && localization->GetCurrentLanguage().find("fa") != std::string::npos;
  if (auto* button = cancelBtn.get()) {
    // Works on a copy of the state so that the button's other pictures are kept.
    engine::ui::SpriteState state = button->spriteState();
    state.pressed = persian ? cancelPressed_Persian : cancelPressed_English;
    button->setSpriteState(state);
  }
}

// Starts a fresh search each time the screen is shown. The flags are cleared first because the
// reply handlers test them, and the request goes out last, when the subscriptions are in place to
// hear its answer.
void MatchMakePanel::onEnable() {
  IsGameCreatedResponseCollected = false;
  cancelPending_ = false;
  if (GameManager::ActiveGameMode == GameMode::First_GamePlay_TUTORIAL) designEvent("FTUE", "1", "Matchmake Start");
  designEvent("MatchMake", "Start");
  SetGameModeBackground();
  setCancelPressable(true);

  // The searching look.
  if (auto* left = leftFakeBack.get()) left->setFillAmount(0);
  if (auto* right = rightFakeBack.get()) right->setFillAmount(0);
  if (auto* section = foundedOpponentSection.get(); section && opponentOutPosition) {
    engine::Vec3 p = section->transform().position();
    // Only x changes, since the section later slides in sideways with tw::moveX.
    p.x = opponentOutPosition->position().x;
    section->transform().setPosition(p);
  }
  setActive(foundedOpponentSection, false);
  setActive(foundedOpponentMagnifier, true);
  setActive(header, true);
  setActive(vsSign, false);
  if (matchMakeResult && resultPosition) matchMakeResult->setPosition(resultPosition->position());

  // The listener is made from the object and the method; onDisable builds the same pair again to
  // remove it.
  GameManager::SubscribeToGamePause(GameManager::PauseListener(this, &MatchMakePanel::OnGamePaused));
  if (auto* audio = Managers::AudioManager::Instance()) {
    audio->PlayMusic("Music - Matchmaking", 1);
    audio->StopMusic("Music - Main", 1);
  }
  if (auto* footer = FooterButtonsController::Instance()) footer->DisableFooter();
  subscribe();

  const std::optional<UserTournament> tournament = ServerAndData::UserData::GetUserTournament();
  if (const auto& user = ServerAndData::UserData::GetUserData()) {
    // The tournament is a local copy that lives to the end of this method, so the pointer to it
    // holds during the call.
    FillUserInfo(*user, activeModeScore(tournament ? &*tournament : nullptr));
  }
  if (auto* button = cancelMatchMakeButton.get()) {
    // Cleared before adding, so that showing the screen again does not leave two handlers and send
    // two cancels for one press.
    button->onClick.clear();
    button->onClick.add(this, &MatchMakePanel::CancelMatchMake);
  }
  SendMatchMakeReadyRequest();
}

void MatchMakePanel::onDisable() {
  GameManager::UnSubscribeFromGamePause(GameManager::PauseListener(this, &MatchMakePanel::OnGamePaused));
  unsubscribe();
  // The found animation fades these four groups to 0. ResetJuice restores the two ranks and not
  // the cancel button or the hints, so without these lines a later search would start with both
  // invisible.
  setAlpha(opponentRank.get(), 1);
  setAlpha(playerRank.get(), 1);
  setAlpha(groupOf(cancelMatchMakeButton.get()), 1);
  setAlpha(groupOf(hints.get()), 1);
  if (auto* button = cancelMatchMakeButton.get()) button->onClick.clear();
  ResetJuice();
  // Stops the REST polling, which has no end of its own.
  if (poll_) stopRoutine(poll_);
  poll_ = {};
  // If the screen is left during the delay, the match screen must not be pushed from behind.
  if (pushLater_) stopRoutine(pushLater_);
  pushLater_ = {};
  // The match-making request is not repeated once its screen is left.
  GameManager::CancelMatchMakeRequest();
}

void MatchMakePanel::onApplicationQuit() {
  // Quitting sends a cancel only if this screen is the one being shown.
  if (!isActiveAndEnabled()) return;
  CancelMatchMake();
  playSound("Sfx - Click");
}

// The flag makes a repeated call harmless; without it one reply would be handled twice.
void MatchMakePanel::subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  using SocketSlot = void (MatchMakePanel::*)(const SocketIO3Response&);
  using RestSlot = void (MatchMakePanel::*)(const RestResponse&);
  // OnGameCreated has a socket and a REST overload, and the cast picks the one that fits the
  // event.
  SocketIOHandler::GameCreated().add(this, static_cast<SocketSlot>(&MatchMakePanel::OnGameCreated));
  RestHandler::MatchMakeReady().add(this, &MatchMakePanel::OnMatchMakeReady);
  RestHandler::GameCreated().add(this, static_cast<RestSlot>(&MatchMakePanel::OnGameCreated));
}

void MatchMakePanel::unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  using SocketSlot = void (MatchMakePanel::*)(const SocketIO3Response&);
  using RestSlot = void (MatchMakePanel::*)(const RestResponse&);
  // Has to name the same overloads as subscribe, or the handlers would stay registered.
  SocketIOHandler::GameCreated().remove(this, static_cast<SocketSlot>(&MatchMakePanel::OnGameCreated));
  RestHandler::MatchMakeReady().remove(this, &MatchMakePanel::OnMatchMakeReady);
  RestHandler::GameCreated().remove(this, static_cast<RestSlot>(&MatchMakePanel::OnGameCreated));
}

void MatchMakePanel::setCancelPressable(bool pressable) {
  // Only a player past the third tutorial may cancel by hand.
  if (auto* button = cancelMatchMakeButton.get()) {
    // Passing true is a request, not a guarantee: before the third tutorial is passed the button
    // stays locked either way.
    button->setInteractable(pressable && TutorialMasterManager::ThirdTutorialPassed());
  }
}

// Announces the player once over the socket and then starts the polling. A poll still running is
// stopped first, so there is one at a time.
void MatchMakePanel::SendMatchMakeReadyRequest() {
  SocketEmitter(EventName::MatchMakeReady).Emit();
  if (poll_) stopRoutine(poll_);
  poll_ = startRoutine(PollMatchMakeReady());
}

engine::Routine MatchMakePanel::PollMatchMakeReady() {
  while (true) {
    // The wait comes first, so the first REST request follows the socket message by PollSeconds.
    co_await engine::waitSeconds(PollSeconds);
    RestRequester::Create(EndPointName::match_make_ready, RestRequester::Method::Get)->Send();
  }
}

void MatchMakePanel::OnMatchMakeReady(const RestResponse& reply) {
  // Any other status means there is no match to read yet, and the next poll asks again.
  if (reply.StatusCode() != MatchReadyStatus) return;
  HandleGameCreated(reply.Response().value_or(""));
}

// Both overloads unwrap the body and go the same way. A missing body becomes an empty text, which
// is not valid JSON, so it is logged and the search goes on.
void MatchMakePanel::OnGameCreated(const SocketIO3Response& reply) { HandleGameCreated(reply.Response.value_or("")); }

void MatchMakePanel::OnGameCreated(const RestResponse& reply) { HandleGameCreated(reply.Response().value_or("")); }

// Takes the first usable reply and ignores those after it, which do arrive, since the polling runs
// on until the screen is left. The flag is set at the end, past both early returns, so a bad reply
// leaves the search open.
void MatchMakePanel::HandleGameCreated(const std::string& response) {
  if (IsGameCreatedResponseCollected) return;
  // A reply that names no opponent changes nothing: the search goes on.
  auto result = json::read<MatchMakeResult>(response);
  if (!result) {
    engine::Log::warning("A match-found reply could not be read ({}); still searching", result.error().describe());
    return;
  }
  const std::string me = Modules::Network::Common::GameLinks::Get().playerId();
  // The second of the pair is the user who is not `me`; null means the reply holds no opponent.
  const UserForReward* entry = Utils::ExtractUsers(result->users, me).second;
  if (!entry) {
    engine::Log::warning("A match-found reply without an opponent was ignored; still searching");
    return;
  }
  // May be null. The card is still drawn then, with 0 for the score and the knockout figures.
  const UserTournament* tournament = Utils::ExtractUsers(result->userTournaments, me).second;

  if (GameManager::ActiveGameMode == GameMode::First_GamePlay_TUTORIAL) designEvent("FTUE", "2", "Matchmake Done");
  designEvent("MatchMake", "Find");
  if (auto* audio = Managers::AudioManager::Instance()) audio->StopMusic("Music - Matchmaking", 1);
  // From here on the match goes ahead, so a cancel by hand is no longer offered.
  if (auto* button = cancelMatchMakeButton.get()) button->setInteractable(false);

  // The reply carries a reduced user record, so the id, the name and the cosmetics are filled in
  // and the other fields keep their defaults.
  User opponent;
  opponent.userId = entry->userId;
  opponent.username = entry->username;
  opponent.cosmetic = InfoBuilder::ConvertRewardListToCosmeticItemList(entry->cosmetic);
  drawOpponentCard(opponent, *entry, tournament);
  // A record an earlier search left unconsumed is replaced: the match
  // screen shows this match's opponent.
  MenuDataHolder::AddObject(OpponentInfoKey, opponent);

  setActive(foundedOpponentSection, true);
  setActive(vsSign, true);
  setActive(foundedOpponentMagnifier, false);
  setActive(header, false);
  // Comes after the section and the sign are switched on, as both are moved by the animation.
  StartMatchMadeJucify();
  // The handle is kept so that onDisable can stop the push.
  pushLater_ = startRoutine(PushGamePanelLater());
  IsGameCreatedResponseCollected = true;
}

// Leaves the found animation time to play before the match screen comes up.
engine::Routine MatchMakePanel::PushGamePanelLater() {
  co_await engine::waitSeconds(GamePanelDelaySeconds);
  // Pushing hides this screen, which resets the found look.
  if (auto* pusher = gamePanelPusher.get()) {
    pusher->push();
  } else {
    engine::Log::error("The match-making screen has no pusher for {}", GamePanelTemplate);
  }
  // Does nothing if hiding the screen has already reset the look, since juiceStarted is false by
  // then. Without a pusher the screen stays, and this puts its look back.
  ResetJuice();
}

// Draws the player's own card in one of three forms. The list of modes without a rank is asked
// first, so a mode found there takes that form even if it is the knockout cup.
void MatchMakePanel::FillUserInfo(const User& user, int score) {
  InfoBuilder* card = userInfoBuilder.get();
  if (!card) return;
  const GameMode mode = GameManager::ActiveGameMode;
  // Called in two of the three branches; the knockout cup leaves the player's rank handler as it
  // is.
  auto updateRank = [card] {
    if (auto* rank = card->rankHandler.get()) rank->UpdateGameModeWithActiveGameMode();
  };
  if (std::find(gameModesWithNoRank.begin(), gameModesWithNoRank.end(), mode) != gameModesWithNoRank.end()) {
    updateRank();
    card->BuildNoRank(user, score, false);
  } else if (mode == GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    const std::optional<UserTournament> tournament = ServerAndData::UserData::GetUserTournament();
    // Both pointers look into the local `tournament`, so they are good only inside this branch.
    // Missing stats are shown as 0.
    const auto* knockout = tournament && tournament->KnockoutTournament ? &*tournament->KnockoutTournament : nullptr;
    const auto* stats = knockout && knockout->CurrentKnockoutMatchStats ? &*knockout->CurrentKnockoutMatchStats : nullptr;
    card->Build(user, score, stats ? stats->WinStreak : 0, stats ? stats->TotalPlayedTurns : 0, false,
                knockout && knockout->HasActiveTicket, true);
  } else {
    updateRank();
    card->Build(user, score, false, true);
  }
}

// Chooses among the same three forms as FillUserInfo, but updates the rank handler in all of them.
void MatchMakePanel::drawOpponentCard(const User& opponent, const UserForReward& /*entry*/,
                                      const UserTournament* tournament) {
  InfoBuilder* card = opponentInfoBuilder.get();
  if (!card) return;
  if (auto* rank = card->rankHandler.get()) rank->UpdateGameModeWithActiveGameMode();
  const GameMode mode = GameManager::ActiveGameMode;
  const int score = activeModeScore(tournament);
  if (std::find(gameModesWithNoRank.begin(), gameModesWithNoRank.end(), mode) != gameModesWithNoRank.end()) {
    card->BuildNoRank(opponent, score, true);
  } else if (mode == GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    const auto* knockout = tournament && tournament->KnockoutTournament ? &*tournament->KnockoutTournament : nullptr;
    const auto* stats = knockout && knockout->CurrentKnockoutMatchStats ? &*knockout->CurrentKnockoutMatchStats : nullptr;
    // Differs from the player's card: the opponent's knockout rank takes the place of the score,
    // and the ticket argument is a fixed true instead of a value from the data.
    card->Build(opponent, knockout ? knockout->Rank : 0, stats ? stats->WinStreak : 0,
                stats ? stats->TotalPlayedTurns : 0, true, true, true);
  } else {
    card->Build(opponent, score, true, true);
  }
}

void MatchMakePanel::SetGameModeBackground() {
  engine::ui::Image* image = background.get();
  if (!image) return;
  const GameMode mode = GameManager::ActiveGameMode;
  auto it = gameModeBackground.find(mode);
  // A mode gets its own background only if it also has a left half for the found animation; any
  // other mode takes the default.
  if (gameModeFakeBacksLeft.contains(mode) && it != gameModeBackground.end()) {
    image->setSprite(it->second);
  } else {
    image->setSprite(gameModeDefaultBackground);
  }
}

// Chooses the pictures of the two halves that fill in when a match is found.
void MatchMakePanel::SetGameModeFakeBackgrounds() {
  const GameMode mode = GameManager::ActiveGameMode;
  std::optional<Sprite> left, right;
  if (secondTutorialPassed()) {
    auto l = gameModeFakeBacksLeft.find(mode);
    auto r = gameModeFakeBacksRight.find(mode);
    // Both halves must exist for the mode. If one is missing both defaults are used, so that a
    // mode's half is not paired with a default one.
    if (l != gameModeFakeBacksLeft.end() && r != gameModeFakeBacksRight.end()) {
      left = l->second;
      right = r->second;
    } else {
      left = gameModeFakeDefaultBackLeft;
      right = gameModeFakeDefaultBackRight;
    }
  } else {
    left = gameModeTutorialFakeDefaultBackRight;
    right = gameModeFakeDefaultBackRight;
  }
  if (auto* image = leftFakeBack.get()) image->setSprite(left);
  if (auto* image = rightFakeBack.get()) image->setSprite(right);
}

void MatchMakePanel::StartMatchMadeJucify() {
  SetGameModeFakeBackgrounds();
  // Tells ResetJuice that there is something to undo.
  juiceStarted = true;
  engine::GameObject* sign = vsSign.get();
  engine::ui::Image* signImage = sign ? sign->getComponent<engine::ui::Image>() : nullptr;
  engine::Transform* section = foundedOpponentSection ? &foundedOpponentSection->transform() : nullptr;

  tw::Sequence s = tw::sequence();
  if (sign) {
    s.join(tw::scale(sign->transform(), 1.0f, 1.0).setEase(tw::Ease::OutBounce).onStart([] {
      playSound("Sfx - Match Found Swoosh");
    }));
  }
  if (signImage) s.join(engine::ui::fade(*signImage, 1, 0.7));
  if (section && opponentFoundPosition) {
    engine::Ref<MatchMakePanel> self(*this);
    s.join(tw::moveX(*section, opponentFoundPosition->position().x, 1.5)
               .setEase(tw::Ease::OutBounce)
               .onStart([self] {
                 // The sound has the screen as its target, so ResetJuice also drops it if the
                 // screen is left within the 0.3 seconds.
                 if (self) tw::delayedCall(0.3, [] { playSound("Sfx - Match Found"); }).setTarget(&self->gameObject());
               })
               .onComplete([self] {
                 if (!self) return;
                 // Once the opponent has arrived, the ranks, the cancel button and the hints fade
                 // away. Those without a canvas group are skipped.
                 for (auto* group : {self->opponentRank.get(), self->playerRank.get(),
                                     groupOf(self->cancelMatchMakeButton.get()), groupOf(self->hints.get())}) {
                   if (group) engine::ui::fade(*group, 0, 1.0);
                 }
               }));
  }
  if (auto* left = leftFakeBack.get()) s.append(engine::ui::fillAmount(*left, 1, 1.0).setDelay(0.5));
  if (auto* right = rightFakeBack.get()) s.join(engine::ui::fillAmount(*right, 1, 1.0));
  if (matchMakeResult && playersEndPosition) {
    s.join(tw::moveY(*matchMakeResult, playersEndPosition->position().y, 1.0).setEase(tw::Ease::InOutSine));
  }
  if (signImage) s.join(engine::ui::fade(*signImage, 0, 0.5));
  // Ties the whole sequence to this screen, which is how killAll in ResetJuice finds it.
  s.setTarget(&gameObject());

  if (auto* vfx = vsVFX.get()) vfx->PlayAnimationWithDelay(0.3f);
}

// Brings back the searching look. It can be called more than once, since it returns at once when
// no animation has been started since the last reset.
void MatchMakePanel::ResetJuice() {
  if (!juiceStarted) return;
  // The tweens have to stop before the values are put back, or a running one would overwrite them.
  tw::killAll(gameObject());
  if (auto* sign = vsSign.get()) sign->transform().setLocalScale(engine::Vec3::one() * VsSignRestScale);
  if (auto* section = foundedOpponentSection.get(); section && opponentOutPosition) {
    engine::Vec3 p = section->transform().position();
    p.x = opponentOutPosition->position().x;
    section->transform().setPosition(p);
  }
  setAlpha(opponentRank.get(), 1);
  setAlpha(playerRank.get(), 1);
  if (matchMakeResult && resultPosition) matchMakeResult->setPosition(resultPosition->position());
  juiceStarted = false;
}

// Reached from the button, from a pause and from quitting. It sends the request and marks it as
// pending; the screen changes when the reply is in.
void MatchMakePanel::CancelMatchMake() {
  // The cancel goes out also while the screen hides or the program quits;
  // its reply is heard only while the screen is shown.
  cancelCall_ = ServerCall::Create(EventName::CancelMatchMake, EndPointName::cancel_match_make,
                                   RestRequester::Method::Post);
  cancelCall_->OnDecided([self = engine::Ref<MatchMakePanel>(this)](const CallReply& reply) {
    MatchMakePanel* panel = self.get();
    if (panel && panel->isActiveAndEnabled()) panel->OnCancelMatchMakeComplete(reply);
  });
  cancelCall_->Send();
  // Locked while the reply is awaited; a failed cancel unlocks it again if no match has been
  // found.
  if (auto* button = cancelMatchMakeButton.get()) button->setInteractable(false);
  cancelPending_ = true;
}

// Status 200 is the one reply taken as a cancel; anything else counts as refused or failed.
void MatchMakePanel::OnCancelMatchMakeComplete(const CallReply& reply) {
  cancelCall_.reset();
  if (reply.statusCode() == 200) {
    HandleCancelMatchMakeComplete();
  } else {
    cancelFailed(reply.statusCode());
  }
}

// A match found in the meantime explains a refusal, so the button stays locked and the match
// screen follows. Otherwise the search is still running and the player may try again.
void MatchMakePanel::cancelFailed(int statusCode) {
  if (!cancelPending_) return;
  cancelPending_ = false;
  if (IsGameCreatedResponseCollected) {
    engine::Log::info("The cancel was refused (status {}): the match found goes on", statusCode);
    return;
  }
  engine::Log::warning("Cancelling the match-making failed (status {}); the search goes on", statusCode);
  setCancelPressable(true);
}

void MatchMakePanel::HandleCancelMatchMakeComplete() {
  // Without a pending cancel there is nothing to confirm, so a reply that comes after the flag was
  // cleared has no effect.
  if (!cancelPending_) return;
  cancelPending_ = false;
  // A match found while the cancel was on its way is played: the match
  // screen follows as for any match found.
  if (IsGameCreatedResponseCollected) {
    engine::Log::info("A match was found before the cancel was answered; the match goes on");
    return;
  }
  designEvent("MatchMake", "Cancel");
  if (auto* pusher = mainMenuPanelPusher.get()) {
    pusher->push();
  } else {
    engine::Log::error("The match-making screen has no pusher for {}", MainMenuTemplate);
  }
  // Matters if there was no pusher: the screen is then still shown and its button has to work.
  setCancelPressable(true);
}

// Pausing the game gives up the search, and resuming does not start it again. A match already
// found is kept.
void MatchMakePanel::OnGamePaused(bool paused) {
  if (!paused) {
    engine::Log::info("MatchMake Game Un-Paused!");
    return;
  }
  engine::Log::info("MatchMake Game Paused!");
  if (IsGameCreatedResponseCollected) {
    engine::Log::info("A match was found: the pause does not cancel it");
    return;
  }
  CancelMatchMake();
}

// A copy of the screen starts with references to the objects of the one it was copied from;
// resolve exchanges them for their counterparts in the copy. A new reference to an object inside
// the screen needs a line here too.
void MatchMakePanel::onCloned(const engine::CloneMap& map) {
  userInfoBuilder = map.resolve(userInfoBuilder);
  opponentInfoBuilder = map.resolve(opponentInfoBuilder);
  cancelMatchMakeButton = map.resolve(cancelMatchMakeButton);
  mainMenuPanelPusher = map.resolve(mainMenuPanelPusher);
  gamePanelPusher = map.resolve(gamePanelPusher);
  background = map.resolve(background);
  foundedOpponentSection = map.resolve(foundedOpponentSection);
  foundedOpponentMagnifier = map.resolve(foundedOpponentMagnifier);
  vsSign = map.resolve(vsSign);
  header = map.resolve(header);
  opponentFoundPosition = map.resolve(opponentFoundPosition);
  opponentOutPosition = map.resolve(opponentOutPosition);
  playersEndPosition = map.resolve(playersEndPosition);
  matchMakeResult = map.resolve(matchMakeResult);
  hints = map.resolve(hints);
  resultPosition = map.resolve(resultPosition);
  leftFakeBack = map.resolve(leftFakeBack);
  rightFakeBack = map.resolve(rightFakeBack);
  playerRank = map.resolve(playerRank);
  opponentRank = map.resolve(opponentRank);
  vsVFX = map.resolve(vsVFX);
  cancelBtn = map.resolve(cancelBtn);
  // The copy has registered no handlers of its own. With a copied true, subscribe would return at
  // once and the new screen would hear no replies.
  subscribed_ = false;
  // These three also describe a search under way, which the copy does not have.
  cancelPending_ = false;
  juiceStarted = false;
  IsGameCreatedResponseCollected = false;
}

}  // namespace Panels
