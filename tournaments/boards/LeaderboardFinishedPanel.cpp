#include "tournaments/boards/LeaderboardFinishedPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/backbutton/BackButtonHandler.h"
#include "core/notifications/NotificationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelStack.h"
#include "json/Json.h"
#include "menu/MenuDataHolder.h"
#include "network/Common/ServerCall.h"
#include "tournaments/boards/ReplyText.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"
#include "network/converters/TreeLookup.h"
#include "network/dto/UserShop.h"
#include "tournaments/boards/ModeName.h"

namespace {

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;
using ServerAndData::UserData;

engine::Ref<LeaderboardFinishedPanel> instance_;

std::optional<RewardList> readRewards(const json::Tree* tree) {
  if (!tree || tree->is_null()) return std::nullopt;
  auto rewards = json::fromTree<RewardList>(*tree, json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
  if (!rewards) {
    engine::Log::warning("Rewards not read: {}", rewards.error().describe());
    return std::nullopt;
  }
  RewardList kept;
  for (auto& reward : *rewards) {
    if (reward) kept.push_back(std::move(reward));
  }
  return kept;
}

}  // namespace

LeaderboardFinishedPanel* LeaderboardFinishedPanel::Instance() { return instance_.get(); }

bool LeaderboardFinishedPanel::Loading() const { return loading && loading->activeSelf(); }
bool LeaderboardFinishedPanel::RevealShown() const { return claimedRewardsPanel && claimedRewardsPanel->activeSelf(); }

std::string LeaderboardFinishedPanel::Describe(const IReward& reward) {
  const RewardValue& value = reward.Value();
  const auto count = [&]() -> long long {
    if (const auto* n = std::get_if<std::int64_t>(&value)) return *n;
    return 0;
  };
  switch (reward.RewardType()) {
    case RewardType::COIN:
      return fmt::format("{} سکه", count());
    case RewardType::KEY:
      return fmt::format("{} کلید", count());
    case RewardType::CHEST:
      return "صندوقچه";
    case RewardType::COSMETIC:
      return "لباس تازه";
    case RewardType::POWERUP:
      return "قدرت ویژه";
    case RewardType::PHYSICAL:
      if (const auto* text = std::get_if<std::string>(&value)) return *text;
      return "جایزهٔ واقعی";
    default:
      return "بسته";
  }
}

void LeaderboardFinishedPanel::track(std::shared_ptr<ServerCall> call) {
  calls_.push_back(call);
  call->Send();
}

void LeaderboardFinishedPanel::onPanelShown() {
  instance_ = this;
  engine::Ref<LeaderboardFinishedPanel> self(this);
  if (BackButtonHandler* back = BackButtonHandler::Instance()) {
    backAction_ = back->AddBackAction([self] {
      if (!self) return;
      self->backAction_ = 0;  // the Back key has taken it
      self->BackToLeaderBoards();
    });
  }
  if (claimedRewardsPanel) claimedRewardsPanel->setActive(false);
  if (auto mode = MenuDataHolder::Take<::GameMode>("gameMode")) gameMode = *mode;
  if (gameModeNameTxt) gameModeNameTxt->setText(LeaderboardModeName(gameMode));
  if (MenuDataHolder::Take<int>("prevTournament")) {
    if (playerCard) playerCard->gameObject().setActive(false);
    if (loading) loading->setActive(true);
    topUsersAsked_ = false;
    auto record = ServerCall::Create(EventName::GetUserTournament, EndPointName::get_user_tournament,
                                     ServerCall::Method::Get);
    record->OnEachReply([self](const CallReply& reply) {
      if (self && SucceededResponse(reply)) self->HandleUserTournament(*reply.response());
    });
    record->OnDecided([self](const CallReply& reply) {
      if (self && !SucceededResponse(reply) && self->loading) {
        engine::Log::warning("The finished tournament's record did not arrive (status {})", reply.statusCode());
        self->loading->setActive(false);
      }
    });
    track(record);
    RequestShop();
  }
}

void LeaderboardFinishedPanel::onPanelHidden() {
  CancelCalls();
  if (claimButton) claimButton->setInteractable(true);
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && backAction_ != 0) {
    back->RemoveBackAction(backAction_);
  }
  backAction_ = 0;
}

void LeaderboardFinishedPanel::onDestroy() {
  onPanelHidden();
  if (instance_.get() == this) instance_ = {};
}

void LeaderboardFinishedPanel::CancelCalls() {
  for (auto& call : calls_) call->Cancel();
  calls_.clear();
  if (claimCall_) claimCall_->Cancel();
  claimCall_.reset();
}

void LeaderboardFinishedPanel::BackToLeaderBoards() {
  if (popper && gameObject().activeInHierarchy()) popper->pop();
}

void LeaderboardFinishedPanel::RequestShop() {
  auto shop = ServerCall::Create(EventName::GetUserShop, EndPointName::get_user_shop, ServerCall::Method::Get);
  shop->OnEachReply([](const CallReply& reply) {
    if (!SucceededResponse(reply)) return;
    auto read = json::read<::UserShop>(*reply.response());
    if (read) {
      UserData::SetUserShop(*read);
    } else {
      engine::Log::error("The wallet reply is not a wallet: {}", read.error().describe());
    }
  });
  track(shop);
}

void LeaderboardFinishedPanel::HandleUserTournament(const std::string& response) {
  auto tree = json::parse(response);
  const json::Tree* member = tree && tree->is_object() ? content::memberIgnoringCase(*tree, "userTournament") : nullptr;
  auto record = member ? json::fromTree<::UserTournament>(*member, UserData::UserReadSettings())
                       : json::Result<::UserTournament>(json::Error{"", "no \"userTournament\""});
  const UserPrevTournamentData* entry = record ? PreviousEntryOf(*record, gameMode) : nullptr;
  if (!entry) {
    engine::Log::error("The player's record has no finished tournament of mode {}", static_cast<int>(gameMode));
    if (loading) loading->setActive(false);
    return;
  }
  tournamentId = entry->TournamentId;
  playerLeague = entry->League;
  playerScore = entry->Score;
  if (topUsersAsked_) return;
  topUsersAsked_ = true;
  engine::Ref<LeaderboardFinishedPanel> self(this);
  auto top = ServerCall::Create(EventName::GetTopUsersTournamentById, EndPointName::get_top_users_tournament_by_id,
                                ServerCall::Method::Get);
  top->SetBody(json::dump(json::Tree::object({{"TournamentId", tournamentId}})))
      .SetQueryParam({{"TournamentId", std::to_string(tournamentId)}})
      .OnEachReply([self](const CallReply& reply) {
        if (self && SucceededResponse(reply)) self->HandleTopUsers(*reply.response());
      });
  top->OnDecided([self](const CallReply& reply) {
    if (self && !SucceededResponse(reply) && self->loading) self->loading->setActive(false);
  });
  track(top);
}

void LeaderboardFinishedPanel::HandleTopUsers(const std::string& response) {
  auto tree = json::parse(response);
  if (!tree || !tree->is_object()) {
    engine::Log::error("The top users of tournament {} are not an object", tournamentId);
    if (loading) loading->setActive(false);
    return;
  }
  top3Users.clear();
  if (const json::Tree* users = content::memberIgnoringCase(*tree, "topUsers"); users && users->is_array()) {
    auto read = json::fromTree<std::vector<LeagueStanding>>(*users, UserData::UserReadSettings());
    if (read) {
      top3Users = std::move(read).value();
    } else {
      engine::Log::warning("The top users could not be read: {}", read.error().describe());
    }
  }
  const json::Tree* tournament = content::memberIgnoringCase(*tree, "tournament");
  topUserRewards = tournament && tournament->is_object()
                       ? readRewards(content::memberIgnoringCase(*tournament, "topUsersRewards"))
                       : std::nullopt;
  FillPage();
}

void LeaderboardFinishedPanel::FillPage() {
  for (std::size_t place = 0; place < podium.size(); ++place) {
    FinishedPodiumPlace& slot = podium[place];
    if (place >= top3Users.size()) continue;  // the place keeps its look
    const LeagueStanding& standing = top3Users[place];
    if (slot.root) slot.root->setActive(true);
    if (slot.nameText) slot.nameText->setText(standing.userData.username);
    if (slot.scoreText) {
      const UserActiveTournamentData* entry = ActiveEntryOf(standing.userTournamentData, gameMode);
      slot.scoreText->setText(std::to_string(entry ? entry->Score : 0));
    }
    if (slot.prizeText) {
      const bool hasPrize = topUserRewards && place < topUserRewards->size();
      slot.prizeText->setText(hasPrize ? Describe(*(*topUserRewards)[place]) : "");
    }
  }
  if (playerCard) {
    LeaderBoardDetailPooledData own;
    own.userCosmetic = UserData::GetUserCosmetics();
    own.UserID = UserData::LoadUserId();
    own.UserName = UserData::LoadUserName();
    own.Rank = OwnCardRank;
    own.Cup = playerScore.value_or(0);
    playerCard->gameObject().setActive(true);
    playerCard->SetData(own);
  }
  if (loading) loading->setActive(false);
}

void LeaderboardFinishedPanel::ClaimReward() {
  if (claimCall_) return;  // one tap, one claim
  const bool allPhysical = topUserRewards && !topUserRewards->empty() &&
                           std::all_of(topUserRewards->begin(), topUserRewards->end(), [](const auto& reward) {
                             return reward->RewardType() == RewardType::PHYSICAL;
                           });
  const std::string me = UserData::LoadUserId();
  const bool inTopThree = std::any_of(top3Users.begin(), top3Users.begin() + std::min<std::size_t>(3, top3Users.size()),
                                      [&](const LeagueStanding& s) { return s.userData.userId == me; });
  NotificationSystem* notices = NotificationSystem::Instance();
  if (allPhysical && inTopThree && notices) {
    engine::Ref<LeaderboardFinishedPanel> self(this);
    notices->ShowNotification(
        PhysicalRewardNotification,
        [self](const auto& close) {
          close();
          if (self) self->SendClaim();
        },
        nullptr);
    const auto& shown = NotificationSystem::ActiveNotifications();
    if (std::find(shown.begin(), shown.end(), PhysicalRewardNotification) != shown.end()) return;
    // Without the notice the prize would stay unclaimable: claim at once.
    engine::Log::warning("The physical-prize notice cannot be shown; the claim goes at once");
  }
  SendClaim();
}

void LeaderboardFinishedPanel::SendClaim() {
  if (claimCall_) return;
  if (claimButton) claimButton->setInteractable(false);
  engine::Ref<LeaderboardFinishedPanel> self(this);
  claimCall_ = ServerCall::Create(EventName::ClaimPrevTournamentRewards, EndPointName::claim_prev_tournament_rewards,
                                  ServerCall::Method::Post);
  claimCall_->SetBody(json::dump(json::Tree::object({{"GameMode", static_cast<int>(gameMode)}})))
      .OnDecided([self](const CallReply& reply) {
        if (self) self->HandleClaim(reply);
      });
  claimCall_->Send();
}

void LeaderboardFinishedPanel::HandleClaim(const CallReply& reply) {
  claimCall_.reset();
  if (claimButton) claimButton->setInteractable(true);
  auto tree = SucceededResponse(reply) ? json::parse(*reply.response()) : json::Result<json::Tree>(json::Error{"", "no reply"});
  const json::Tree* member = tree && tree->is_object() ? content::memberIgnoringCase(*tree, "claimedRewards") : nullptr;
  std::optional<RewardList> rewards = readRewards(member);
  if (!rewards) {
    engine::Log::error("The claim was not granted (status {}); no reveal", reply.statusCode());
    return;
  }
  claimed_ = std::move(*rewards);
  RequestShop();
  std::string lines;
  for (const auto& reward : claimed_) lines += (lines.empty() ? "" : "\n") + Describe(*reward);
  if (claimedRewardsText) claimedRewardsText->setText(lines);
  if (claimedRewardsPanel) claimedRewardsPanel->setActive(true);
  if (claimButton) claimButton->gameObject().setActive(false);
}

void LeaderboardFinishedPanel::onCloned(const engine::CloneMap& map) {
  for (auto& place : podium) {
    place.root = map.resolve(place.root);
    place.nameText = map.resolve(place.nameText);
    place.scoreText = map.resolve(place.scoreText);
    place.prizeText = map.resolve(place.prizeText);
  }
  playerCard = map.resolve(playerCard);
  claimButton = map.resolve(claimButton);
  gameModeNameTxt = map.resolve(gameModeNameTxt);
  claimedRewardsText = map.resolve(claimedRewardsText);
  claimedRewardsPanel = map.resolve(claimedRewardsPanel);
  loading = map.resolve(loading);
  popper = map.resolve(popper);
}
