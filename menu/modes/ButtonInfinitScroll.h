#pragma once
// The endless carousel of game-mode cards in the middle of the main menu.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "menu/modes/GameModeData.h"

class ButtonInfinitScroll : public engine::Behaviour {
 public:
  // Every selection, as the selected card's data.
  static inline engine::Event<const IBISScrollableItemData&> OnItemSelected;
  // Freezes (false) or frees (true) the carousel's buttons; callers invoke it
  // only when it is set. The enabled carousel installs itself here.
  static inline std::function<void(bool)> AllowScroll;
};
