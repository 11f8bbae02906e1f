/*
 * Polls the user data once per frame until a tournament is active, then sets both pillar pictures
 * once; a later change of tournament needs another SetPillarSprite call.
 */
#include "menu/decor/MenuTournamentPillar.h"

#include <optional>

#include "network/ServerAndData/UserData.h"

namespace {

// The first entry is the one with the lowest key: with keys 1 to 3, id 7 takes picture 1, id 2 its
// own, and id 0 none.
std::optional<engine::ui::Sprite> pillarSprite(const std::map<int, engine::ui::Sprite>& sprites, int id) {
  if (id >= 4) return sprites.empty() ? std::nullopt : std::optional<engine::ui::Sprite>(sprites.begin()->second);
  const auto it = sprites.find(id);
  return it == sprites.end() ? std::nullopt : std::optional<engine::ui::Sprite>(it->second);
}

}  // namespace

void MenuTournamentPillar::start() { startRoutine(WaitForActiveTournament()); }

engine::Routine MenuTournamentPillar::WaitForActiveTournament() {
  while (!ServerAndData::UserData::GetActiveTournament()) co_await engine::nextFrame();
  SetPillarSprite(ServerAndData::UserData::GetActiveTournament()->TournamentId);
}

void MenuTournamentPillar::SetPillarSprite(int tournamentId) {
  if (auto* bw = bwPillarImage.get()) bw->setSprite(pillarSprite(tournamentPillarBWSprite, tournamentId));
  if (auto* color = colorPillarImage.get()) color->setSprite(pillarSprite(tournamentPillarColorSprite, tournamentId));
}
