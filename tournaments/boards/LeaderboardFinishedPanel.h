#pragma once
// The results page of the last finished tournament of one mode: the
// player's own card with the final score, the three best players with the
// prizes of their places, and the claim of the tournament's rewards, shown
// in a reveal once the server grants them.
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
#include "tournaments/boards/LeaderBoardDetailCardPooledView.h"

namespace engine {
class PanelPopper;
class Resources;
}  // namespace engine
namespace Modules::Network::Common {
class ServerCall;
struct CallReply;
}  // namespace Modules::Network::Common

// One place on the podium: the player's name, score and the place's prize.
struct FinishedPodiumPlace {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::ui::Text> nameText, scoreText, prizeText;
};

class LeaderboardFinishedPanel : public engine::Behaviour, public engine::PanelListener {
 public:
  static constexpr const char* PhysicalRewardNotification = "GetPhysicalReward";
  // The own card's place: from 1000 on, so it shows the person icon.
  static constexpr int OwnCardRank = 987654321;

  static LeaderboardFinishedPanel* Instance();

  std::array<FinishedPodiumPlace, 3> podium;
  engine::Ref<LeaderBoardDetailCardPooledView> playerCard;
  engine::Ref<engine::ui::Button> claimButton;
  engine::Ref<engine::ui::Text> gameModeNameTxt, claimedRewardsText;
  engine::Ref<engine::GameObject> claimedRewardsPanel, loading;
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

  // The reward as the page writes it: "700 سکه", "2 کلید", a prize's text.
  static std::string Describe(const IReward& reward);

  static void AddTemplates(engine::Resources& resources);

  void onPanelShown() override;
  void onPanelHidden() override;
  void onDestroy() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  void SendClaim();
  void RequestShop();
  void FillPage();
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
