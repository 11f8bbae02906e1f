#pragma once
// The view of a league or top-user leaderboard row, bound by the recycling
// list to the row it shows, and by the pages to the player's own card and
// the two pinned copies of it. On the board of its prize mode (top users
// here, difficulty-free for the subclass) a row also shows the prize of its
// place.

#include <array>
#include <functional>
#include <map>

#include "core/widgets/IncompleteTextWithInfoPopup.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/CosmeticBuilder.h"
#include "items/RankHandler.h"
#include "network/content/RewardType.h"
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
  // The prize of the row's place: its icon, the key's icon (the other kinds
  // take their catalogue card's), the physical prizes of places 1 to 3, and
  // the amount of a coin or key prize (its parent shown with it).
  engine::Ref<engine::ui::Image> rewardImg;
  std::map<::RewardType, engine::ui::Sprite> RewardVisuals;
  std::array<engine::ui::Sprite, 3> realRewardSpr;
  engine::Ref<engine::ui::Text> rewardAmountText;
  // The style of the page owning the list; not owned.
  const LeaderboardPageStyle* style = nullptr;

  // Raised when a list row (not a copy) is bound to the player's own row.
  std::function<void()> onOwnRowBound;

  virtual void SetData(const LeaderBoardDetailPooledData& row);
  const LeaderBoardDetailPooledData& Data() const { return data_; }
  bool ShowsOwnRow() const { return ownRow_; }

  void onCloned(const engine::CloneMap& map) override;

 protected:
  // The mode whose board shows prize icons.
  virtual ::GameMode PrizeMode() const { return ::GameMode::PVP_TURN_BASE_REAL_REWARD; }
  // Shows the prize of `place`, or hides the icon when there is none to
  // show (no live tournament, no league for the place, no picture).
  void ShowPrize(int place);
  void SetBackground(const engine::ui::Sprite& sprite);
  void SetRankedBackground(int place);

  LeaderBoardDetailPooledData data_;
  bool ownRow_ = false;

 private:
  bool FindPrize(int place);
  void ShowAmount(const std::optional<long long>& amount);
};

// A difficulty-free row: the score is a compact coin count over a score
// background instead of the league cup, and places 1 to 3 take their ranked
// row background on every board.
class PVPDifficultyLeaderBoardDetailCardPooledView : public LeaderBoardDetailCardPooledView {
 public:
  engine::Ref<engine::ui::Image> scoreImage;
  engine::ui::Sprite defaultScoreBG, userScoreBG;
  engine::Ref<IncompleteTextWithInfoPopup> coins;
  // Score backgrounds keyed by place 1 to 3; key 3 also serves places 4 to
  // 999.
  std::map<int, engine::ui::Sprite> scoreImagesBacks;

  void SetData(const LeaderBoardDetailPooledData& row) override;

  void onCloned(const engine::CloneMap& map) override;

 protected:
  ::GameMode PrizeMode() const override { return ::GameMode::PVP_DIFFICULTY_FREE; }
};
