// The match screen's power-up effects: what each confirmed use and each
// power-up state of the player change on the screen.
#include <stdexcept>

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "json/Enum.h"
#include "match/panels/GamePanel.h"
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
// Taken off the 19 s above, this makes the routine that ends the freeze wait 16.5 s. The delay
// below is a separate value, handed to the timer when its freeze look starts.
constexpr float kFreezeLookLead = 2.5f;
constexpr float kFreezeLookDelay = 1.5f;

Managers::AudioManager* audio() { return Managers::AudioManager::Instance(); }

}  // namespace

// Swaps each reference for its counterpart in the clone's map, so that a cloned screen drives its
// own glow, animator and deck rather than the template's.
void GamePanel::resolvePowerUpReferences(const engine::CloneMap& map) {
  outerGlowColor = map.resolve(outerGlowColor);
  powerUpAnimator = map.resolve(powerUpAnimator);
  powerUpDeckController = map.resolve(powerUpDeckController);
}

// The layout's deck is reached before it has woken up (the screen wakes
// first), so it is held here rather than looked up as the singleton, which
// would make an empty one.
PowerUpDeckController* GamePanel::Deck() const {
  if (auto* own = powerUpDeckController.get()) return own;
  return PowerUpDeckController::Instance();
}

// Installs the hooks through which PowerUpMatchState reads this match, then listens for uses and
// state changes. The flag makes a repeated call harmless: without it the deck would be reset again
// in mid-match and the handlers added twice.
void GamePanel::subscribePowerUps() {
  if (powerUpsSubscribed_) return;
  powerUpsSubscribed_ = true;
  PowerUpMatchState::TurnNumber = &GamePanel::GetTurnNumberCache;
  // The screen's own player, as its turn rule reads it.
  PowerUpMatchState::IsPlayersTurn = [] {
    // An empty turn id means nobody's turn, even if the player's own id is empty too.
    return !CurrentTurnInGameUserID.empty() &&
           CurrentTurnInGameUserID == Modules::Network::Common::GameLinks::Get().playerId();
  };
  // Empty until a status has supplied the main user, so "unknown" stays distinct from zero health.
  PowerUpMatchState::PlayerHealth = []() -> std::optional<int> {
    return CurrentInGameMainUser ? std::optional(CurrentInGameMainUser->health) : std::nullopt;
  };
  PowerUpMatchState::GameType = [] { return CurrentGameType; };
  PowerUpMatchState::TutorialAnalytic = &GamePanel::SendFTUEAnalytic;
  // Forgets the previous match's uses, which cloudsAfterNewestWord would otherwise still read
  // until the first new state arrives.
  liveUserPowerUp.reset();
  // A new match: the deck starts without uses, rounds or cooldowns.
  if (auto* deck = Deck()) deck->ResetUsed();
  deckSnapshotPending_ = true;
  PowerUpApplier::LiveUserPowerUpModified().add(this, &GamePanel::ApplyDeckSnapshot);
  PowerUpApplier::PowerUpUsed().add(this, &GamePanel::OnPowerUpUsed);
  PowerUpApplier::LiveUserPowerUpModified().add(this, &GamePanel::OnLiveUserPowerUpModified);
}

// Undoes subscribePowerUps, and does nothing without it. The cards are disabled first, while the
// match hooks are still in place.
void GamePanel::unsubscribePowerUps() {
  if (!powerUpsSubscribed_) return;
  powerUpsSubscribed_ = false;
  if (auto* deck = Deck()) deck->DisableAllCards();
  PowerUpMatchState::TurnNumber = nullptr;
  PowerUpMatchState::IsPlayersTurn = nullptr;
  PowerUpMatchState::PlayerHealth = nullptr;
  PowerUpMatchState::GameType = nullptr;
  PowerUpMatchState::TutorialAnalytic = nullptr;
  // ApplyDeckSnapshot removes itself when it runs, so it is still registered only while the
  // snapshot is pending.
  if (deckSnapshotPending_) PowerUpApplier::LiveUserPowerUpModified().remove(this, &GamePanel::ApplyDeckSnapshot);
  deckSnapshotPending_ = false;
  PowerUpApplier::PowerUpUsed().remove(this, &GamePanel::OnPowerUpUsed);
  PowerUpApplier::LiveUserPowerUpModified().remove(this, &GamePanel::OnLiveUserPowerUpModified);
  if (freezeEffectCo) stopRoutine(freezeEffectCo);
  freezeEffectCo = {};
}

// Runs for the first power-up state after subscribing and then drops out. The flag is cleared
// before the deck is called, so a state raised from inside that call returns at the guard. The
// state passed in is unused, because the deck applies the latest one it knows.
void GamePanel::ApplyDeckSnapshot(const LiveUserPowerUp&) {
  if (!deckSnapshotPending_) return;
  deckSnapshotPending_ = false;
  PowerUpApplier::LiveUserPowerUpModified().remove(this, &GamePanel::ApplyDeckSnapshot);
  if (auto* deck = Deck()) deck->ApplyLatestServerState();
}

void GamePanel::clearPowerUpLeftovers() {
  if (freezeEffectCo) stopRoutine(freezeEffectCo);
  freezeEffectCo = {};
  // A stopped routine never reaches its own ending, which would have cleared the timer's freeze
  // look, so that is done here.
  if (auto* timer = gameTimer.get()) timer->KillFreezeEffect();
  if (auto* animator = powerUpAnimator.get()) {
    // Started on the animator, not on the screen, so freezeEffectCo neither tracks nor stops it.
    animator->startRoutine(animator->DisableFreezeEffectsAfterSeconds(0.1f, true));
  }
  if (auto* glow = outerGlowColor.get()) glow->gameObject().setActive(false);
  if (auto* sounds = audio()) {
    for (const char* sound : {kHealSound, kLimiterSound, kFreezeSound}) sounds->StopSound(sound);
  }
}

// Moves the deck on with the turn: the player's turn starts a new round before the cards are
// enabled, the opponent's resets the cooldowns and then disables them. Effect sounds still playing
// from the turn before are cut off either way.
void GamePanel::applyPowerUpTurn(bool playerTurn) {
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

void GamePanel::OnPowerUpUsed(const UsedPowerUpPtr& usedPowerUp, bool isUsedByOpponent) {
  if (!usedPowerUp) return;
  const IUsedPowerUp& use = *usedPowerUp;
  switch (use.Ability()) {
    case PowerUpAbility::HEAL: PlayHealAnimation(use, isUsedByOpponent); break;
    case PowerUpAbility::KEY_LIMITER: PlayLimiterAnimation(use, isUsedByOpponent); break;
    case PowerUpAbility::SUBMIT_TIME_INCREASE: PlayFreezeAnimations(use, isUsedByOpponent); break;
    case PowerUpAbility::HIDE_WORD: PlayHideWordAnimation(use, isUsedByOpponent); break;
    // Leaves before the analytic, since GetPowerUpEventName throws for an ability without a name.
    default: return;
  }
  if (isUsedByOpponent) return;
  // Only the player's own uses are reported, for example as "Power-Remove-COMMON"; the null status
  // makes SendAnalytic use the last one recorded. The effect has already played, so a failure here
  // is only logged.
  try {
    SendAnalytic(nullptr, "Power-" + GetPowerUpEventName(PowerUpValue(use.Ability(), use.Rarity())));
  } catch (const std::exception& error) {
    engine::Log::error("The power-up analytic failed: {}", error.what());
  }
}

// The part all four effects share: the sound, the glow switched off and the icon animation for
// whichever side used the power-up.
void GamePanel::playUseLook(const IUsedPowerUp& use, bool isUsedByOpponent, std::string_view sound) {
  if (auto* sounds = audio()) sounds->PlaySound(sound);
  if (auto* glow = outerGlowColor.get()) glow->gameObject().setActive(false);
  if (auto* animator = powerUpAnimator.get()) animator->AnimatePowerUpIcon(use.Ability(), use.Rarity(), isUsedByOpponent);
}

// Changes only the card's display; CurrentInGameMainUser keeps its health until a status replaces
// it.
void GamePanel::HealEffect(InfoBuilder* infoBuilder, int amount) {
  if (infoBuilder) infoBuilder->IncreaseHealth(amount, CurrentGameType);
}

void GamePanel::PlayHealAnimation(const IUsedPowerUp& use, bool isUsedByOpponent) {
  if (auto hearts = use.EffectAsWholeNumber()) {
    HealEffect(isUsedByOpponent ? opponentInfoBuilder.get() : userInfoBuilder.get(), *hearts);
  } else {
    engine::Log::warning("A heal without a whole number of hearts changes no hearts: {}", json::dump(use.Effect()));
  }
  playUseLook(use, isUsedByOpponent, kHealSound);
}

void GamePanel::PlayLimiterAnimation(const IUsedPowerUp& use, bool isUsedByOpponent) {
  // The player's limiter rules letters out of the player's own keyboard; the
  // opponent's use leaves the player's keys alone.
  if (!isUsedByOpponent) {
    if (auto letters = use.EffectAsCharacters(); letters && keyboard) keyboard->MakeKeysNonIntractable(*letters);
  }
  playUseLook(use, isUsedByOpponent, kLimiterSound);
}

void GamePanel::PlayFreezeAnimations(const IUsedPowerUp& use, bool isUsedByOpponent) {
  if (auto seconds = use.EffectAsWholeNumber()) {
    // Both sides' uses extend the same timer; without a whole number the freeze look and sound
    // still play.
    if (auto* timer = gameTimer.get()) timer->IncreaseSubmitCountDown(*seconds);
  } else {
    engine::Log::warning("Extra submit time without a whole number of seconds holds no timer: {}",
                         json::dump(use.Effect()));
  }
  FreezeFadeEffects();
  if (auto* sounds = audio()) sounds->StopMusic(kInGameMusic, 1);
  playUseLook(use, isUsedByOpponent, kFreezeSound);
}

void GamePanel::PlayHideWordAnimation(const IUsedPowerUp& use, bool isUsedByOpponent) {
  if (!isUsedByOpponent) {
    EnableHideWordEffect();
    if (auto* outline = wordOutlineHandler.get()) outline->ShowOutline(OutlineColors::Magenta, 0.7f);
  }
  playUseLook(use, isUsedByOpponent, kHideWordSound);
}

void GamePanel::EnableHideWordEffect() {
  if (keyboard) keyboard->SetSubmitButtonState(SubmitButtonState::PowerUpInvis);
}

// A new use replaces the pending end instead of adding to it: a second freeze 10 s after the first
// ends the look 26.5 s after the first, not 16.5 s.
void GamePanel::FreezeFadeEffects() {
  if (auto* timer = gameTimer.get()) timer->ApplyFreezeEffect(kFreezeLookDelay);
  if (freezeEffectCo) stopRoutine(freezeEffectCo);
  freezeEffectCo = startRoutine(DisableFreezeEffectsAfterSeconds(kFreezeLookSeconds));
}

engine::Routine GamePanel::DisableFreezeEffectsAfterSeconds(float sec) {
  co_await engine::waitSeconds(sec - kFreezeLookLead);
  // The handle is dropped first because the routine is about to finish, leaving nothing for a
  // later stop to act on.
  freezeEffectCo = {};
  if (auto* timer = gameTimer.get()) timer->KillFreezeEffect();
  if (auto* sounds = audio()) sounds->PlayMusic(kInGameMusic, 1);
}

void GamePanel::OnLiveUserPowerUpModified(const LiveUserPowerUp& state) {
  // Kept because cloudsAfterNewestWord reads it later, outside this event.
  liveUserPowerUp = state;
  ApplyKeyLimiterEffects(state);
  ApplyHiddenSubmitEffects(state);
}

// The state lists its uses anew each time, so the same letters may be ruled out repeatedly; null
// entries are skipped.
void GamePanel::ApplyKeyLimiterEffects(const LiveUserPowerUp& state) {
  if (!keyboard || !state.UsedPowers) return;
  for (const auto& use : *state.UsedPowers) {
    if (!use || use->Ability() != PowerUpAbility::KEY_LIMITER) continue;
    if (auto letters = use->EffectAsCharacters()) keyboard->MakeKeysNonIntractable(*letters);
  }
}

void GamePanel::ApplyHiddenSubmitEffects(const LiveUserPowerUp& state) {
  if (!state.UsedPowers) return;
  for (const auto& use : *state.UsedPowers) {
    // A use from the turn still in play is left out, as its word has no filled row yet.
    if (!use || use->Ability() != PowerUpAbility::HIDE_WORD || use->TurnNumber() >= currentTurnCache) continue;
    // The player's rows take the odd or even turns: turn t is row (t + 1) / 2 - 1.
    const int row = (use->TurnNumber() + 1) / 2 - 1;
    // Turns 5 and 6 both give row 2. Turn 0 gives -1 and turn 13 gives 6, both rejected here, as
    // is a row that has not been created.
    if (row < 0 || row >= RowsPerPlayer || row >= static_cast<int>(UserVirtualKeyboards.size())) continue;
    if (auto* keys = UserVirtualKeyboards[static_cast<std::size_t>(row)].get()) keys->EnableCloudEffect(true);
  }
}

// Looks only at the last hide-word use in the list, and acts only if it was made in the turn just
// before the current one: a use in turn 5 counts while currentTurnCache is 6, but no longer at 7.
void GamePanel::cloudsAfterNewestWord(VirtualKeyboard& row) {
  if (!liveUserPowerUp || !liveUserPowerUp->UsedPowers) return;
  const IUsedPowerUp* lastHidden = nullptr;
  for (const auto& use : *liveUserPowerUp->UsedPowers) {
    if (use && use->Ability() == PowerUpAbility::HIDE_WORD) lastHidden = use.get();
  }
  if (lastHidden && lastHidden->TurnNumber() + 1 == currentTurnCache) row.EnableCloudEffect(false);
}

}  // namespace Panels
