#pragma once
// The last part of a game mode's analytics design events:
// "InGameReward_Normal_7days" for mode 1 ... "RealReward_Knockout_7days" for
// mode 6; none for the modes that carry no label (7 and 8).
#include "network/dto/GameMode.h"

namespace Managers {

inline const char* GameModeLabel(GameMode mode) {
  switch (mode) {
    case GameMode::PVP_TURN_BASE: return "InGameReward_Normal_7days";
    case GameMode::First_GamePlay_TUTORIAL: return "First_Tutorial";
    case GameMode::Second_GamePlay_TUTORIAL: return "Second_Tutorial";
    case GameMode::PVP_TURN_BASE_REAL_REWARD: return "RealReward_Normal_7days";
    case GameMode::Third_GamePlay_Tutorial: return "Third_Tutorial";
    case GameMode::PVP_TURN_BASE_KNOCKOUT_CUP: return "RealReward_Knockout_7days";
    case GameMode::PVP_DIFFICULTY_FREE:
    case GameMode::DISABLED: return nullptr;
  }
  return nullptr;
}

}  // namespace Managers
