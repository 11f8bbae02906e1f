/*
 * Picks a league from the active game mode or the score, then shows that league's border, or
 * NoBorderVisual when the map has none.
 */
#include "items/RankBorderHandler.h"

#include "core/managers/GameManager.h"

std::optional<League> RankBorderHandler::LeagueOf(int rank) {
  switch (Managers::GameManager::ActiveGameMode) {
    // League{} is the enum's zero value, returned whatever the score; only the default branch
    // reads rank.
    case ::GameMode::PVP_TURN_BASE_REAL_REWARD: return League{};
    case ::GameMode::PVP_DIFFICULTY_FREE: return League::DIFFICULTY_FREE;
    case ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP: return League::KNOCKOUT;
    default: return Managers::GameManager::LeagueScoreArena.FindUserLeagueByScore(rank);
  }
}

void RankBorderHandler::SetBorder(int rank) {
  if (!rankBorder) return;
  const std::optional<League> league = LeagueOf(rank);
  const auto it = league ? LeagueBorderVisual.find(*league) : LeagueBorderVisual.end();
  rankBorder->setSprite(it != LeagueBorderVisual.end() ? it->second : NoBorderVisual);
}
