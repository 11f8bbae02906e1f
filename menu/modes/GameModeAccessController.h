#pragma once
// Keeps the mode selector's buttons usable only once the third gameplay
// tutorial is passed; checked each time it is enabled.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

class GameModeAccessController : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ui::Button>> buttons;

  void EnableSelectorButtons();
  void DisableSelectorButtons();

 protected:
  void onEnable() override;

 private:
  void setInteractable(bool value);
};
