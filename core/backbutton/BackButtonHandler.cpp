/*
 * Routes the Back key through a stack of actions. `update` detects the key and
 * `HandleBackButtonPress` decides in a fixed order: lock, top action, match state, then the exit
 * prompt. `lateUpdate` ends the waiting period that keeps the prompt from being asked again.
 */
#include "core/backbutton/BackButtonHandler.h"

#include "core/notifications/NotificationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Input.h"
#include "platform/android/Device.h"

namespace {

engine::Ref<BackButtonHandler>& registered() {
  static engine::Ref<BackButtonHandler> handler;
  return handler;
}

void quitApplication() { platform::android::device().quit(); }

}  // namespace

BackButtonHandler* BackButtonHandler::Instance() { return registered().get(); }

void BackButtonHandler::awake() {
  if (BackButtonHandler* first = Instance(); first && first != this) {
    engine::destroy(gameObject());
    return;
  }
  registered() = this;
  gameObject().keepAcrossSceneLoads();
}

BackButtonHandler::BackActionId BackButtonHandler::AddBackAction(BackAction action) {
  const BackActionId id = nextId_++;
  backActions.push_back(Entry{id, std::move(action)});
  return id;
}

void BackButtonHandler::RemoveBackAction() {
  if (!backActions.empty()) backActions.pop_back();
}

bool BackButtonHandler::RemoveBackAction(BackActionId id) {
  for (auto it = backActions.rbegin(); it != backActions.rend(); ++it) {
    if (it->id == id) {
      // A reverse iterator's `base()` points one element past it, so stepping on first gives the
      // element itself. For the last of three entries, `it.base()` is the end and
      // `next(it).base()` is index 2.
      backActions.erase(std::next(it).base());
      return true;
    }
  }
  return false;
}

void BackButtonHandler::ClearBackActions() { backActions.clear(); }

void BackButtonHandler::Lock() { ++lockCount_; }

void BackButtonHandler::Unlock() {
  // A count below zero would swallow the next `Lock()`.
  if (lockCount_ == 0) {
    engine::Log::warning("BackButtonHandler: Unlock() without a matching Lock()");
    return;
  }
  --lockCount_;
}

void BackButtonHandler::update() {
  if (engine::ui::Input::getKeyDown(engine::ui::Key::Escape)) HandleBackButtonPress();
}

void BackButtonHandler::lateUpdate() {
  if (isWaitingForSecondPress && engine::time().time - lastBackPressedTime > doublePressInterval) {
    isWaitingForSecondPress = false;
  }
}

void BackButtonHandler::HandleBackButtonPress() {
  if (lockBack()) return;
  if (!backActions.empty()) {
    // Taken off the stack before it runs, because the action may itself add, remove or clear
    // entries.
    BackAction action = std::move(backActions.back().action);
    backActions.pop_back();
    if (action) action();
    return;
  }
  if (inGame) return;
  const double now = engine::time().time;
  // An ignored press does not restart the interval. With 2 seconds and a prompt at 10.0, a press
  // at 11.5 is dropped and one at 12.5 asks again.
  if (isWaitingForSecondPress && now - lastBackPressedTime <= doublePressInterval) return;
  isWaitingForSecondPress = true;
  lastBackPressedTime = now;
  ShowExitPrompt();
}

void BackButtonHandler::ShowExitPrompt() {
  NotificationSystem* notifications = NotificationSystem::GetInstance();
  if (notifications == nullptr) return;
  notifications->ShowNotification(
      "ExitTheGame", [](const NotificationSystem::CloseAction&) { quitApplication(); },
      [](const NotificationSystem::CloseAction& close) { close(); });
}
