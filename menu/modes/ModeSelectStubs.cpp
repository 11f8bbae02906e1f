// Placeholder bodies of the mode selection until it is built.
#include "menu/modes/GameModeSelector.h"
#include "menu/modes/MenuModeLayout.h"

void GameModeSelector::Init(std::map<::GameMode, GameModeInfo>, std::map<::GameMode, std::optional<engine::UtcTime>>) {}
void GameModeSelector::UpdateEndDates(std::map<::GameMode, engine::UtcTime>) {}
void GameModeSelector::SetupLeagueTimer(::GameMode) {}
void AddModeSelectLayout(engine::GameObject&) {}
