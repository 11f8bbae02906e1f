// The main menu's active tournaments: end dates for the selector and the
// restart at the end of the top-players tournament.

#include "core/managers/GameManager.h"
#include "engine/core/Log.h"
#include "json/Json.h"
#include "menu/GameModeKey.h"
#include "menu/MainMenuPanel.h"
#include "menu/TournamentEndRestart.h"
#include "menu/modes/GameModeSelector.h"
#include "network/ServerAndData/UserData.h"

// Merges the reply into activeTournaments: a mode that is absent or unreadable keeps its earlier
// tournament.
void MainMenuPanel::HandleGetActiveTournamentComplete(const std::string& response) {
  auto reply = json::parse(response);
  if (!reply || !reply->is_object()) {
    engine::Log::error("The active-tournament reply is not a JSON object");
    return;
  }
  for (const auto& [name, value] : reply->items()) {
    const std::optional<::GameMode> mode = GameModeOfKey(name, false);
    if (!mode) continue;
    auto tournament = json::fromTree<::Tournament>(value, ServerAndData::UserData::UserReadSettings());
    if (!tournament) {
      engine::Log::warning("The active tournament of game mode {} could not be read: {}", name,
                           tournament.error().describe());
      continue;
    }
    activeTournaments.insert_or_assign(*mode, std::move(*tournament));
  }
  // Copies the dates of all held tournaments, not only those in this reply, so the selector gets
  // the full set.
  for (const auto& [mode, tournament] : activeTournaments) tournamentEndDates[mode] = tournament.EndDate;
  if (gameModeSelector) gameModeSelector->UpdateEndDates(tournamentEndDates);

  // Stopped before the lookup, so the earlier arming is dropped even when there is no top-players
  // date to arm again.
  TournamentEndRestart::Stop();
  const auto topPlayers = tournamentEndDates.find(::GameMode::PVP_TURN_BASE_REAL_REWARD);
  // When arming reports that the restart has already happened, the method leaves at once and sets
  // up no league timer. With any other outcome, or no such tournament, the timer follows.
  if (topPlayers != tournamentEndDates.end() &&
      TournamentEndRestart::Arm(topPlayers->second) == TournamentEndRestart::Outcome::RestartedNow) {
    return;
  }
  if (gameModeSelector) gameModeSelector->SetupLeagueTimer(Managers::GameManager::ActiveGameMode);
}
