#pragma once
// Push notifications: at start the notification channel is registered and
// the permission asked for (when not granted yet), and the tray is cleared;
// coming back from the background clears it again. Each time the main menu
// opens, GetFirebaseTokenAndCreate sends the device's push token, with the
// GameAnalytics user id, to the game server: the socket event
// "NotificationStatusData" (no body) and GET notification_status_data with
// the headers "firebaseDeviceToken" and "gameAnalyticId". The reply is not
// read. The token is fetched once per process and reused; a failed or
// empty fetch sends nothing and is tried again at the next registration.

#include "core/MonoSingleton.h"
#include "services/push/INotification.h"

#include <memory>
#include <string>

namespace Modules::Notification {

class NotificationController : public Packages::Singleton::MonoSingleton<NotificationController> {
 public:
  static constexpr const char* TokenHeader = "firebaseDeviceToken";
  static constexpr const char* AnalyticsIdHeader = "gameAnalyticId";

  // Fire and forget: nothing it meets reaches the caller.
  void GetFirebaseTokenAndCreate();

  const std::string& FirebaseMessagingToken() const { return firebaseMessagingToken_; }
  void FirebaseMessagingToken(std::string token) { firebaseMessagingToken_ = std::move(token); }

 protected:
  void start() override;
  void onApplicationPause(bool paused) override;

 private:
  void Register();

  std::unique_ptr<INotification> _notification;
  std::string firebaseMessagingToken_;
};

}  // namespace Modules::Notification
