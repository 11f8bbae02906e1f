#pragma once
// The platform's notification handler: the channel, the permission, and
// the notifications shown by the app. (The game schedules no local
// notifications; the pushes come from its server.)

#include <memory>
#include <string>

namespace Modules::Notification {

class INotification {
 public:
  virtual ~INotification() = default;
  // Prepares the channel and the permission.
  virtual void Initialize() = 0;
  // Cancels every notification shown or scheduled by the app.
  virtual void ClearSchedulingTable() = 0;
};

// The Android handler on the push stand-in (platform/push).
class AndroidNotificationHandler final : public INotification {
 public:
  static constexpr const char* ChannelId = "tarnwick";
  static constexpr const char* ChannelName = "Tarnwick Game";
  static constexpr const char* ChannelDescription = "Generic notifications";
  static constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";
  static constexpr int ImportanceHigh = 4;

  void Initialize() override;
  void ClearSchedulingTable() override;
};

struct NotificationFactory {
  static std::unique_ptr<INotification> GetNotify() { return std::make_unique<AndroidNotificationHandler>(); }
};

}  // namespace Modules::Notification
