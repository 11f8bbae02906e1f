/*
 * Boots the MasterManager when the connect button is pressed and pushes the configured panel once
 * it reports completion. The button is disabled only after Init() was called, so without a manager
 * it stays pressable.
 */
#include "core/testboot/InitialPanel.h"

#include "core/managers/MasterManager.h"
#include "engine/core/Log.h"

namespace Code::OtherClient {

void InitialPanel::onCloned(const engine::CloneMap& map) {
  panelPusher = map.resolve(panelPusher);
  dropdown = map.resolve(dropdown);
  connectButton = map.resolve(connectButton);
}

void InitialPanel::start() {
  if (dropdown) {
    dropdown->clearOptions();
    dropdown->setValue(0);
  }
  if (connectButton) connectButton->onClick += [this] { InitGame(); };
}

void InitialPanel::InitGame() {
  ::Managers::MasterManager* master = ::Managers::MasterManager::Instance();
  if (master == nullptr) {
    engine::Log::error("InitialPanel: no MasterManager to boot");
    return;
  }
  // Subscribed before Init(), so a completion raised during Init() itself is not missed.
  master->OnComplete.add(this, &InitialPanel::OnComplete);
  master->Init();
  // A second press is impossible.
  if (connectButton) connectButton->setInteractable(false);
}

void InitialPanel::OnComplete() {
  if (panelPusher) panelPusher->push();
}

}  // namespace Code::OtherClient
