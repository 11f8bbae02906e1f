/*
 * Asks for confirmation through a two-button modal from the shared notification pusher; without a
 * pusher it only logs a warning.
 */
#include "match/hud/InGameSettings.h"

#include "core/modals/NotificationPusher.h"
#include "engine/core/Log.h"

void InGameSettings::ConfirmExit() {
  NotificationPusher* pusher = NotificationPusher::Instance();
  if (!pusher) {
    engine::Log::warning("No modal pusher for the exit confirmation");
    return;
  }
  pusher->ShowModal(ModalPanelData(kTitle, kBody, kExit, kBack, ModalPanelData::ModalType::OkCancel, [] {}, nullptr));
}
