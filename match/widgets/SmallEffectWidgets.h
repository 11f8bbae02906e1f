#pragma once
// Small effect widgets: an animator reset when its object hides, the
// game-mode card's confetti, the delayed last check mark, the results
// panel's coin amount and an empty submit-animation placeholder.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "items/RewardItemValue.h"

class AnimationReset : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Animator> anim;

  void awake() override { anim = getComponent<engine::ui::Animator>(); }
  void onDisable() override {
    if (auto* a = anim.get()) a->rebind();
  }
};

class IPlayVfx {
 public:
  virtual ~IPlayVfx() = default;
  virtual void PlayVFX() {}
  virtual void StopVFX() {}
};

class GameModeVFXController : public engine::Behaviour, public IPlayVfx {
 public:
  engine::Ref<engine::GameObject> confettiTransparentParticle, confettiOpaqueParticle;
  engine::Ref<engine::ui::Animator> anim;

  void PlayVFX() override {
    for (auto* o : {confettiTransparentParticle.get(), confettiOpaqueParticle.get()}) {
      if (o) o->setActive(true);
    }
    if (auto* a = anim.get()) {
      a->rebind();
      a->setEnabled(true);
    }
  }
  void StopVFX() override {
    if (auto* a = anim.get()) {
      a->rebind();
      a->setEnabled(false);
    }
    for (auto* o : {confettiTransparentParticle.get(), confettiOpaqueParticle.get()}) {
      if (o) o->setActive(false);
    }
  }
  void onCloned(const engine::CloneMap& map) override {
    confettiTransparentParticle = map.resolve(confettiTransparentParticle);
    confettiOpaqueParticle = map.resolve(confettiOpaqueParticle);
    anim = map.resolve(anim);
  }
};

// Plays "Checkmark" on a check box's animator 4.55 s of real time later.
class LastCheckmarkAnimator : public engine::Behaviour {
 public:
  void PlayLastCheckmarkAnimation(engine::ui::Animator& lastCheckmark) {
    startRoutine(later(engine::Ref<engine::ui::Animator>(&lastCheckmark)));
  }

 private:
  static engine::Routine later(engine::Ref<engine::ui::Animator> animator) {
    co_await engine::waitRealSeconds(4.55);
    if (auto* a = animator.get()) a->play("Checkmark");
  }
};

class EndGameCoinReward : public engine::Behaviour {
 public:
  engine::Ref<RewardItemValue> coinAmount;

  void SetAmount(int amount) {
    if (auto* value = coinAmount.get()) value->SetValue(amount, false);
  }
  void onCloned(const engine::CloneMap& map) override { coinAmount = map.resolve(coinAmount); }
};

class WordSubmitAnimationController : public engine::Behaviour {
 public:
  void PlayAnimation() {}
};
