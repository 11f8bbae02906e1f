/*
 * Fills a cloned popup from its card, passes button presses to the caller's actions and manages
 * the popup's hold on the Back key. SetupNotification must run first, since it stores the actions,
 * key and id that the later calls use. A press goes through OnOk or OnCancel to the caller's
 * action, which may call the close operation it receives. That leads to CloseNotifPanel and on to
 * the service, which hides the popup and later destroys it.
 */
#include "core/notifications/NotificationPanel.h"

#include "core/notifications/NotificationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

// Only the template's references and exclude list are copied. The id, key, actions and Back state
// start at their defaults, so a clone never shares another popup's lock or back action.
NotificationPanel::NotificationPanel(const NotificationPanel& other)
    : engine::Behaviour(other),
      okButton(other.okButton),
      cancelButton(other.cancelButton),
      title(other.title),
      description(other.description),
      buttonHandler(other.buttonHandler),
      backButtonExcludes(other.backButtonExcludes) {}

void NotificationPanel::onCloned(const engine::CloneMap& map) {
  okButton = map.resolve(okButton);
  cancelButton = map.resolve(cancelButton);
  title = map.resolve(title);
  description = map.resolve(description);
  buttonHandler = map.resolve(buttonHandler);
}

std::pair<std::int32_t, NotificationPanel*> NotificationPanel::SetupNotification(const NotificationCard& card,
                                                                                 const std::string& notificationKey,
                                                                                 ButtonAction onOkClicked,
                                                                                 ButtonAction onCancelClicked) {
  SetupTexts(card);
  SetupButtonVisual(card);
  SetupButtonActions(std::move(onOkClicked), std::move(onCancelClicked));
  // Computed after SetupButtonActions because it tests the stored onCancel_. An Ok card given a
  // Cancel action still yields false, as it shows no cancel button, and Back then simply closes
  // the popup.
  backPressesCancel_ = onCancel_ && (card.Type() == NotificationType::OkCancel ||
                                     card.Type() == NotificationType::VisualOkCancel);
  uniqueID = static_cast<std::int32_t>(gameObject().instanceId());
  notificationKey_ = notificationKey;
  closing_ = false;

  if (BackButtonHandler* back = BackButtonHandler::Instance()) {
    if (std::find(backButtonExcludes.begin(), backButtonExcludes.end(), notificationKey) != backButtonExcludes.end()) {
      back->Lock();
      // Remembers that this popup took the lock, so that ReleaseBackButton unlocks once and only
      // for a popup that locked.
      holdsBackLock_ = true;
    } else {
      pushBackAction();
    }
  }
  return {uniqueID, this};
}

void NotificationPanel::SetupTexts(const NotificationCard& card) {
  if (title) title->setText(card.Title());
  if (description) description->setText(card.Description());
}

void NotificationPanel::SetupButtonVisual(const NotificationCard& card) {
  if (!buttonHandler) return;
  switch (card.Type()) {
    case NotificationType::Ok:
      buttonHandler->SetupOkButton(card.OkButtonText());
      return;
    case NotificationType::VisualOk:
      buttonHandler->SetVisualOkButton();
      return;
    case NotificationType::OkCancel:
      buttonHandler->SetupOkCancelButton(card.OkButtonText(), card.CancelButtonText());
      return;
    case NotificationType::VisualOkCancel:
      buttonHandler->SetVisualOkCancelButton();
      return;
  }
  engine::Log::error("Notification Type Not Implemented in NotificationButtonHandler!");
}

void NotificationPanel::SetupButtonActions(ButtonAction onOkClicked, ButtonAction onCancelClicked) {
  onOk_ = std::move(onOkClicked);
  onCancel_ = std::move(onCancelClicked);
  if (okButton) {
    // Clearing first keeps handlers of an earlier setup from firing beside the new one.
    okButton->onClick.clear();
    okButton->onClick += [this] { OnOk(onOk_); };
  }
  if (cancelButton) {
    cancelButton->onClick.clear();
    cancelButton->onClick += [this] { OnCancel(onCancel_); };
  }
}

void NotificationPanel::OnOk(const ButtonAction& onConfirm) {
  if (!onConfirm) return;
  // A copy: the action may close and destroy this popup while it runs.
  ButtonAction action = onConfirm;
  // The close operation carries a Ref and tests it, so the caller may keep it and call it later,
  // even after the popup is gone.
  action([panel = engine::Ref<NotificationPanel>(this)] {
    if (panel) panel->CloseNotifPanel();
  });
}

void NotificationPanel::OnCancel(const ButtonAction& onCancel) {
  if (!onCancel) return;
  ButtonAction action = onCancel;
  action([panel = engine::Ref<NotificationPanel>(this)] {
    if (panel) panel->CloseNotifPanel();
  });
}

void NotificationPanel::CloseNotifPanel() {
  // A second call ends here, so an action that calls close twice reaches the service once.
  if (closing_) return;
  closing_ = true;
  ReleaseBackButton();
  if (NotificationSystem* service = NotificationSystem::Instance()) service->CloseNotification(uniqueID, notificationKey_);
}

void NotificationPanel::CloseNotifPanelBackButton() {
  // The back stack has already popped this popup's action.
  backActionId_ = 0;
  if (closing_) return;
  if (backPressesCancel_) {
    // The Cancel action may destroy this popup, so afterwards members are read only through this
    // Ref. The id test below avoids pushing a second back action over one that is still
    // registered.
    engine::Ref<NotificationPanel> self(this);
    OnCancel(onCancel_);
    // A Cancel that leaves the popup open (it reports a problem, say) keeps
    // Back meaning Cancel.
    if (self && !self->closing_ && self->backActionId_ == 0) self->pushBackAction();
    return;
  }
  CloseNotifPanel();
}

void NotificationPanel::pushBackAction() {
  BackButtonHandler* back = BackButtonHandler::Instance();
  if (back == nullptr) return;
  backActionId_ = back->AddBackAction([panel = engine::Ref<NotificationPanel>(this)] {
    if (panel) panel->CloseNotifPanelBackButton();
  });
}

void NotificationPanel::ReleaseBackButton() {
  BackButtonHandler* back = BackButtonHandler::Instance();
  // Resetting the id and the flag makes a repeated call harmless, which closing relies on:
  // CloseNotifPanel calls this, and the service's CloseNotification calls it again.
  if (backActionId_ != 0) {
    if (back) back->RemoveBackAction(backActionId_);
    backActionId_ = 0;
  }
  if (holdsBackLock_) {
    if (back) back->Unlock();
    holdsBackLock_ = false;
  }
}

void NotificationPanel::onDestroy() {
  // HideNotification destroys a popup without going through CloseNotifPanel. Setting the flag here
  // makes a late close call return early.
  closing_ = true;
  ReleaseBackButton();
}
