#pragma once
// A bare boot screen for a separate test scene: the connect button boots the
// managers (no environment document, no version check) and the configured
// panel is pushed once they are complete.

#include "engine/core/Behaviour.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"  // PanelPusher copies need the complete type
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

namespace Code::OtherClient {

class InitialPanel : public engine::Behaviour {
 public:
  InitialPanel() = default;
  InitialPanel(const InitialPanel& other)
      : engine::Behaviour(other), panelPusher(other.panelPusher), dropdown(other.dropdown), connectButton(other.connectButton) {}

  engine::Ref<engine::PanelPusher> panelPusher;
  engine::Ref<engine::ui::Dropdown> dropdown;
  engine::Ref<engine::ui::Button> connectButton;

  void InitGame();
  void OnComplete();

  void start() override;
  void onCloned(const engine::CloneMap& map) override;
};

}  // namespace Code::OtherClient
