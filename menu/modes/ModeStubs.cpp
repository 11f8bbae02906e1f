// Placeholder bodies of the mode widgets until each is built.
#include "menu/modes/GameModeRewardHint.h"
#include "menu/modes/GameModeSelector.h"
#include "menu/modes/LevelSelectionPanelProvider.h"
#include "menu/modes/MatchMakeButton.h"

void GameModeSelector::Init(std::map<::GameMode, GameModeInfo>, std::map<::GameMode, std::optional<engine::UtcTime>>) {}
void GameModeSelector::UpdateEndDates(std::map<::GameMode, engine::UtcTime>) {}
void GameModeSelector::SetupLeagueTimer(::GameMode) {}
// ShowLevels does nothing yet, so calling it leaves the picker as it was.
void LevelSelectionPanel::ShowLevels() {}
// The lookup answers null for each mode, so a caller must test the pointer before using the panel.
LevelSelectionPanel* LevelSelectionPanelProvider::GetLevelSelectionPanel(::GameMode) { return nullptr; }
// The price is ignored: the button keeps the visuals its layout gave it.
void MatchMakeButton::SetButtonVisuals(const Modules::Shop::Models::Price&) {}
void MatchMakeButton::Lock(bool) {}
void GameModeRewardHint::UpdateVisual(int) {}
void GameModeRewardHint::BumpIn(float) {}
void GameModeRewardHint::BumpOut(float, float) {}
