// Placeholder bodies of the play widgets until they are built.
#include "menu/modes/GameModeRewardHint.h"
#include "menu/modes/LevelSelectionPanelProvider.h"
#include "menu/modes/MatchMakeButton.h"
#include "menu/modes/MenuModeLayout.h"

void LevelSelectionPanel::ShowLevels() {}
// No mode has a picker here, whatever the layout registered, so callers have to handle null.
LevelSelectionPanel* LevelSelectionPanelProvider::GetLevelSelectionPanel(::GameMode) { return nullptr; }
void MatchMakeButton::SetButtonVisuals(const Modules::Shop::Models::Price&) {}
void MatchMakeButton::Lock(bool) {}
// The amount is dropped, and the hint's text stays unchanged.
void GameModeRewardHint::UpdateVisual(int) {}
void GameModeRewardHint::BumpIn(float) {}
void GameModeRewardHint::BumpOut(float, float) {}
// Adds no objects, so the menu root is left without a play button or pickers.
void AddPlayLayout(engine::GameObject&) {}
