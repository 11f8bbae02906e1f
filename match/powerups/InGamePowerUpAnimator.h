#pragma once
// Plays a power-up use: the icon flies from `startPos` to the middle, its
// name slides in on a banner, it idles, then leaves toward the side of the
// player who used it; along the way each ability starts its own sprite-sheet
// effects (frost, healing, hiding veil, burn). The extra-time power-up also
// pulses the frost overlay and silences the timer's warning until the frost
// ends.
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "match/animation/GridAnimationLoader.h"
#include "match/effects/WarningPulser.h"
#include "match/powerups/AnimatedPowerUpUse.h"
#include "match/powerups/PowerUpTitleAnimator.h"
#include "powerups/PowerUpTypes.h"

class InGamePowerUpAnimator : public engine::Behaviour {
 public:
  engine::Ref<AnimatedPowerUpUse> animatedPowerUp;
  engine::Ref<PowerUpTitleAnimator> titleAnimator;
  engine::Ref<GridAnimationLoader> freezeAnimationStart1, freezeAnimationStart2, freezeAnimationStart3,
      freezeAnimationStart4, freezeAnimationWaitPre, freezeAnimationWaitPre2, freezeAnimationWait;
  engine::Ref<GridAnimationLoader> healOverlayAnimation, healBackAnimation, healEndAnimationOpponent,
      healEndAnimationUser;
  engine::Ref<GridAnimationLoader> burnEarlyAnimation, burnEarlyAnimation2, burnLateAnimation, burnLateAnimation2,
      burnLateAnimationPre;
  engine::Ref<GridAnimationLoader> hideWordStart1, hideWordStart2, hideWordStart3, hideWordWait1, hideWordWait2,
      hideWordLate1, hideWordLate2;
  engine::Ref<WarningPulser> freezePUEffect;
  engine::Ref<engine::Transform> startPos, waitPos, selfUseEndPos, enemyUseEndPos, selfUseOutPos, enemyUseOutPos;

  // The rarity is passed on and not used.
  void AnimatePowerUpIcon(PowerUpAbility powerUp, PowerUpRarity rarity, bool isOpponent);
  void ResetAnimationState();
  void StartAnimationSequence(PowerUpAbility powerUp, PowerUpRarity rarity, bool isOpponent);
  engine::Routine DisableFreezeEffectsAfterSeconds(float sec, bool fast);
  void FreezeFadeEffects(bool isOpponent);
  void PlayFreezeEarlyFrameAnimations();
  void PlayFreezeMidwayFrameAnimation();
  void PlayFreezeWaitFrameAnimation();
  void PlayWordRemoveEarlyFrameAnimations();
  void PlayWordRemoveLateFrameAnimation();

  void TestAnimeUHeal() { AnimatePowerUpIcon(PowerUpAbility::HEAL, PowerUpRarity::RARE, false); }
  void TestAnimeOHeal() { AnimatePowerUpIcon(PowerUpAbility::HEAL, PowerUpRarity::RARE, true); }
  void TestAnimeUFreeze() { AnimatePowerUpIcon(PowerUpAbility::SUBMIT_TIME_INCREASE, PowerUpRarity::RARE, false); }
  void TestAnimeOFreeze() { AnimatePowerUpIcon(PowerUpAbility::SUBMIT_TIME_INCREASE, PowerUpRarity::RARE, true); }
  void TestAnimeUWord() { AnimatePowerUpIcon(PowerUpAbility::HIDE_WORD, PowerUpRarity::RARE, false); }
  void TestAnimeOWord() { AnimatePowerUpIcon(PowerUpAbility::KEY_LIMITER, PowerUpRarity::RARE, true); }

  bool flying() const { return movementSequence_.isActive(); }

 private:
  void play(const engine::Ref<GridAnimationLoader>& player, bool reverse = false, std::function<void()> done = {});
  void playAfter(const engine::Ref<GridAnimationLoader>& player, float delay, bool reverse = false,
                 std::function<void()> done = {});
  void stepA(PowerUpAbility a);
  void stepB(PowerUpAbility a);
  void stepC(PowerUpAbility a);
  void stepD(PowerUpAbility a);
  engine::tween::Sequence movementSequence_;
  engine::RoutineHandle freezeFillCo_;
};
