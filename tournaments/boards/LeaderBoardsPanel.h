#pragma once
// The page behind the tab bar's leaderboards tab: it asks for the running
// tournaments and then for the player's record, fills the three live
// banners (the main league, the top-player tournament, the knockout cup)
// and up to four banners of the last finished tournaments, and pushes the
// board or results page a banner asks for. It also keeps, for the process,
// the table of running tournaments that the boards read.
//
// The page never stays loading: without a difficulty-free tournament, with
// a reply that is not read or with no reply at all, it still asks for the
// record (once per showing) and fills the banners from what it has.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/events/Connection.h"
#include "engine/panels/PanelListener.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "tournaments/LeagueScoreArena.h"
#include "tournaments/Tournament.h"
#include "tournaments/UserTournament.h"
#include "tournaments/boards/LeaderBoardBanner.h"

namespace engine {
class Resources;
}
namespace Modules::Network::Common {
class ServerCall;
struct CallReply;
}  // namespace Modules::Network::Common

class LeaderBoardsPanel : public engine::Behaviour, public engine::PanelListener {
 public:
  static constexpr const char* TemplateName = "LeaderBoardsPanel";
  static constexpr const char* TotalNumberOpenedAvgKey = "LeaderboardTotalNumberOpenedAvg";
  static constexpr const char* FirstLeaderboardEnterKey = "FirstLeaderboardEnter";
  static constexpr const char* TournamentCoinRewardsKey = "TournamentCoinRewards";
  static constexpr const char* PhysicalRewardIdKey = "PhysicalRewardID";

  // Every running tournament seen by a page, by mode; entries are replaced,
  // never dropped.
  static inline std::map<::GameMode, ::Tournament> activeTournaments;
  // The page banners call back into: the first one created, while it lives.
  static LeaderBoardsPanel* Instance();
  // Showings of the page in this process.
  static inline int TotalNumberOpenedInSession = 0;
  static int TotalNumberOpenedAvg();

  engine::Ref<LeaderBoardBanner> mainEventBanner, physicalEventBanner, knockoutEventBanner;
  engine::Ref<LeaderBoardBanner> previousEventBanner, previousRealRewardEventBanner,
      previousKnockoutRewardEventBanner, previousPVPDifficultyFreeEventBanner;
  // The section holding the finished banners.
  engine::Ref<engine::GameObject> finishedSection;
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::PanelPusher> liveTournamentDiamondPanelPusher, liveTournamentPanelPusher,
      pvpDifficultyPanelPusher, topUserLiveTournamentPanelPusher, knockoutCupDetailPanelPusher,
      finishedTournamentPanelPusher, knockoutFinishedTournamentPanelPusher, pvpDifficultyFinishedPanelPusher;

  // The push operations the banners call.
  void pushLiveDetailPanel(bool force);
  void pushPVPDifficultyPanel();
  void pushTopUserLiveDetailPanel(bool force);
  void PushKnockoutUserLiveDetailPanel(bool force);
  void pushPreviousDetailPanel();
  void PushPreviousKnockoutDetailPanel();
  void PushPreviousPVPDifficultyFreeDetailPanel();
  void CheckIfUserIsPlatinum() { userIsPlatinum = userLeague == League::PLATINUM; }

  // The two replies' `response` texts.
  void HandleActiveTournaments(const std::string& response);
  void HandleUserTournament(const std::string& response);

  // Whether the page still waits for its data.
  bool Loading() const;
  bool UserIsPlatinum() const { return userIsPlatinum; }

  static void AddTemplate(engine::Resources& resources);

  void awake() override;
  void onDestroy() override;
  void onPanelShown() override;
  void onPanelHidden() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void RequestUserTournament();
  void ApplyActiveGameModes(const std::map<::GameMode, bool>& states);
  void SetupFinishedBanners(const std::optional<::UserTournament>& record);
  void HandlePannelsData();
  void CancelCalls();
  void CountOpening();

  League userLeague = League::WOOD;
  int userScore = -1;
  int topUserTournamentScore = -1;
  int currentTournament = -1;
  std::optional<engine::UtcTime> finishTime;
  bool userIsPlatinum = false;
  bool handledActiveGameModeState = false;
  bool recordRequested_ = false;
  bool bannersFilled_ = false;
  std::shared_ptr<Modules::Network::Common::ServerCall> tournamentsCall_, recordCall_;
  engine::ScopedConnection activeModes_;
  std::uint64_t backAction_ = 0;
};
