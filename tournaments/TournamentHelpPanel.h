#pragma once
// A game mode's help, in its least form: whether the player has seen it,
// kept as a preference flag "<mode name>_GameMode_Info_Seen" (only its
// presence counts). Until the help page is built, showing it as a tutorial
// marks it seen and continues at once with the caller's close action.

#include <functional>

#include "network/dto/GameMode.h"

class TournamentHelpPanel {
 public:
  static constexpr const char* GameModeInfoPrefix = "_GameMode_Info_Seen";

  static bool InfoHasShownAlready(::GameMode gameMode);
  // Marks the help seen, then runs `onClose` as closing the help would.
  static void ShowPanelAsTutorial(::GameMode gameMode, std::function<void()> onClose);
};
