/*
 * Clears the app's notifications, sets up its channel and asks for the notification permission
 * through the push service.
 */
#include "engine/core/Log.h"
#include "platform/push/PushServices.h"
#include "services/push/INotification.h"

namespace Modules::Notification {

namespace {
platform::push::PushServices& push() { return platform::push::PushServices::current(); }
}  // namespace

// The old channel is deleted before one with the same ChannelId is registered, so the order of
// these calls matters. The permission is requested only when it is missing, and the player's
// answer is just logged: the channel is registered whatever they choose.
void AndroidNotificationHandler::Initialize() {
  push().cancelAll();
  push().deleteChannel(ChannelId);
  push().registerChannel({ChannelId, ChannelName, ChannelDescription, ImportanceHigh});
  if (!push().hasPermission(Permission)) {
    push().requestPermission(Permission, [](platform::push::PermissionOutcome outcome) {
      switch (outcome) {
        case platform::push::PermissionOutcome::Granted: engine::Log::info("Notifications: permission granted"); break;
        case platform::push::PermissionOutcome::Denied: engine::Log::info("Notifications: permission denied"); break;
        case platform::push::PermissionOutcome::DeniedAndDontAskAgain:
          engine::Log::info("Notifications: permission denied, not to be asked again");
          break;
      }
    });
  }
}

void AndroidNotificationHandler::ClearSchedulingTable() { push().cancelAll(); }

}  // namespace Modules::Notification
