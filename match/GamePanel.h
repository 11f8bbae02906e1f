#pragma once
// The match screen's state that the widgets read while a match runs. The
// screen itself sets it when it is shown and as statuses arrive.
#include "network/dto/GameMode.h"

namespace Panels {

class GamePanel {
 public:
  // The mode of the running match.
  static inline GameMode CurrentGameType = GameMode::PVP_TURN_BASE;

  static bool IsTutorialGame() {
    return CurrentGameType == GameMode::First_GamePlay_TUTORIAL ||
           CurrentGameType == GameMode::Second_GamePlay_TUTORIAL ||
           CurrentGameType == GameMode::Third_GamePlay_Tutorial;
  }
};

}  // namespace Panels
