#pragma once
// A live board: the league board of the player (or the platinum board), the
// top-player board or the difficulty-free board. It asks the server for the
// league data of its mode, lists the players on the recycling list in
// server order (each one's place is its position), keeps the player's own
// row pinned while it is scrolled out of view, and shows the player's own
// card under the list when the player takes part.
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
#include "tournaments/boards/LeaderBoardDetailCardPooledView.h"
#include "tournaments/boards/LeaderBoardDetailPooledData.h"

namespace engine {
class Resources;
}
namespace Modules::Network::Common {
class ServerCall;
}

class LeaderBoardDetailPanel : public engine::Behaviour, public engine::PanelListener {
 public:
  ::GameMode gameMode = ::GameMode::PVP_TURN_BASE;
  engine::Ref<LeaderBoardDetailPooledDataProvider> dataProvider;
  engine::Ref<LeaderBoardDetailCardPooledView> userCard;
  engine::Ref<FakeUserCardController> pinnedCopies;
  engine::Ref<engine::ui::Text> gameModeNameTxt, boardTitle;
  engine::Ref<engine::GameObject> loading;
  LeaderboardPageStyle style;

  bool IsPlatinumLeague() const { return style.platinumView; }
  int PlayerRank() const { return playerRank; }
  int TournamentId() const { return tournamentId; }
  // The coin prizes of places 1 to 3 the leaderboards page left; none when
  // it left none or an unreadable text.
  const std::optional<std::array<int, 3>>& CoinRewards() const { return coinRewards; }
  const std::vector<LeaderBoardDetailPooledData>& Rows() const;

  // The reply's `response` text.
  void HandleReply(const std::string& response);
  void BackButton();

  static void AddTemplates(engine::Resources& resources);

  void onPanelShown() override;
  void onPanelHidden() override;
  void onDestroy() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void SetupPage(const UserActiveLeagueData& data);
  void ShowOwnCard(bool shown);

  int tournamentId = -1;
  int playerRank = -1;
  std::optional<std::array<int, 3>> coinRewards;
  std::shared_ptr<Modules::Network::Common::ServerCall> call_;
  std::uint64_t backAction_ = 0;
};
