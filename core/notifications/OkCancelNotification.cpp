/*
 * Ignores the card and both callbacks when shown, and after a clone swaps the three widget
 * references for the ones the clone map gives.
 */
#include "core/notifications/OkCancelNotification.h"

#include "engine/core/GameObject.h"

std::int32_t OkCancelNotification::ShowNotif(const NotificationCard&, const NotificationPanel::ButtonAction&,
                                             const NotificationPanel::ButtonAction&) {
  return static_cast<std::int32_t>(gameObject().instanceId());
}

void OkCancelNotification::onCloned(const engine::CloneMap& map) {
  okButton = map.resolve(okButton);
  title = map.resolve(title);
  description = map.resolve(description);
}
