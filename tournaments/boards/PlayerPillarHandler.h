#pragma once
// One of the three player pillars of a finished tournament's results: the
// player's avatar and name with either their score or, in the knockout cup,
// their rounds and win streak.

#include <string>
#include <vector>

#include "core/widgets/IncompleteTextWithInfoPopup.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "items/CosmeticBuilder.h"
#include "network/content/ItemConstants.h"
#include "tournaments/KnockoutCupUserDetails.h"

struct TournamentPlayerPillarData {
  std::string Name;
  // Already formatted.
  std::string Score;
  std::vector<ItemConstants::CosmeticItem> Cosmetics;
};

struct KnockoutPlayerPillarData {
  std::string Name;
  int TurnsPlayed = 0;
  int WinStreak = 0;
  std::vector<ItemConstants::CosmeticItem> Cosmetics;
};

class PlayerPillarHandler : public engine::Behaviour {
 public:
  engine::Ref<CosmeticBuilder> cosmeticBuilder;
  engine::Ref<engine::ui::Text> playerName;
  // Its parent object is the score block.
  engine::Ref<engine::ui::Text> playerScore;
  // Both optional: a compact score text, and the knockout cup's details.
  engine::Ref<IncompleteTextWithInfoPopup> incompleteTextWithInfoPopup;
  engine::Ref<KnockoutCupUserDetails> knockoutDetails;

  void SetData(const TournamentPlayerPillarData& data);
  void SetData(const KnockoutPlayerPillarData& data);
  // An empty place: nothing of the player shows.
  void DisablePillar();

  void onCloned(const engine::CloneMap& map) override;

 private:
  void showPlayer(const std::string& name, const std::vector<ItemConstants::CosmeticItem>& cosmetics);
  void showScoreBlock(bool shown);
  void showKnockoutDetails(bool shown);
};
