#pragma once
// Knows the difficulty picker of each game mode played at a chosen
// difficulty. On creation it registers itself with the main menu and hands
// the menu's coin-counter canvas to every picker.

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "menu/MainMenuPanel.h"
#include "menu/modes/LevelSelectionPanel.h"
#include "network/dto/GameMode.h"

class LevelSelectionPanelProvider : public engine::Behaviour {
 public:
  // Layout.
  std::map<::GameMode, engine::Ref<LevelSelectionPanel>> levelSelectionPanels;
  // The main menu above this object when unset.
  engine::Ref<MainMenuPanel> mainMenuPanel;
  engine::Ref<engine::ui::Canvas> coinCanvas;

  // The picker of that mode, or none.
  LevelSelectionPanel* GetLevelSelectionPanel(::GameMode parentGameMode);

 protected:
  void awake() override;
  void onDestroy() override;
};
