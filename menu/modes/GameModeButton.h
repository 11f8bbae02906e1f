#pragma once
// The older per-mode button: a selected and a not-selected look, a
// remaining-time text, and a click that names its mode.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "network/dto/GameMode.h"

class GameModeButton : public engine::Behaviour {
 public:
  ::GameMode GameMode = ::GameMode::PVP_TURN_BASE;
  engine::Ref<engine::ui::Button> Button;
  engine::Ref<engine::GameObject> notSelectedState;
  engine::Ref<engine::GameObject> selectedState;
  engine::Ref<engine::ui::Text> remainingTime;

  engine::Event<::GameMode> OnClick;

  void Selected();
  void NotSelected();
  void SetRemaining(std::string_view text);

 protected:
  void start() override;

 private:
  void ShowSelected(bool selected);

  engine::ScopedConnection click_;
};
