#pragma once
// The view of a league or top-user leaderboard row, bound by the recycling
// list to the row it shows, and by the pages to the player's own card and
// the two pinned copies of it.

#include <functional>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/CosmeticBuilder.h"
#include "items/RankHandler.h"
#include "network/dto/GameMode.h"
#include "tournaments/boards/LeaderBoardDetailPooledData.h"
#include "tournaments/boards/LeaderboardPlace.h"

class LeaderBoardDetailCardPooledView : public engine::Behaviour {
 public:
  engine::Ref<CosmeticBuilder> cosmetic;
  engine::Ref<engine::ui::Text> UserNameText, RankText;
  engine::Ref<engine::ui::Image> ImageOfRank, BackgroundImage;
  engine::Ref<::RankHandler> RankHandler;
  // Shown only while the view shows the player's own row (not on copies).
  engine::Ref<engine::GameObject> ownRowMarker;
  // True on the two pinned copies of the own row.
  bool specialBoolean = false;
  engine::ui::Sprite defaultCardBG, userCardBG, personImg;
  // Row backgrounds of places 1 to 3.
  std::map<int, engine::ui::Sprite> rankedBackGroundSprites;
  ::GameMode gameMode = ::GameMode::PVP_TURN_BASE;
  // The style of the page owning the list; not owned.
  const LeaderboardPageStyle* style = nullptr;

  // Raised when a list row (not a copy) is bound to the player's own row.
  std::function<void()> onOwnRowBound;

  void SetData(const LeaderBoardDetailPooledData& row);
  const LeaderBoardDetailPooledData& Data() const { return data_; }
  bool ShowsOwnRow() const { return ownRow_; }

  void onCloned(const engine::CloneMap& map) override;

 private:
  LeaderBoardDetailPooledData data_;
  bool ownRow_ = false;
};
