#pragma once
// A live board: the league board of the player (or the platinum board), the
// top-player board, the knockout-cup board or the difficulty-free board. It
// asks the server for the league data of its mode, lists the players on the
// recycling list in server order (each one's place is its position), keeps
// the player's own row pinned while it is scrolled out of view, and shows
// the player's own card under the list when the player takes part. Around
// the list: the league tabs and the league's prize banner (league board),
// the prize pillars of the top places (platinum board), and the prizes of
// places 1 to 3 with the mode's help on its first reply (top-player and
// knockout boards).
//
// Rows take the place sprites and the platinum flag from the page that owns
// their list (`style`), never from another page.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/panels/PanelListener.h"
#include "engine/ui/Text.h"
#include "network/dto/GameMode.h"
#include "tournaments/Tournament.h"
#include "tournaments/boards/FakeUserCardController.h"
#include "tournaments/boards/KnockoutCupLeaderboardPooledView.h"
#include "tournaments/boards/LeaderBoardDetailCardPooledView.h"
#include "tournaments/boards/LeaderBoardDetailPooledData.h"
#include "tournaments/boards/LeaderboardTabs.h"
#include "tournaments/boards/PrizeBanner.h"
#include "tournaments/boards/TournamentPrizePillar.h"

namespace engine {
class PanelPusher;
class Resources;
}  // namespace engine
namespace Modules::Network::Common {
class ServerCall;
}

class LeaderBoardDetailPanel : public engine::Behaviour, public engine::PanelListener {
 public:
  ::GameMode gameMode = ::GameMode::PVP_TURN_BASE;
  // Push the player's league board and the platinum board.
  engine::Ref<engine::PanelPusher> panelPusher, platinumPanelPusher;
  engine::Ref<LeaderBoardDetailPooledDataProvider> dataProvider;
  // The knockout board's rows.
  engine::Ref<KnockoutLeaderBoardDetailPooledDataProvider> knockoutDataProvider;
  // The own card: of the knockout board, of the difficulty-free board, and
  // of the others.
  engine::Ref<LeaderBoardDetailCardPooledView> userCard;
  engine::Ref<KnockoutCupLeaderboardPooledView> userKnockoutCard;
  engine::Ref<LeaderBoardDetailCardPooledView> userDifficultyFreeCard;
  engine::Ref<FakeUserCardController> pinnedCopies;
  // Each may be absent: a page without it skips its step.
  engine::Ref<LeaderboardDetailTabController> tabController;
  engine::Ref<PrizeBanner> leaguePrizeBanner;
  // Places 1 to 3, shown on the platinum board only (with their parent).
  std::array<engine::Ref<TournamentPrizePillarHandler>, 3> prizePillarHandlers;
  engine::Ref<engine::GameObject> prizePillars;
  engine::Ref<engine::ui::Text> firstRankReward, secondRankReward, thirdRankReward;
  engine::Ref<engine::ui::Text> gameModeNameTxt, boardTitle;
  engine::Ref<engine::GameObject> loading;
  // The list area, between `viewTop` (or `pillarsViewTop` while the pillars
  // show) and `viewBottom`, raised by `offset` while the own card shows.
  engine::Ref<engine::GameObject> view;
  float viewTop = 0, pillarsViewTop = 0, viewBottom = 0, offset = 0;
  LeaderboardPageStyle style;

  bool IsPlatinumLeague() const { return style.platinumView; }
  int PlayerRank() const { return playerRank; }
  int TournamentId() const { return tournamentId; }
  // The coin prizes of places 1 to 3 the leaderboards page left; none when
  // it left none or an unreadable text.
  const std::optional<std::array<int, 3>>& CoinRewards() const { return coinRewards; }
  const std::vector<LeaderBoardDetailPooledData>& Rows() const;
  const std::vector<KnockoutLeaderBoardDetailPooledData>& KnockoutRows() const;
  bool OwnCardShown() const;

  // The reply's `response` text.
  void HandleReply(const std::string& response);
  void BackButton();
  void OpenPlatinumLeague();
  void OpenUserLeague();
  void ShowTournamentHelp();
  void ShowTopUserTournamentHelp(::GameMode mode);

  static void AddTemplates(engine::Resources& resources);

  void onPanelShown() override;
  void onPanelHidden() override;
  void onDestroy() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void SetupPage(const UserActiveLeagueData& data);
  void SetupTabs(const UserActiveLeagueData& data);
  void SetupRows(const UserActiveLeagueData& data);
  void SetupOwnCard(const UserActiveLeagueData& data);
  void SetupPrizeBanner(const UserActiveLeagueData& data);
  void SetupPrizePillars();
  void SetPlacePrizeTexts();
  void ShowOwnCard(bool shown);
  void PlaceView();

  int tournamentId = -1;
  int playerRank = -1;
  bool _showTutorial = false;
  bool ownCardShown_ = false;
  std::optional<std::array<int, 3>> coinRewards;
  std::shared_ptr<Modules::Network::Common::ServerCall> call_;
  std::uint64_t backAction_ = 0;
};
