/*
 * Runs one power-up use as a single timeline of about three seconds. AnimatePowerUpIcon dresses
 * the icon, resets it and builds a tween sequence whose callbacks call stepA, stepB and then stepC
 * or stepD, and these start the sprite-sheet effects that fit the ability. The sequence is kept in
 * movementSequence_ so that a new use can cut off the one before. The frost runs on its own
 * routine, which outlives the flight.
 */
#include "match/powerups/InGamePowerUpAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "match/timer/GameTimer.h"
#include "powerups/PowerUpDeckController.h"

#include <exception>

using engine::tween::Ease;

// A player that is not set is skipped, and `done` is then never called, so nothing essential
// should hang on that callback alone.
void InGamePowerUpAnimator::play(const engine::Ref<GridAnimationLoader>& player, bool reverse,
                                 std::function<void()> done) {
  if (auto* p = player.get()) p->PlayAnimation(reverse, std::move(done));
}

void InGamePowerUpAnimator::playAfter(const engine::Ref<GridAnimationLoader>& player, float delay, bool reverse,
                                      std::function<void()> done) {
  // The delay runs as a routine on the player itself, not on this animator.
  if (auto* p = player.get()) p->startRoutine(p->PlayWithDelayCo(delay, reverse, std::move(done)));
}

void InGamePowerUpAnimator::AnimatePowerUpIcon(PowerUpAbility powerUp, PowerUpRarity rarity, bool isOpponent) {
  // The flight shows the deck card's icon and name: without that card
  // there is nothing to show (the deck logs it).
  auto* deck = PowerUpDeckController::Instance();
  // Returning before the reset leaves a flight already under way untouched.
  if (!deck || !deck->GetPowerUp(powerUp)) return;
  if (auto* icon = animatedPowerUp.get()) icon->SetPowerUp(powerUp);
  ResetAnimationState();
  StartAnimationSequence(powerUp, rarity, isOpponent);
}

// Must run before StartAnimationSequence: it shows the icon, shrinks it to nothing and puts it at
// the start, and the new tweens set out from that state.
void InGamePowerUpAnimator::ResetAnimationState() {
  if (auto* icon = animatedPowerUp.get()) {
    icon->gameObject().setActive(true);
    icon->transform().setLocalScale({0, 0, 0});
    if (startPos) icon->transform().setPosition(startPos->position());
  }
  // The old sequence has to die here, or its last callback would hide the icon in the middle of
  // the new flight.
  if (movementSequence_.isActive()) {
    movementSequence_.pause();
    movementSequence_.kill();
  }
  movementSequence_ = {};
}

// Times are seconds from the start: the icon grows and reaches the middle at 0.3, leaves at 1.35,
// arrives at the user's side at 1.65, rests there for a second, moves out from 2.65 and is hidden
// at 2.95.
void InGamePowerUpAnimator::StartAnimationSequence(PowerUpAbility powerUp, PowerUpRarity, bool isOpponent) {
  AnimatedPowerUpUse* icon = animatedPowerUp.get();
  if (!icon) return;
  namespace tw = engine::tween;
  engine::Transform& t = icon->transform();
  // Targets are read once, while the sequence is built. A missing marker falls back to the icon's
  // position at that moment, which is the start position after a reset.
  auto at = [](const engine::Ref<engine::Transform>& marker, engine::Transform& fallback) {
    return marker ? marker->position() : fallback.position();
  };
  const engine::Vec3 wait = at(waitPos, t);
  const engine::Vec3 end = at(isOpponent ? enemyUseEndPos : selfUseEndPos, t);
  const engine::Vec3 out = at(isOpponent ? enemyUseOutPos : selfUseOutPos, t);
  // The last callback holds a checked reference, since the icon may be destroyed before the flight
  // ends.
  engine::Ref<AnimatedPowerUpUse> iconRef(icon);
  tw::Sequence s = tw::sequence();
  s.insertCallback(0, [this, powerUp] { stepA(powerUp); });
  s.insert(0, tw::scale(t, 1.0f, 0.3).setEase(Ease::InOutSine));
  s.insert(0, tw::move(t, wait, 0.3).setEase(Ease::InOutSine));
  s.insertCallback(0.3, [this, powerUp] { stepB(powerUp); });
  s.insertCallback(1.35, [this, powerUp, isOpponent] {
    if (isOpponent) {
      stepD(powerUp);
    } else {
      stepC(powerUp);
    }
  });
  s.insert(1.35, tw::move(t, end, 0.3).setEase(Ease::InOutSine));
  s.insert(1.35, tw::scale(t, 0.3f, 0.3));
  s.insert(2.65, tw::move(t, out, 0.3).setEase(Ease::InOutSine));
  s.insertCallback(2.95, [iconRef] {
    if (!iconRef) return;
    iconRef->StopAnimation();
    iconRef->gameObject().setActive(false);
  });
  s.setTarget(&icon->gameObject());
  movementSequence_ = s;
}

// At time 0: the name banner, the icon's idle loop and the ability's early effects.
void InGamePowerUpAnimator::stepA(PowerUpAbility a) {
  if (auto* deck = PowerUpDeckController::Instance(); deck && titleAnimator) {
    engine::GameObject* cardObject = deck->GetPowerUp(a);
    if (auto* card = cardObject ? cardObject->getComponent<PowerUpCardView>() : nullptr) {
      titleAnimator->AnimateTitle(card->config.name);
    }
  }
  if (auto* icon = animatedPowerUp.get()) icon->StartAnimation();
  switch (a) {
    case PowerUpAbility::SUBMIT_TIME_INCREASE:
      // Silences the timer's warning for the length of the freeze;
      // DisableFreezeEffectsAfterSeconds turns it on again.
      GameTimer::shouldPlayWarningSound = false;
      PlayFreezeEarlyFrameAnimations();
      break;
    case PowerUpAbility::HEAL: play(healBackAnimation); break;
    case PowerUpAbility::HIDE_WORD: PlayWordRemoveEarlyFrameAnimations(); break;
    // Abilities without a case of their own, KEY_LIMITER among them, get the burn effects.
    default:
      play(burnEarlyAnimation);
      play(burnEarlyAnimation2);
      break;
  }
}

void InGamePowerUpAnimator::stepB(PowerUpAbility a) {
  switch (a) {
    case PowerUpAbility::SUBMIT_TIME_INCREASE: PlayFreezeMidwayFrameAnimation(); break;
    case PowerUpAbility::HEAL: play(healOverlayAnimation); break;
    case PowerUpAbility::HIDE_WORD: PlayWordRemoveLateFrameAnimation(); break;
    // This step runs at 0.3 s, so with the 0.8 s delay the reversed burn starts at about 1.1 s,
    // shortly before the icon leaves.
    default: playAfter(burnLateAnimationPre, 0.8f, true); break;
  }
}

// At 1.35 s for the player's own use; the hidden word needs nothing more, as its late effects were
// chained in stepB.
void InGamePowerUpAnimator::stepC(PowerUpAbility a) {
  switch (a) {
    case PowerUpAbility::SUBMIT_TIME_INCREASE:
      PlayFreezeWaitFrameAnimation();
      FreezeFadeEffects(false);
      break;
    case PowerUpAbility::HEAL: play(healEndAnimationUser); break;
    case PowerUpAbility::HIDE_WORD: break;
    default:
      play(burnLateAnimation);
      playAfter(burnLateAnimation2, 0.2f);
      break;
  }
}

// At 1.35 s for the opponent's use: only the freeze and the heal have an ending here, and the
// burn's late part is left out.
void InGamePowerUpAnimator::stepD(PowerUpAbility a) {
  switch (a) {
    case PowerUpAbility::SUBMIT_TIME_INCREASE:
      PlayFreezeWaitFrameAnimation();
      FreezeFadeEffects(true);
      break;
    case PowerUpAbility::HEAL: play(healEndAnimationOpponent); break;
    default: break;
  }
}

void InGamePowerUpAnimator::PlayFreezeEarlyFrameAnimations() {
  play(freezeAnimationStart1);
  playAfter(freezeAnimationStart2, 0.3f);
  playAfter(freezeAnimationStart3, 0.3f);
  play(freezeAnimationStart4);
}

void InGamePowerUpAnimator::PlayFreezeMidwayFrameAnimation() {
  playAfter(freezeAnimationWaitPre, 1.0f, true);
  playAfter(freezeAnimationWaitPre2, 1.0f, true);
}

void InGamePowerUpAnimator::PlayFreezeWaitFrameAnimation() { playAfter(freezeAnimationWait, 0.4f); }

void InGamePowerUpAnimator::PlayWordRemoveEarlyFrameAnimations() {
  play(hideWordStart1);
  playAfter(hideWordStart2, 1.0f / 6);
  playAfter(hideWordStart3, 1.0f / 6);
}

void InGamePowerUpAnimator::PlayWordRemoveLateFrameAnimation() {
  playAfter(hideWordWait1, 1.0f / 3, true);
  // The two late effects follow the end of the second reversed one, so they do not start if
  // hideWordWait2 is not set.
  playAfter(hideWordWait2, 1.0f / 3, true, [this] {
    play(hideWordLate1);
    play(hideWordLate2);
  });
}

void InGamePowerUpAnimator::FreezeFadeEffects(bool isOpponent) {
  // Stops the countdown of an earlier freeze, which would otherwise end the new frost too soon.
  if (freezeFillCo_) stopRoutine(freezeFillCo_);
  freezeFillCo_ = {};
  if (auto* frost = freezePUEffect.get()) frost->StartPulsing();
  // The routine waits one second less than it is given: 17.5 s for the opponent's freeze and 18 s
  // for the player's.
  freezeFillCo_ = startRoutine(DisableFreezeEffectsAfterSeconds(isOpponent ? 18.5f : 19.0f, false));
}

// With `fast` set, `sec` is not used: the warning comes back and the pulsing stops at once, and
// the routine ends a frame later.
engine::Routine InGamePowerUpAnimator::DisableFreezeEffectsAfterSeconds(float sec, bool fast) {
  if (!fast) co_await engine::waitSeconds(sec - 1);
  GameTimer::shouldPlayWarningSound = true;
  if (auto* frost = freezePUEffect.get()) frost->StopPulsing();
  if (fast) co_await engine::nextFrame();
}
