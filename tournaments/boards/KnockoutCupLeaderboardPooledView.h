#pragma once
// A knockout-cup leaderboard row: the player's name, avatar, place and the
// two cup figures (rounds played, win streak) instead of a score; on the
// knockout page also the prize icon of the row's place. Bound by the
// recycling list to its rows and by the league page to the own knockout
// card.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/CosmeticBuilder.h"
#include "network/content/ItemConstants.h"
#include "network/content/RewardType.h"
#include "network/dto/GameMode.h"
#include "tournaments/KnockoutCupUserDetails.h"
#include "tournaments/boards/LeaderBoardDetailPooledData.h"
#include "tournaments/boards/LeaderboardPlace.h"

struct KnockoutLeaderBoardDetailPooledData {
  std::optional<std::vector<ItemConstants::CosmeticItem>> userCosmetic;
  std::string UserID;
  std::string UserName;
  // The place shown; -1: no place.
  int Rank = -1;
  // The cup score (not shown).
  int Cup = 0;
  int WinStreak = 0;
  int TotalPlayedTurns = 0;
};

class KnockoutLeaderBoardDetailPooledDataProvider : public PooledDataProvider<KnockoutLeaderBoardDetailPooledData> {};

class KnockoutCupLeaderboardPooledView : public engine::Behaviour {
 public:
  engine::Ref<CosmeticBuilder> cosmetic;
  engine::Ref<engine::ui::Text> UserNameText, RankText;
  engine::Ref<engine::ui::Image> ImageOfRank, BackgroundImage;
  // Shown only while the view shows the player's own row (not on copies).
  engine::Ref<engine::GameObject> specialCardFunction;
  bool specialBoolean = false;
  engine::ui::Sprite defaultCardBG, userCardBG, personImg;
  engine::Ref<KnockoutCupUserDetails> knockoutUserDetails;
  engine::Ref<engine::ui::Image> rewardImg;
  ::GameMode gameMode = ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP;
  // The prize icon of each reward kind (the catalogue's pack and chest
  // cards stand in here until the catalogue serves them).
  std::map<::RewardType, engine::ui::Sprite> RewardVisuals;
  // The physical prizes of places 1 to 3.
  std::array<engine::ui::Sprite, 3> realRewardSpr;
  std::map<int, engine::ui::Sprite> rankedBackGroundSprites;
  engine::Ref<engine::ui::Text> rewardAmountText;
  // The style of the page owning the list; not owned.
  const LeaderboardPageStyle* style = nullptr;

  // Raised when a list row (not a copy) is bound to the player's own row.
  std::function<void()> onOwnRowBound;

  void SetData(const KnockoutLeaderBoardDetailPooledData& row);
  const KnockoutLeaderBoardDetailPooledData& Data() const { return data_; }
  bool ShowsOwnRow() const { return ownRow_; }

  void onCloned(const engine::CloneMap& map) override;

 private:
  // The prize icon of the row's place; false (the icon hidden) when there
  // is none to show.
  bool ShowPrize(int place);
  void ShowAmount(const std::optional<long long>& amount);

  KnockoutLeaderBoardDetailPooledData data_;
  bool ownRow_ = false;
};
