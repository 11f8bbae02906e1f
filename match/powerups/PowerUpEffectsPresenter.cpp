/*
 * Turns confirmed power-up uses into what the match screen shows. Shown connects the static
 * match-state hooks and the applier's events, and Hidden undoes both. Each use goes through
 * OnPowerUpUsed to one method per ability, which changes the screen and then calls playUseLook for
 * the sound and the flying icon. Full states arrive by OnLiveUserPowerUpModified, which reapplies
 * the lasting effects and keeps the state for AfterNewestWord. NewStatus and Turn clear away what
 * the last turn left running.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "json/Enum.h"
#include "match/panels/GamePanel.h"
#include "match/powerups/PowerUpEffectsPresenter.h"
#include "powerups/PowerUpApplier.h"
#include "powerups/PowerUpDeckController.h"
#include "powerups/PowerUpMatchState.h"
#include "network/Common/GameLinks.h"

namespace Panels {

namespace {

constexpr const char* kHealSound = "Sfx - Power-Heal";
constexpr const char* kLimiterSound = "Sfx - Power-Remove Word";
constexpr const char* kFreezeSound = "Sfx - Power-Freeze Time";
constexpr const char* kHideWordSound = "Sfx - Power-Hide Word";
constexpr const char* kInGameMusic = "Music - InGame";
// The freeze look lasts this long after a use, less its fade-out lead.
constexpr float kFreezeLookSeconds = 19;
// Taken off the length of the look: 19 - 2.5 leaves a wait of 16.5 s before the timer's freeze is
// ended and the music returns.
constexpr float kFreezeLookLead = 2.5f;
constexpr float kFreezeLookDelay = 1.5f;

Managers::AudioManager* audio() { return Managers::AudioManager::Instance(); }

}  // namespace

// Points the references at the clone's own objects, so that a copied screen does not drive the
// effects of the one it was copied from.
void PowerUpEffectsPresenter::onCloned(const engine::CloneMap& map) {
  screen = map.resolve(screen);
  deck = map.resolve(deck);
  outerGlowColor = map.resolve(outerGlowColor);
  powerUpAnimator = map.resolve(powerUpAnimator);
}

// The layout's deck is reached before it has woken up (the screen wakes
// first), so it is held here rather than looked up as the singleton, which
// would make an empty one.
PowerUpDeckController* PowerUpEffectsPresenter::Deck() const {
  if (auto* own = deck.get()) return own;
  return PowerUpDeckController::Instance();
}

void PowerUpEffectsPresenter::Shown() {
  // Calling this twice without Hidden in between must not add the handlers twice, or each use
  // would be shown twice.
  if (subscribed_) return;
  subscribed_ = true;
  PowerUpMatchState::TurnNumber = &GamePanel::GetTurnNumberCache;
  // The screen's own player, as its turn rule reads it.
  PowerUpMatchState::IsPlayersTurn = [] {
    // An empty turn id is nobody's turn, even while the player's own id is empty too.
    return !GamePanel::CurrentTurnInGameUserID.empty() &&
           GamePanel::CurrentTurnInGameUserID == Modules::Network::Common::GameLinks::Get().playerId();
  };
  PowerUpMatchState::PlayerHealth = []() -> std::optional<int> {
    return GamePanel::CurrentInGameMainUser ? std::optional(GamePanel::CurrentInGameMainUser->health) : std::nullopt;
  };
  PowerUpMatchState::GameType = [] { return GamePanel::CurrentGameType; };
  PowerUpMatchState::TutorialAnalytic = &GamePanel::SendFTUEAnalytic;
  // Forgets the last match's state, so that AfterNewestWord cannot cloud a row because of an old
  // use.
  liveUserPowerUp.reset();
  // A new match: the deck starts without uses, rounds or cooldowns.
  if (auto* deck = Deck()) deck->ResetUsed();
  // Set before subscribing: the first state to arrive clears this flag and goes to the deck, and
  // later ones do not.
  deckSnapshotPending_ = true;
  PowerUpApplier::LiveUserPowerUpModified().add(this, &PowerUpEffectsPresenter::ApplyDeckSnapshot);
  PowerUpApplier::PowerUpUsed().add(this, &PowerUpEffectsPresenter::OnPowerUpUsed);
  PowerUpApplier::LiveUserPowerUpModified().add(this, &PowerUpEffectsPresenter::OnLiveUserPowerUpModified);
}

// The hooks are static and shared, so they are emptied here and do not answer for a screen that is
// no longer shown.
void PowerUpEffectsPresenter::Hidden() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (auto* deck = Deck()) deck->DisableAllCards();
  PowerUpMatchState::TurnNumber = nullptr;
  PowerUpMatchState::IsPlayersTurn = nullptr;
  PowerUpMatchState::PlayerHealth = nullptr;
  PowerUpMatchState::GameType = nullptr;
  PowerUpMatchState::TutorialAnalytic = nullptr;
  // If a state has already come, ApplyDeckSnapshot has removed itself and there is nothing left to
  // take off.
  if (deckSnapshotPending_) PowerUpApplier::LiveUserPowerUpModified().remove(this, &PowerUpEffectsPresenter::ApplyDeckSnapshot);
  deckSnapshotPending_ = false;
  PowerUpApplier::PowerUpUsed().remove(this, &PowerUpEffectsPresenter::OnPowerUpUsed);
  PowerUpApplier::LiveUserPowerUpModified().remove(this, &PowerUpEffectsPresenter::OnLiveUserPowerUpModified);
  // Without this the freeze routine could still touch the timer and start the match music after
  // the screen is hidden.
  if (freezeEffectCo) stopRoutine(freezeEffectCo);
  freezeEffectCo = {};
}

void PowerUpEffectsPresenter::ApplyDeckSnapshot(const LiveUserPowerUp&) {
  if (!deckSnapshotPending_) return;
  deckSnapshotPending_ = false;
  PowerUpApplier::LiveUserPowerUpModified().remove(this, &PowerUpEffectsPresenter::ApplyDeckSnapshot);
  if (auto* deck = Deck()) deck->ApplyLatestServerState();
}

void PowerUpEffectsPresenter::NewStatus() {
  if (!screen) return;
  // The pending routine is stopped along with the look it would have ended; left alone, it could
  // cut short a freeze that starts later.
  if (freezeEffectCo) stopRoutine(freezeEffectCo);
  freezeEffectCo = {};
  if (auto* timer = screen->gameTimer.get()) timer->KillFreezeEffect();
  if (auto* animator = powerUpAnimator.get()) {
    // The fast path skips the wait, so the frost stops pulsing and the timer's warning is allowed
    // again at once.
    animator->startRoutine(animator->DisableFreezeEffectsAfterSeconds(0.1f, true));
  }
  if (auto* glow = outerGlowColor.get()) glow->gameObject().setActive(false);
  if (auto* sounds = audio()) {
    // The hide-word sound is not in this list; it is stopped in Turn.
    for (const char* sound : {kHealSound, kLimiterSound, kFreezeSound}) sounds->StopSound(sound);
  }
}

// On the player's turn the round advances before the cards are enabled; on the opponent's the
// cooldowns are reset and the deck is locked.
void PowerUpEffectsPresenter::Turn(bool playerTurn) {
  if (auto* deck = Deck()) {
    if (playerTurn) {
      deck->NextRound();
      deck->EnableAllCards();
    } else {
      deck->ResetCooldownsAndDisableUntilNextRound();
      deck->DisableAllCards();
    }
  }
  if (auto* sounds = audio()) {
    for (const char* sound : {kHealSound, kLimiterSound, kFreezeSound, kHideWordSound}) sounds->StopSound(sound);
  }
}

void PowerUpEffectsPresenter::OnPowerUpUsed(const UsedPowerUpPtr& usedPowerUp, bool isUsedByOpponent) {
  if (!screen) return;
  if (!usedPowerUp) return;
  const IUsedPowerUp& use = *usedPowerUp;
  switch (use.Ability()) {
    case PowerUpAbility::HEAL: PlayHealAnimation(use, isUsedByOpponent); break;
    case PowerUpAbility::KEY_LIMITER: PlayLimiterAnimation(use, isUsedByOpponent); break;
    case PowerUpAbility::SUBMIT_TIME_INCREASE: PlayFreezeAnimations(use, isUsedByOpponent); break;
    case PowerUpAbility::HIDE_WORD: PlayHideWordAnimation(use, isUsedByOpponent); break;
    // Any other ability has no look here, and returning also skips the analytic.
    default: return;
  }
  // Only the player's own uses are reported.
  if (isUsedByOpponent) return;
  // A failure in building or sending the analytic is logged and goes no further, as the effect is
  // already on screen.
  try {
    GamePanel::SendAnalytic(nullptr, "Power-" + GamePanel::GetPowerUpEventName(PowerUpValue(use.Ability(), use.Rarity())));
  } catch (const std::exception& error) {
    engine::Log::error("The power-up analytic failed: {}", error.what());
  }
}

void PowerUpEffectsPresenter::playUseLook(const IUsedPowerUp& use, bool isUsedByOpponent, std::string_view sound) {
  if (auto* sounds = audio()) sounds->PlaySound(sound);
  // Hides a glow still blinking from an earlier use before the new icon flies.
  if (auto* glow = outerGlowColor.get()) glow->gameObject().setActive(false);
  if (auto* animator = powerUpAnimator.get()) animator->AnimatePowerUpIcon(use.Ability(), use.Rarity(), isUsedByOpponent);
}

void PowerUpEffectsPresenter::HealEffect(InfoBuilder* infoBuilder, int amount) {
  if (infoBuilder) infoBuilder->IncreaseHealth(amount, GamePanel::CurrentGameType);
}

void PowerUpEffectsPresenter::PlayHealAnimation(const IUsedPowerUp& use, bool isUsedByOpponent) {
  // The hearts go on the card of whoever used the power-up. An effect that is not a whole number
  // changes no hearts, but the sound and icon still play.
  if (auto hearts = use.EffectAsWholeNumber()) {
    HealEffect(isUsedByOpponent ? screen->opponentInfoBuilder.get() : screen->userInfoBuilder.get(), *hearts);
  } else {
    engine::Log::warning("A heal without a whole number of hearts changes no hearts: {}", json::dump(use.Effect()));
  }
  playUseLook(use, isUsedByOpponent, kHealSound);
}

void PowerUpEffectsPresenter::PlayLimiterAnimation(const IUsedPowerUp& use, bool isUsedByOpponent) {
  // The player's limiter rules letters out of the player's own keyboard; the
  // opponent's use leaves the player's keys alone.
  if (!isUsedByOpponent) {
    if (auto letters = use.EffectAsCharacters(); letters && screen->keyboard) screen->keyboard->MakeKeysNonIntractable(*letters);
  }
  playUseLook(use, isUsedByOpponent, kLimiterSound);
}

// The submit time is extended and the frozen look shown whichever side used it.
void PowerUpEffectsPresenter::PlayFreezeAnimations(const IUsedPowerUp& use, bool isUsedByOpponent) {
  if (auto seconds = use.EffectAsWholeNumber()) {
    if (auto* timer = screen->gameTimer.get()) timer->IncreaseSubmitCountDown(*seconds);
  } else {
    engine::Log::warning("Extra submit time without a whole number of seconds holds no timer: {}",
                         json::dump(use.Effect()));
  }
  FreezeFadeEffects();
  // The music stops here and comes back when DisableFreezeEffectsAfterSeconds finishes its wait.
  if (auto* sounds = audio()) sounds->StopMusic(kInGameMusic, 1);
  playUseLook(use, isUsedByOpponent, kFreezeSound);
}

void PowerUpEffectsPresenter::PlayHideWordAnimation(const IUsedPowerUp& use, bool isUsedByOpponent) {
  // Only the player's own word is hidden, so the opponent's use brings just the sound and the
  // icon.
  if (!isUsedByOpponent) {
    EnableHideWordEffect();
    if (auto* outline = screen->wordOutlineHandler.get()) outline->ShowOutline(OutlineColors::Magenta, 0.7f);
  }
  playUseLook(use, isUsedByOpponent, kHideWordSound);
}

void PowerUpEffectsPresenter::EnableHideWordEffect() {
  if (!screen) return;
  if (screen->keyboard) screen->keyboard->SetSubmitButtonState(SubmitButtonState::PowerUpInvis);
}

void PowerUpEffectsPresenter::FreezeFadeEffects() {
  if (!screen) return;
  if (auto* timer = screen->gameTimer.get()) timer->ApplyFreezeEffect(kFreezeLookDelay);
  // A second freeze starts the wait over, instead of being ended by the first one's routine.
  if (freezeEffectCo) stopRoutine(freezeEffectCo);
  freezeEffectCo = startRoutine(DisableFreezeEffectsAfterSeconds(kFreezeLookSeconds));
}

engine::Routine PowerUpEffectsPresenter::DisableFreezeEffectsAfterSeconds(float sec) {
  co_await engine::waitSeconds(sec - kFreezeLookLead);
  // The handle is dropped once the wait is over, so that later calls do not stop a routine that
  // has done its work.
  freezeEffectCo = {};
  // The screen is checked again after the wait, because it may have gone in the meantime.
  if (auto* timer = screen ? screen->gameTimer.get() : nullptr) timer->KillFreezeEffect();
  if (auto* sounds = audio()) sounds->PlayMusic(kInGameMusic, 1);
}

void PowerUpEffectsPresenter::OnLiveUserPowerUpModified(const LiveUserPowerUp& state) {
  if (!screen) return;
  // Kept because AfterNewestWord needs the uses later, when the word's animation ends.
  liveUserPowerUp = state;
  ApplyKeyLimiterEffects(state);
  ApplyHiddenSubmitEffects(state);
}

// Goes through every use in the state, so letters ruled out earlier are disabled again, for
// example when the state arrives on a freshly shown screen.
void PowerUpEffectsPresenter::ApplyKeyLimiterEffects(const LiveUserPowerUp& state) {
  if (!screen->keyboard || !state.UsedPowers) return;
  for (const auto& use : *state.UsedPowers) {
    if (!use || use->Ability() != PowerUpAbility::KEY_LIMITER) continue;
    if (auto letters = use->EffectAsCharacters()) screen->keyboard->MakeKeysNonIntractable(*letters);
  }
}

void PowerUpEffectsPresenter::ApplyHiddenSubmitEffects(const LiveUserPowerUp& state) {
  if (!state.UsedPowers) return;
  for (const auto& use : *state.UsedPowers) {
    // Only turns already over take clouds here; a word hidden in the current turn is still being
    // written.
    if (!use || use->Ability() != PowerUpAbility::HIDE_WORD || use->TurnNumber() >= screen->currentTurnCache) continue;
    // The player's rows take the odd or even turns: turn t is row (t + 1) / 2 - 1.
    const int row = (use->TurnNumber() + 1) / 2 - 1;
    // Turns 3 and 4 both give row 1, and turn 0 gives -1, which is skipped like any row past the
    // last keyboard.
    if (row < 0 || row >= GamePanel::RowsPerPlayer || row >= static_cast<int>(screen->UserVirtualKeyboards.size())) continue;
    if (auto* keys = screen->UserVirtualKeyboards[static_cast<std::size_t>(row)].get()) keys->EnableCloudEffect(true);
  }
}

void PowerUpEffectsPresenter::AfterNewestWord(VirtualKeyboard& row) {
  if (!screen) return;
  if (!liveUserPowerUp || !liveUserPowerUp->UsedPowers) return;
  const IUsedPowerUp* lastHidden = nullptr;
  for (const auto& use : *liveUserPowerUp->UsedPowers) {
    // No break: the last hide-word use in the list wins.
    if (use && use->Ability() == PowerUpAbility::HIDE_WORD) lastHidden = use.get();
  }
  // A word hidden on turn 5 takes its clouds while the current turn is 6; older ones are handled
  // by ApplyHiddenSubmitEffects.
  if (lastHidden && lastHidden->TurnNumber() + 1 == screen->currentTurnCache) row.EnableCloudEffect(false);
}

}  // namespace Panels
