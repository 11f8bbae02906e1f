/*
 * Shows the results of a finished tournament and lets the player claim its rewards. Showing the
 * panel takes the mode from the menu data and, if a finished tournament was announced there,
 * starts a chain: the player's record gives the tournament id, the id is used to ask for the top
 * users, and their reply fills the page. A wallet refresh runs beside that chain and again after a
 * granted claim. Callbacks that touch the panel hold a checked reference to it, and hiding the
 * panel cancels whatever is still under way. The loading sign is cleared at the end of the chain
 * or at the step that fails.
 */
#include "tournaments/boards/LeaderboardFinishedPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/badges/BadgeCenter.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/notifications/NotificationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelStack.h"
#include "items/ChestUnlockedModal.h"
#include "items/InfoBuilder.h"
#include "json/Json.h"
#include "menu/MenuDataHolder.h"
#include "network/Common/ServerCall.h"
#include "tournaments/boards/ReplyText.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"
#include "network/converters/TreeLookup.h"
#include "network/dto/UserShop.h"
#include "services/GameAnalyticsManager.h"
#include "shop/RewardAnalytics.h"
#include "tournaments/boards/ModeName.h"

namespace {

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;
using ServerAndData::UserData;

// The panel shown last, set on showing rather than on creation. It is empty before the first
// showing and after that panel is destroyed.
engine::Ref<LeaderboardFinishedPanel> instance_;

// No value means the list was absent, null or unreadable; an empty list is a valid result. Callers
// depend on the difference: a claim answered with an empty list counts as granted, one without a
// list does not.
std::optional<RewardList> readRewards(const json::Tree* tree) {
  if (!tree || tree->is_null()) return std::nullopt;
  auto rewards = json::fromTree<RewardList>(*tree, json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
  if (!rewards) {
    engine::Log::warning("Rewards not read: {}", rewards.error().describe());
    return std::nullopt;
  }
  // Null entries are dropped, so a list of three with one null yields two. The check for physical
  // prizes in ClaimReward dereferences every entry and relies on this.
  RewardList kept;
  for (auto& reward : *rewards) {
    if (reward) kept.push_back(std::move(reward));
  }
  return kept;
}

}  // namespace

LeaderboardFinishedPanel* LeaderboardFinishedPanel::Instance() { return instance_.get(); }

bool LeaderboardFinishedPanel::Loading() const { return loading && loading->activeSelf(); }
bool LeaderboardFinishedPanel::RevealShown() const {
  return claimedRewardsPanel && claimedRewardsPanel->gameObject().activeSelf();
}

// Handlers must be attached before this is called, because it sends at once. The call is stored
// first, so CancelCalls can reach it from the moment it goes out, and it stays listed after its
// reply until the panel is hidden.
void LeaderboardFinishedPanel::track(std::shared_ptr<ServerCall> call) {
  calls_.push_back(call);
  call->Send();
}

// Prepares one showing. The mode and the finished-tournament mark are taken separately: without a
// mode the previous one stays, and without the mark nothing is requested and the contents are left
// as they were.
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
  // Puts away a reveal left open by an earlier showing.
  if (claimedRewardsPanel) claimedRewardsPanel->gameObject().setActive(false);
  if (auto mode = MenuDataHolder::Take<::GameMode>("gameMode")) gameMode = *mode;
  if (gameModeNameTxt) gameModeNameTxt->setText(LeaderboardModeName(gameMode));
  // Only the presence of the value counts; the number itself is not used, because the tournament
  // id comes from the player's record.
  if (MenuDataHolder::Take<int>("prevTournament")) {
    // The card and prize stay hidden until FillPage has data for them, so results of an earlier
    // showing are not seen while loading. If the chain fails they remain hidden.
    if (playerCard) playerCard->gameObject().setActive(false);
    if (prizeImage) prizeImage->gameObject().setActive(false);
    if (loading) loading->setActive(true);
    // Lets this showing send its own request for the top users; see the check in
    // HandleUserTournament.
    topUsersAsked_ = false;
    auto record = ServerCall::Create(EventName::GetUserTournament, EndPointName::get_user_tournament,
                                     ServerCall::Method::Get);
    record->OnEachReply([self](const CallReply& reply) {
      if (self && SucceededResponse(reply)) self->HandleUserTournament(*reply.response());
    });
    // Success is handled per reply above. This handler covers only the failed outcome, which would
    // otherwise leave the loading sign on.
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

// Undoes what a showing set up. Cancelling may drop a claim before HandleClaim can enable the
// button again, so that is done here.
void LeaderboardFinishedPanel::onPanelHidden() {
  CancelCalls();
  if (claimButton) claimButton->setInteractable(true);
  // Zero means no action is registered, either because none was added or because the Back key has
  // already used it.
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && backAction_ != 0) {
    back->RemoveBackAction(backAction_);
  }
  backAction_ = 0;
}

// Runs the same cleanup for a panel destroyed while shown. After a normal hide it finds no calls
// and no back action, so repeating it does no harm.
void LeaderboardFinishedPanel::onDestroy() {
  onPanelHidden();
  // Another panel may have been shown since, and its registration must survive the destruction of
  // this one.
  if (instance_.get() == this) instance_ = {};
}

// The claim is held apart from the other calls because its pointer also serves as the mark that a
// claim is under way; both kinds are dropped here.
void LeaderboardFinishedPanel::CancelCalls() {
  for (auto& call : calls_) call->Cancel();
  calls_.clear();
  if (claimCall_) claimCall_->Cancel();
  claimCall_.reset();
}

// Reached from the Back key's action; the activity check keeps a panel that is no longer on screen
// from popping.
void LeaderboardFinishedPanel::BackToLeaderBoards() {
  if (popper && gameObject().activeInHierarchy()) popper->pop();
}

// Refreshes the stored wallet and inventory, on showing and again after a claim. The callback uses
// only shared services, so unlike the others it needs no reference to the panel. An unreadable
// reply is logged and leaves the stored wallet as it was.
void LeaderboardFinishedPanel::RequestShop() {
  auto shop = ServerCall::Create(EventName::GetUserShop, EndPointName::get_user_shop, ServerCall::Method::Get);
  shop->OnEachReply([](const CallReply& reply) {
    if (!SucceededResponse(reply)) return;
    auto read = json::read<::UserShop>(*reply.response(), json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
    if (!read) {
      engine::Log::error("The wallet reply is not a wallet: {}", read.error().describe());
      return;
    }
    // New chests get their badges before the wallet's listeners redraw.
    std::vector<Modules::Shop::Models::ShopItem> chests;
    for (const auto& item : read->inventory) {
      if (item.Category == Modules::Shop::Enums::ShopItemCategory::CHEST) chests.push_back(item);
    }
    BadgeCenter::HandleNewChests(chests);
    UserData::SetUserShop(*read);
  });
  track(shop);
}

// Second step of the chain: finds the finished entry for the current mode, keeps its id, league
// and score for FillPage, and asks for that tournament's top users.
void LeaderboardFinishedPanel::HandleUserTournament(const std::string& response) {
  auto tree = json::parse(response);
  const json::Tree* member = tree && tree->is_object() ? content::memberIgnoringCase(*tree, "userTournament") : nullptr;
  // Bad JSON, an absent member and an unreadable record all end up as a failed result, so the
  // single check on the entry below covers them together with a record that has no entry for this
  // mode.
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
  if (gameMode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP && playerKnockoutDetails) {
    const auto& cup = entry->KnockoutTournament;
    // Both the cup and its best match are optional; if either is absent, rounds and win streak are
    // shown as 0.
    const auto& best = cup ? cup->HighestKnockoutMatchStats : std::nullopt;
    playerKnockoutDetails->SetDetails(best ? best->TotalPlayedTurns : 0, best ? best->WinStreak : 0);
    playerKnockoutDetails->gameObject().setActive(true);
    if (playerCard && playerCard->RankHandler) playerCard->RankHandler->gameObject().setActive(false);
  }
  // This handler runs for each successful reply, so it may run again within one showing. A repeat
  // still updates the fields above but does not send a second request.
  if (topUsersAsked_) return;
  topUsersAsked_ = true;
  engine::Ref<LeaderboardFinishedPanel> self(this);
  auto top = ServerCall::Create(EventName::GetTopUsersTournamentById, EndPointName::get_top_users_tournament_by_id,
                                ServerCall::Method::Get);
  // The id is supplied twice, as a number in the JSON body and as text in the query. For id 42 the
  // body holds TournamentId 42 and the query TournamentId=42.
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

// Last step of the chain. A reply that is not an object ends loading without filling the page;
// with an object the page is filled even if the users or rewards inside it cannot be read.
void LeaderboardFinishedPanel::HandleTopUsers(const std::string& response) {
  auto tree = json::parse(response);
  if (!tree || !tree->is_object()) {
    engine::Log::error("The top users of tournament {} are not an object", tournamentId);
    if (loading) loading->setActive(false);
    return;
  }
  // Cleared before reading, so an unreadable list gives empty places instead of users from an
  // earlier reply.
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
  // Without a readable list this has no value, and FillPage then leaves the prize pillars
  // untouched.
  topUserRewards = tournament && tournament->is_object()
                       ? readRewards(content::memberIgnoringCase(*tournament, "topUsersRewards"))
                       : std::nullopt;
  FillPage();
}

// Fills the pillar at a zero-based place. With two users returned, places 0 and 1 are filled and
// place 2 has no one: a knockout pillar is then disabled, while in other modes it is left alone.
void LeaderboardFinishedPanel::FillPlayerPillar(std::size_t place) {
  PlayerPillarHandler* pillar = playerPillar[place].get();
  if (!pillar) return;
  const bool knockout = gameMode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP;
  if (place >= top3Users.size()) {
    if (knockout) pillar->DisablePillar();
    return;  // a league place keeps its look
  }
  const LeagueStanding& standing = top3Users[place];
  const auto cosmetics = InfoBuilder::ConvertRewardListToCosmeticItemList(standing.userData.cosmetic);
  if (knockout) {
    // In the knockout cup a user without cosmetics is treated like an empty place, even though a
    // name and results may exist.
    if (standing.userData.cosmetic.empty()) return pillar->DisablePillar();
    const auto& cup = standing.userTournamentData.KnockoutTournament;
    const auto& best = cup ? cup->HighestKnockoutMatchStats : std::nullopt;
    pillar->SetData(KnockoutPlayerPillarData{standing.userData.username, best ? best->TotalPlayedTurns : 0,
                                             best ? best->WinStreak : 0, cosmetics});
    return;
  }
  // A user without an entry for this mode is shown with a score of 0.
  const UserActiveTournamentData* entry = ActiveEntryOf(standing.userTournamentData, gameMode);
  pillar->SetData(TournamentPlayerPillarData{standing.userData.username, std::to_string(entry ? entry->Score : 0),
                                             cosmetics});
}

// Runs once the top users' reply is in, by which time the record has already supplied the league
// and score used here. Every part is optional and skipped if not wired.
void LeaderboardFinishedPanel::FillPage() {
  for (std::size_t place = 0; place < playerPillar.size(); ++place) FillPlayerPillar(place);
  for (std::size_t place = 0; place < prizePillar.size(); ++place) {
    if (prizePillar[place] && topUserRewards) {
      // Prize places count from 1 while the array counts from 0, so index 0 asks for the prizes of
      // place 1.
      TournamentPrizePillarHandler::FillPrizePillar(gameMode, *topUserRewards, static_cast<int>(place) + 1,
                                                    *prizePillar[place]);
    }
  }
  if (prizeImage) {
    prizeImage->gameObject().setActive(true);
    prizeImage->SetData(playerLeague, gameMode);
  }
  if (playerCard) {
    // Name, id and cosmetics come from the locally stored user data, and only the score comes from
    // the record. The rank is a fixed constant, not a position looked up among the top users.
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

// Sends the claim directly, or first shows a notice if all the top prizes are physical and the
// player is among the first three. With the notice up, the claim waits for its callback.
void LeaderboardFinishedPanel::ClaimReward() {
  if (claimCall_) return;  // one tap, one claim
  // The emptiness check matters because all_of is true for an empty list, which would count as all
  // physical.
  const bool allPhysical = topUserRewards && !topUserRewards->empty() &&
                           std::all_of(topUserRewards->begin(), topUserRewards->end(), [](const auto& reward) {
                             return reward->RewardType() == RewardType::PHYSICAL;
                           });
  const std::string me = UserData::LoadUserId();
  // The server's list may be shorter or longer than three: with two users both are searched, with
  // ten only the first three.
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
    // Whether the notice really came up is read from the list of active ones; if it is there, the
    // claim is left to the callback above.
    const auto& shown = NotificationSystem::ActiveNotifications();
    if (std::find(shown.begin(), shown.end(), PhysicalRewardNotification) != shown.end()) return;
    // Without the notice the prize would stay unclaimable: claim at once.
    engine::Log::warning("The physical-prize notice cannot be shown; the claim goes at once");
  }
  SendClaim();
}

void LeaderboardFinishedPanel::SendClaim() {
  // Checked again because the notice's callback arrives later than the check in ClaimReward, and a
  // claim may have started in between.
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

// Ends the claim whatever its outcome. The pointer is cleared and the button enabled first, so
// after a failure the player can try again.
void LeaderboardFinishedPanel::HandleClaim(const CallReply& reply) {
  claimCall_.reset();
  if (claimButton) claimButton->setInteractable(true);
  // A failed reply, bad JSON, an absent member and an unreadable list all lead to no rewards, and
  // so to the one error exit below.
  auto tree = SucceededResponse(reply) ? json::parse(*reply.response()) : json::Result<json::Tree>(json::Error{"", "no reply"});
  const json::Tree* member = tree && tree->is_object() ? content::memberIgnoringCase(*tree, "claimedRewards") : nullptr;
  std::optional<RewardList> rewards = readRewards(member);
  if (!rewards) {
    engine::Log::error("The claim was not granted (status {}); no reveal", reply.statusCode());
    return;
  }
  // Kept in the panel because both the reveal and the analytics read it.
  claimed_ = std::move(*rewards);
  RequestShop();
  if (claimedRewardsPanel) {
    claimedRewardsPanel->gameObject().setActive(true);
    claimedRewardsPanel->ShowModal({claimed_, ChestRarity::COMMON});
  }
  // Reached only after a granted claim; the error exit above leaves the button in place.
  if (claimButton) claimButton->gameObject().setActive(false);
  TrackClaimedRewards();
}

void LeaderboardFinishedPanel::TrackClaimedRewards() const {
  // A reward the analytics cannot count is logged; the others are still sent.
  for (const auto& reward : claimed_) {
    if (reward) Modules::Shop::SendRewardSourceEvent(ResourceEventItemType::TournamentReward, *reward);
  }
}

// Points each reference at the matching object of the copy; left alone, it would still refer to
// the objects of the panel that was cloned. A new reference field to a child object has to be
// added here as well.
void LeaderboardFinishedPanel::onCloned(const engine::CloneMap& map) {
  for (auto& pillar : playerPillar) pillar = map.resolve(pillar);
  for (auto& pillar : prizePillar) pillar = map.resolve(pillar);
  prizeImage = map.resolve(prizeImage);
  playerCard = map.resolve(playerCard);
  playerKnockoutDetails = map.resolve(playerKnockoutDetails);
  claimButton = map.resolve(claimButton);
  gameModeNameTxt = map.resolve(gameModeNameTxt);
  claimedRewardsPanel = map.resolve(claimedRewardsPanel);
  loading = map.resolve(loading);
  popper = map.resolve(popper);
}
