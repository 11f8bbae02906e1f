#pragma once
// Small effect widgets: an animator reset when its object hides, the
// game-mode card's confetti, the delayed last check mark, an info page's
// picture for the active game mode, the results panel's coin amount and an
// empty submit-animation placeholder.
#include "core/managers/GameManager.h"
#include "core/widgets/PlayVfx.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "items/RewardItemValue.h"
#include "network/dto/GameMode.h"

#include <map>
#include <optional>

class AnimationReset : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Animator> anim;

  void awake() override { anim = getComponent<engine::ui::Animator>(); }
  void onDisable() override {
    if (auto* a = anim.get()) a->rebind();
  }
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

// Each time its page is shown: the picture of the active game mode (none for
// a mode without one) and, of the grey backgrounds, only the active mode's.
class InfoPageSetter : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> InfoImage;
  std::map<GameMode, engine::ui::Sprite> gameModeInfoSprites;
  std::map<GameMode, engine::Ref<engine::GameObject>> gameModeGreyBackgrounds;

  void onEnable() override {
    const GameMode mode = Managers::GameManager::ActiveGameMode;
    if (auto* image = InfoImage.get()) {
      const auto picture = gameModeInfoSprites.find(mode);
      image->setSprite(picture == gameModeInfoSprites.end() ? std::nullopt : std::optional(picture->second));
    }
    for (const auto& [key, background] : gameModeGreyBackgrounds) {
      if (auto* object = background.get()) object->setActive(key == mode);
    }
  }
  void onCloned(const engine::CloneMap& map) override {
    InfoImage = map.resolve(InfoImage);
    for (auto& [key, background] : gameModeGreyBackgrounds) background = map.resolve(background);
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
