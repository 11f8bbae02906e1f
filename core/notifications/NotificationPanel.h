#pragma once
// One shown keyed popup, cloned from the service's panel template: title,
// description and the button row. Callers never touch it: their OK and
// Cancel actions receive its close operation and decide whether a press
// closes it.
//
// Back key: the popup pushes one back action while it shows. Back acts as
// the Cancel button when the popup shows one and has a Cancel action (so a
// popup that offers a choice is never left without one), and closes it
// otherwise. For a
// key listed in `backButtonExcludes` the popup locks the Back key instead,
// until it closes by any path. Whatever the popup took from the back stack
// (its own action, its lock) it gives back when it closes or is destroyed,
// and nothing else.

#include "core/backbutton/BackButtonHandler.h"
#include "core/notifications/NotificationButtonHandler.h"
#include "core/notifications/NotificationCard.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class NotificationPanel : public engine::Behaviour {
 public:
  using CloseAction = std::function<void()>;
  // A button's action; it receives the popup's close operation.
  using ButtonAction = std::function<void(const CloseAction&)>;

  NotificationPanel() = default;
  NotificationPanel(const NotificationPanel& other);

  engine::Ref<engine::ui::Button> okButton;
  engine::Ref<engine::ui::Button> cancelButton;
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> description;
  engine::Ref<NotificationButtonHandler> buttonHandler;
  // Keys for which Back is locked while the popup shows.
  std::vector<std::string> backButtonExcludes;
  std::int32_t uniqueID = 0;

  const std::string& NotificationKey() const { return notificationKey_; }

  std::pair<std::int32_t, NotificationPanel*> SetupNotification(const NotificationCard& card,
                                                                const std::string& notificationKey,
                                                                ButtonAction onOkClicked,
                                                                ButtonAction onCancelClicked);
  void SetupTexts(const NotificationCard& card);
  void SetupButtonVisual(const NotificationCard& card);
  void SetupButtonActions(ButtonAction onOkClicked, ButtonAction onCancelClicked);
  void OnOk(const ButtonAction& onConfirm);
  void OnCancel(const ButtonAction& onCancel);
  // The close operation handed to the button actions.
  void CloseNotifPanel();
  // What the popup's back action does once the back stack popped it.
  void CloseNotifPanelBackButton();
  engine::ui::Text* GetDescriptionText() const { return description.get(); }
  void AnimateOpening() {}
  void AnimateClosing() {}

  // Gives back what the popup took from the back stack: its back action, if
  // still pushed, and its lock. Called when it closes and when it is destroyed.
  void ReleaseBackButton();
  bool HoldsBackLock() const { return holdsBackLock_; }

  void onDestroy() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void pushBackAction();

  std::string notificationKey_;
  ButtonAction onOk_;
  ButtonAction onCancel_;
  BackButtonHandler::BackActionId backActionId_ = 0;
  bool holdsBackLock_ = false;
  bool backPressesCancel_ = false;
  bool closing_ = false;
};
