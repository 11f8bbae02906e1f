#pragma once
// The prize banner of a league board: the league's first prize (its picture
// and amount) from the live tournament of the mode, over the league's banner
// and title, or the mode's own banner for the real-prize and knockout modes.

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "items/RewardItemValue.h"
#include "network/dto/GameMode.h"
#include "tournaments/LeagueScoreArena.h"

class PrizeBanner : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> bannerImage;
  engine::Ref<engine::ui::Image> leagueTitleImage;
  // Indexed by league minus one, WOOD first.
  std::vector<engine::ui::Sprite> bannerSprites;
  std::vector<engine::ui::Sprite> leagueTitlesSprites;
  std::map<::GameMode, engine::ui::Sprite> gameModeSprites;
  engine::Ref<RewardItemValue> rewardItemValue;
  engine::Ref<engine::ui::Image> rewardImg;

  // A prize kind the banner has no look for is logged and leaves the banner
  // images as they were.
  void SetData(std::optional<League> league, ::GameMode gameMode);

  void onCloned(const engine::CloneMap& map) override;

 private:
  bool showPrize(League league, ::GameMode gameMode);
};
