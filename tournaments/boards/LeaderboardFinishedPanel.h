#pragma once
// The results page of the last finished tournament of one mode: the
// player's league banner and own card with the final score (or knockout
// figures), the three best players on their pillars over the prizes of
// their places, and the claim of the tournament's rewards, shown in the
// reward reveal once the server grants them.
//
// One tap sends one claim: the claim button stays off from the tap until
// the claim is decided (the first success of either transport, or the
// refusal when no success can come) or the page is hidden. Only a 200 reply
// carrying "claimedRewards" opens the reveal.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/panels/PanelListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "network/content/RewardList.h"
#include "network/dto/GameMode.h"
#include "tournaments/Tournament.h"
#include "tournaments/KnockoutCupUserDetails.h"
#include "tournaments/boards/LeaderBoardDetailCardPooledView.h"
#include "tournaments/boards/PlayerPillarHandler.h"
#include "tournaments/boards/PrizeBanner.h"
#include "tournaments/boards/TournamentPrizePillar.h"

class ChestUnlockedModal;

namespace engine {
class PanelPopper;
class Resources;
}  // namespace engine
namespace Modules::Network::Common {
class ServerCall;
struct CallReply;
}  // namespace Modules::Network::Common

class LeaderboardFinishedPanel : public engine::Behaviour, public engine::PanelListener {
 public:
  static constexpr const char* PhysicalRewardNotification = "GetPhysicalReward";
  // The own card's place: from 1000 on, so it shows the person icon.
  static constexpr int OwnCardRank = 987654321;

  static LeaderboardFinishedPanel* Instance();

  // Places 1, 2, 3.
  std::array<engine::Ref<PlayerPillarHandler>, 3> playerPillar;
  std::array<engine::Ref<TournamentPrizePillarHandler>, 3> prizePillar;
  engine::Ref<PrizeBanner> prizeImage;
  engine::Ref<LeaderBoardDetailCardPooledView> playerCard;
  // The player's knockout figures, shown in place of the own card's score.
  engine::Ref<KnockoutCupUserDetails> playerKnockoutDetails;
  engine::Ref<engine::ui::Button> claimButton;
  engine::Ref<engine::ui::Text> gameModeNameTxt;
  engine::Ref<ChestUnlockedModal> claimedRewardsPanel;
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::PanelPopper> popper;
  LeaderboardPageStyle style;

  void ClaimReward();
  void BackToLeaderBoards();

  // The replies' `response` texts.
  void HandleUserTournament(const std::string& response);
  void HandleTopUsers(const std::string& response);
  void HandleClaim(const Modules::Network::Common::CallReply& reply);

  ::GameMode GameMode() const { return gameMode; }
  bool Loading() const;
  bool RevealShown() const;
  const RewardList& ClaimedRewards() const { return claimed_; }

  static void AddTemplates(engine::Resources& resources);

  void onPanelShown() override;
  void onPanelHidden() override;
  void onDestroy() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void SendClaim();
  void RequestShop();
  void FillPage();
  void FillPlayerPillar(std::size_t place);
  void TrackClaimedRewards() const;
  void CancelCalls();
  void track(std::shared_ptr<Modules::Network::Common::ServerCall> call);

  ::GameMode gameMode = ::GameMode::PVP_TURN_BASE;
  int tournamentId = 0;
  std::optional<League> playerLeague;
  std::optional<int> playerScore;
  std::vector<LeagueStanding> top3Users;
  std::optional<RewardList> topUserRewards;
  RewardList claimed_;
  bool topUsersAsked_ = false;
  std::vector<std::shared_ptr<Modules::Network::Common::ServerCall>> calls_;
  std::shared_ptr<Modules::Network::Common::ServerCall> claimCall_;
  std::uint64_t backAction_ = 0;
};
