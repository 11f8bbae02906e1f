#pragma once
// The tournament pillar of the main menu: black-and-white and colour
// pictures of the player's active tournament, once there is one.

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

class MenuTournamentPillar : public engine::Behaviour {
 public:
  // Tournament id -> picture, in the layout's order.
  std::map<int, engine::ui::Sprite> tournamentPillarBWSprite, tournamentPillarColorSprite;
  engine::Ref<engine::ui::Image> bwPillarImage, colorPillarImage;

  // Ids below 4 take their own entry (none when the map has none); 4 and
  // above take the first entry.
  void SetPillarSprite(int tournamentId);

 protected:
  // Waits, frame by frame, for the player's active tournament.
  void start() override;

 private:
  engine::Routine WaitForActiveTournament();
};
