#pragma once
// The match screen's power-up effects. The screen drives it (shown, hidden,
// each new status, each turn, the end of the newest word's animation); while
// shown it listens to PowerUpApplier and makes each confirmed use visible:
// hearts, disabled keys, the held and frozen timer, the hidden word's look and
// clouds, with their sounds and icon animations, and it drives the deck turn
// by turn. The server has applied every effect already; this only shows it.
#include <optional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "match/powerups/InGamePowerUpAnimator.h"
#include "match/powerups/OuterGlowColorSetter.h"
#include "powerups/IUsedPowerUp.h"
#include "powerups/LiveUserPowerUp.h"
#include "powerups/PowerUpDeckController.h"

class InfoBuilder;
class VirtualKeyboard;

namespace Panels {

class GamePanel;

class PowerUpEffectsPresenter : public engine::Behaviour {
 public:
  engine::Ref<GamePanel> screen;
  // The screen's own deck (the layout's); the deck singleton without one.
  engine::Ref<PowerUpDeckController> deck;
  engine::Ref<OuterGlowColorSetter> outerGlowColor;
  engine::Ref<InGamePowerUpAnimator> powerUpAnimator;
  // The player's last power-up state received.
  std::optional<LiveUserPowerUp> liveUserPowerUp;
  engine::RoutineHandle freezeEffectCo;

  PowerUpDeckController* Deck() const;

  // The screen's steps.
  void Shown();
  void Hidden();
  // A new status: the freeze look, glow and power-up sounds of the last turn end.
  void NewStatus();
  // Whose turn it is, for the deck: a round and its cards, or a locked deck.
  void Turn(bool playerTurn);
  // The end of the player's newest-word animation: a word hidden in the
  // turn just over takes its clouds, animated.
  void AfterNewestWord(VirtualKeyboard& row);

  // Adds `amount` hearts on that card.
  static void HealEffect(InfoBuilder* infoBuilder, int amount);
  void OnPowerUpUsed(const UsedPowerUpPtr& usedPowerUp, bool isUsedByOpponent);
  void OnLiveUserPowerUpModified(const LiveUserPowerUp& state);
  // Once, for the first state after the screen is shown: the deck takes it.
  void ApplyDeckSnapshot(const LiveUserPowerUp& state);
  void EnableHideWordEffect();
  void PlayHealAnimation(const IUsedPowerUp& use, bool isUsedByOpponent);
  void PlayLimiterAnimation(const IUsedPowerUp& use, bool isUsedByOpponent);
  void PlayFreezeAnimations(const IUsedPowerUp& use, bool isUsedByOpponent);
  void PlayHideWordAnimation(const IUsedPowerUp& use, bool isUsedByOpponent);
  void FreezeFadeEffects();
  engine::Routine DisableFreezeEffectsAfterSeconds(float sec);
  void ApplyKeyLimiterEffects(const LiveUserPowerUp& state);
  void ApplyHiddenSubmitEffects(const LiveUserPowerUp& state);

  void onCloned(const engine::CloneMap& map) override;

 private:
  void playUseLook(const IUsedPowerUp& use, bool isUsedByOpponent, std::string_view sound);

  bool subscribed_ = false;
  bool deckSnapshotPending_ = false;
};

}  // namespace Panels
