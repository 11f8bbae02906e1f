#pragma once
// One of the three prize pillars of a board's top places: the prize's
// picture and name with an optional counter, or a coin amount.
//
// FillPrizePillar fills the pillar of place 1, 2 or 3 from a tournament's
// top-place rewards (place 1 first): when every prize is physical the
// pillars show the editor's prize pictures with the prizes' texts; else the
// reward's own card (coin and key packs with their amount as the counter).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/CatalogueCards.h"
#include "items/RewardItemValue.h"
#include "network/content/RewardList.h"

class TournamentPrizePillarHandler : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> prize;
  engine::Ref<engine::GameObject> rewardContainer;
  engine::Ref<engine::ui::Text> prizeName;
  // Its grandparent object is the coin-description block.
  engine::Ref<RewardItemValue> description;
  // May be absent; its parent is the counter block.
  engine::Ref<engine::ui::Text> countText;

  void SetupPrizePillar(const TournamentPrizeCard& card, long long count);
  void SetupPrizePillar(const TournamentPrizeCard& card);
  void SetupCoinPrizePillar(int amount);

  // Fills `pillar` for `place` (1 to 3); false (logged) when the place has
  // no reward, the reward's kind has no pillar look, or it has no picture.
  static bool FillPrizePillar(::GameMode gameMode, const RewardList& topRewards, int place,
                              TournamentPrizePillarHandler& pillar);

  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void showPrize(const TournamentPrizeCard& card);
  void showCounter(bool shown);
};
