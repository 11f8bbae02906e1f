#pragma once
// The keyed popups: a title, a description and one or two buttons, defined
// once per key by a card (a data asset) and shown by key from anywhere.
//
//   NotificationSystem::Instance()->ShowNotification(
//       "newMinorUpdate",
//       [](const auto& close) { openStorePage(); close(); },
//       [](const auto& close) { continueBoot(); close(); });
//
// Each action receives the popup's close operation, so the caller alone
// decides whether a press closes it. At most one popup per key shows at a
// time: a key stays registered while its popup shows and for one second
// after it closes, and showing it again meanwhile is ignored. A popup may
// carry a countdown that rewrites "{time}" in its description every frame
// and restarts the application at zero.
//
// The service is process-wide. The first one registered keeps the popups;
// a later copy (the app-wide template loaded after the boot popups) hands
// over the cards it has that the first lacks and removes itself.

#include "core/MonoSingleton.h"
#include "core/containers/SerializableDictionary.h"
#include "core/countdown/Counter.h"
#include "core/notifications/NotificationCard.h"
#include "core/notifications/NotificationPanel.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class NotificationSystem : public Packages::Singleton::MonoSingleton<NotificationSystem> {
 public:
  using CloseAction = NotificationPanel::CloseAction;
  using ButtonAction = NotificationPanel::ButtonAction;

  NotificationSystem() = default;
  NotificationSystem(const NotificationSystem& other);

  // Editor fields.
  engine::Ref<OtherClient::Counter> _counter;
  engine::Ref<NotificationPanel> notificationPanel;  // the template cloned for every popup
  SerializableDictionary<std::string, NotificationCard> notificationsDictionary;
  engine::Ref<engine::Transform> notificationStack;  // the parent of shown popups
  std::vector<std::string> lockedNotifications;

  // The popups now shown or closing, by their unique id.
  const std::map<std::int32_t, engine::Ref<NotificationPanel>>& notifPanels() const { return notifPanels_; }

  // The keys now active (shown, or closed less than a second ago) and the
  // popup of each.
  static const std::vector<std::string>& ActiveNotifications();
  static const std::map<std::string, engine::Ref<NotificationPanel>>& ActiveNotificationObjects();

  static NotificationSystem* GetInstance() { return Instance(); }

  // What a finished countdown runs: the application restart, set by the
  // boot code.
  static std::function<void()> restartApplication;

  void ShowNotification(const std::string& notificationKey, ButtonAction onOk, ButtonAction onCancel,
                        std::optional<std::int64_t> totalSecondsUntilFinish = std::nullopt);
  // Removes the popup of a key at once.
  void HideNotification(const std::string& notificationKey);
  void CloseNotification(std::int32_t id, const std::string& notificationKey);

  void AnimatePanelOpening(NotificationPanel& panel);
  void AnimatePanelClosing(NotificationPanel& panel);

  // "SS:MM:HH": seconds first, the group order of the game's Persian time labels.
  static std::string FormatTime(std::int32_t totalSeconds);
  static void HandleEvents(const std::string& notificationKey);

  void awake() override;
  void onCloned(const engine::CloneMap& map) override;

 protected:
  void OnCreateSingleton() override;

 private:
  static void removeActive(const std::string& key);
  void startCountdown(NotificationPanel& panel, std::int64_t seconds);

  std::map<std::int32_t, engine::Ref<NotificationPanel>> notifPanels_;
};
