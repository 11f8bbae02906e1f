/*
 * Shows toast messages through one host object that is kept across scene loads. The static call
 * looks up the registered host and passes the message to its animator, which sets text and colour,
 * stops the running tweens, puts the toast back at its start position with full opacity, and then
 * starts a move and a fade together.
 */
#include "core/alerts/AlertSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

namespace {

engine::Ref<AlertSystem>& firstHost() {
  static engine::Ref<AlertSystem> host;
  return host;
}

}  // namespace

AlertSystem* AlertSystem::instance() { return firstHost().get(); }

void AlertSystem::awake() {
  // The first object to wake stays the host; a later one destroys its own scene object and must
  // return before it can replace the registration.
  if (AlertSystem* first = instance(); first && first != this) {
    engine::destroy(gameObject());
    return;
  }
  firstHost() = this;
  gameObject().keepAcrossSceneLoads();
}

void AlertSystem::ShowAlert(const std::string& message, float y, const std::string& colorCode) {
  AlertSystem* host = instance();
  if (host == nullptr || !host->alertObject) {
    engine::Log::warning("AlertSystem: no toast to show \"{}\"", message);
    return;
  }
  host->alertObject->ShowAlert(message, colorCode, y);
}

// The tween handles are left out, so a copy starts with none and cannot kill the animations of its
// source.
AlertAnimator::AlertAnimator(const AlertAnimator& other)
    : engine::Behaviour(other),
      messageBox(other.messageBox),
      canvasGroup(other.canvasGroup),
      animationDuration(other.animationDuration),
      yMoveOffset(other.yMoveOffset) {}

void AlertAnimator::onCloned(const engine::CloneMap& map) {
  // The copied references still name the source's parts; the map swaps them for the clone's own.
  messageBox = map.resolve(messageBox);
  canvasGroup = map.resolve(canvasGroup);
}

void AlertAnimator::ShowAlert(const std::string& message, const std::string& colorCode, float y) {
  // Callers pass the colour without the hash: "ff0000" becomes "#ff0000".
  ShowAlert(message, engine::Color::fromHex(("#" + colorCode).c_str()), y);
}

void AlertAnimator::ShowAlert(const std::string& message, engine::Color textColor, float y) {
  SetupMessage(message, textColor);
  ShowAlert(y);
}

void AlertAnimator::SetupMessage(const std::string& message, engine::Color textColor) {
  if (!messageBox) return;
  messageBox->setText(message);
  messageBox->setColor(textColor);
}

void AlertAnimator::ShowAlert(float y) {
  engine::Log::debug("killing old Tween");
  // Old tweens must end before the position and alpha are reset, or they would go on changing
  // both.
  StopTweenAnimation();
  engine::Log::debug("Playing new Tween");
  // The canvas's world space starts at the screen's lower-left corner, so the
  // toast's x = 0 is the middle of the screen.
  engine::Vec2 middle{0, 0};
  if (const auto* canvas = getComponentInParent<engine::ui::Canvas>()) {
    middle = canvas->rootCanvas().transform().worldRect().center();
  }
  transform().setPosition({middle.x, middle.y + y, 0});
  if (canvasGroup) canvasGroup->setAlpha(1);
  StartTweenAnimation();
}

void AlertAnimator::StartTweenAnimation() {
  engine::Log::debug("Setting Up Tween");
  // The target is relative to the current local position, so the toast must be placed before this
  // runs.
  alertMoveAnimation =
      engine::tween::localMoveY(transform(), transform().localPosition().y + yMoveOffset, animationDuration);
  if (!canvasGroup) return;
  // Delay and fade add up to the move's length: with a duration of 2, the fade waits 0.6, runs 1.4
  // and ends with the move.
  alertFadeAnimation = engine::ui::fade(*canvasGroup, 0, 0.7 * animationDuration)
                           .setDelay(0.3 * animationDuration)
                           .onComplete([group = canvasGroup] {
                             if (group) group->setAlpha(0);
                           });
}

void AlertAnimator::StopTweenAnimation() {
  alertFadeAnimation.kill();
  alertMoveAnimation.kill();
}
