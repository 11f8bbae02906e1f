/*
 * Links the menu and the pickers in awake, undoes the menu's link in onDestroy, and answers
 * lookups by mode with null where there is no entry.
 */
#include "menu/modes/LevelSelectionPanelProvider.h"

#include "engine/core/GameObject.h"
#include "menu/MainMenuPanel.h"

void LevelSelectionPanelProvider::awake() {
  if (!mainMenuPanel) mainMenuPanel = getComponentInParent<MainMenuPanel>();
  if (auto* menu = mainMenuPanel.get()) menu->levelSelectionPanelProvider = this;
  for (auto& [mode, panel] : levelSelectionPanels) {
    if (panel) panel->SetCoinCanvas(coinCanvas.get());
  }
}

void LevelSelectionPanelProvider::onDestroy() {
  auto* menu = mainMenuPanel.get();
  // Cleared only while it still points here, so a provider registered later keeps its place.
  if (menu && menu->levelSelectionPanelProvider == this) menu->levelSelectionPanelProvider = nullptr;
}

LevelSelectionPanel* LevelSelectionPanelProvider::GetLevelSelectionPanel(::GameMode parentGameMode) {
  const auto it = levelSelectionPanels.find(parentGameMode);
  return it == levelSelectionPanels.end() ? nullptr : it->second.get();
}
