/*
 * Opens the league board of the player's first active tournament from the menu, handing the
 * tournament over through MenuDataHolder before the matching panel is pushed.
 */
#include "tournaments/boards/MenuLeaderboardPusher.h"

#include "core/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "menu/FooterButtonsController.h"
#include "menu/MenuDataHolder.h"
#include "network/ServerAndData/UserData.h"

void MenuLeaderboardPusher::Push() {
  if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Sfx - Click");
  if (auto* footer = FooterButtonsController::Instance()) footer->ChangePage(static_cast<int>(MainPages::LeaderBoard));
  const auto record = ServerAndData::UserData::GetUserTournament();
  // The record, its list and the list's first entry can each be missing; front() below relies on
  // this check.
  if (!record || !record->ActiveTournament || record->ActiveTournament->empty()) {
    engine::Log::warning("The player is in no running tournament: no league board to open");
    return;
  }
  const UserActiveTournamentData& first = record->ActiveTournament->front();
  // The id is stored before the push so that it is already there when the board opens. It is
  // stored even if the matching pusher is not set.
  MenuDataHolder::AddObject("tournament", first.TournamentId);
  if (first.League == League::PLATINUM) {
    // This key is written only on the platinum path; the normal path neither sets nor clears it
    // here.
    MenuDataHolder::AddObject("diamondLeague", true);
    if (platinumPanelPusher) platinumPanelPusher->push();
  } else if (normalPanelPusher) {
    normalPanelPusher->push();
  }
}

void MenuLeaderboardPusher::onCloned(const engine::CloneMap& map) {
  normalPanelPusher = map.resolve(normalPanelPusher);
  platinumPanelPusher = map.resolve(platinumPanelPusher);
}
