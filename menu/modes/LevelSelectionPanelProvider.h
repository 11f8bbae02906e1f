#pragma once
// Knows the difficulty picker of each game mode played at a chosen
// difficulty.

#include "engine/core/Behaviour.h"
#include "network/dto/GameMode.h"

class LevelSelectionPanel : public engine::Behaviour {
 public:
  // Opens the picker.
  void ShowLevels();
};

class LevelSelectionPanelProvider : public engine::Behaviour {
 public:
  // The picker of that mode, or none.
  LevelSelectionPanel* GetLevelSelectionPanel(::GameMode parentGameMode);
};
