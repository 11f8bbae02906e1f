#pragma once
// An older single-purpose popup, kept for scenes that still hold it: showing
// a card only reports the popup's instance id.

#include "core/notifications/NotificationPanel.h"
#include "engine/core/Behaviour.h"

#include <cstdint>

class OkCancelNotification : public engine::Behaviour {
 public:
  OkCancelNotification() = default;
  OkCancelNotification(const OkCancelNotification& other)
      : engine::Behaviour(other), okButton(other.okButton), title(other.title), description(other.description) {}

  engine::Ref<engine::ui::Button> okButton;
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> description;

  std::int32_t ShowNotif(const NotificationCard& card, const NotificationPanel::ButtonAction& onOkClicked,
                         const NotificationPanel::ButtonAction& onCancelClicked);

  void onCloned(const engine::CloneMap& map) override;
};
