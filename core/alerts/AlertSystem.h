#pragma once
// Toasts: one short line of text that shows up, rises and fades out without
// blocking the screen ("سکه کافی ندارید!"). There is one toast for the whole
// app; a new one replaces the one still showing.
//
//   AlertSystem::ShowAlert("سکه کافی ندارید!", 0, "FFFFFF");

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <string>

// The toast view: fully visible for the first 30 % of `animationDuration`,
// then fading while it keeps rising by `yMoveOffset`.
class AlertAnimator : public engine::Behaviour {
 public:
  AlertAnimator() = default;
  AlertAnimator(const AlertAnimator& other);

  engine::Ref<engine::ui::Text> messageBox;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  float animationDuration = 2;
  float yMoveOffset = 150;
  engine::tween::Tween alertFadeAnimation;
  engine::tween::Tween alertMoveAnimation;

  // `colorCode`: a hexadecimal colour without "#"; white when it is not one.
  void ShowAlert(const std::string& message, const std::string& colorCode, float y);
  void ShowAlert(const std::string& message, engine::Color textColor, float y);
  void SetupMessage(const std::string& message, engine::Color textColor);
  // Shows the toast `y` units above the middle of the screen.
  void ShowAlert(float y);
  void StartTweenAnimation();
  void StopTweenAnimation();

  void onCloned(const engine::CloneMap& map) override;
};

class AlertSystem : public engine::Behaviour {
 public:
  AlertSystem() = default;
  AlertSystem(const AlertSystem& other) : engine::Behaviour(other), alertObject(other.alertObject) {}

  engine::Ref<AlertAnimator> alertObject;

  // The first host created; a later one removes itself.
  static AlertSystem* instance();

  static void ShowAlert(const std::string& message, float y, const std::string& colorCode);

  void awake() override;
  void onCloned(const engine::CloneMap& map) override { alertObject = map.resolve(alertObject); }
};
