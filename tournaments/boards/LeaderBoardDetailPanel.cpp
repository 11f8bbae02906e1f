#include "tournaments/boards/LeaderBoardDetailPanel.h"

#include <charconv>

#include "core/SaveFileUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "items/InfoBuilder.h"
#include "json/Json.h"
#include "menu/FooterButtonsController.h"
#include "menu/MenuDataHolder.h"
#include "network/ServerAndData/UserData.h"
#include "network/converters/TreeLookup.h"
#include "tournaments/boards/LeaderBoardsPanel.h"
#include "tournaments/boards/ModeName.h"
#include "tournaments/boards/ReplyText.h"

namespace {

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;
using ServerAndData::UserData;

// "a--b--c", as the leaderboards page writes the three coin prizes.
std::optional<std::array<int, 3>> parseCoinRewards(const std::string& text) {
  std::array<int, 3> coins{};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (std::size_t i = 0; i < coins.size(); ++i) {
    if (i > 0) {
      if (end - at < 2 || at[0] != '-' || at[1] != '-') return std::nullopt;
      at += 2;
    }
    const auto [next, error] = std::from_chars(at, end, coins[i]);
    if (error != std::errc() || next == at) return std::nullopt;
    at = next;
  }
  if (at != end) return std::nullopt;
  return coins;
}

template <class T>
std::optional<T> member(const json::Tree& reply, const char* name) {
  const json::Tree* value = content::memberIgnoringCase(reply, name);
  if (!value || value->is_null()) return std::nullopt;
  auto read = json::fromTree<T>(*value, UserData::UserReadSettings());
  if (!read) {
    engine::Log::warning("The league reply's \"{}\" could not be read: {}", name, read.error().describe());
    return std::nullopt;
  }
  return std::move(read).value();
}

}  // namespace

const std::vector<LeaderBoardDetailPooledData>& LeaderBoardDetailPanel::Rows() const {
  static const std::vector<LeaderBoardDetailPooledData> kNone;
  return dataProvider ? dataProvider->GetData() : kNone;
}

void LeaderBoardDetailPanel::onPanelShown() {
  engine::Ref<LeaderBoardDetailPanel> self(this);
  if (BackButtonHandler* back = BackButtonHandler::Instance()) {
    backAction_ = back->AddBackAction([self] {
      if (!self) return;
      self->backAction_ = 0;  // the Back key has taken it
      self->BackButton();
    });
  }
  playerRank = -1;
  ShowOwnCard(false);
  if (dataProvider) dataProvider->SetData({});
  if (loading) loading->setActive(true);
  if (auto id = MenuDataHolder::Take<int>("tournament")) tournamentId = *id;
  style.platinumView = MenuDataHolder::Remove("diamondLeague");
  coinRewards.reset();
  if (style.platinumView) {
    if (engine::SaveFile* save = SaveFileUtility::File(); save && save->hasKey(LeaderBoardsPanel::TournamentCoinRewardsKey)) {
      const std::string text = save->get<std::string>(LeaderBoardsPanel::TournamentCoinRewardsKey, std::string());
      coinRewards = parseCoinRewards(text);
      if (!coinRewards) engine::Log::warning("The stored coin prizes \"{}\" are not three numbers", text);
      save->deleteKey(LeaderBoardsPanel::TournamentCoinRewardsKey);
    }
  }
  if (gameModeNameTxt) gameModeNameTxt->setText(LeaderboardModeName(gameMode));
  if (boardTitle) boardTitle->setText(style.platinumView ? "لیگ پلاتینی" : "لیگ شما");

  if (call_) call_->Cancel();
  const int mode = static_cast<int>(gameMode);
  call_ = ServerCall::Create(EventName::GetActiveLeague, EndPointName::get_active_league, ServerCall::Method::Get);
  call_->SetBody(json::dump(json::Tree::object({{"GameMode", mode}})))
      .SetQueryParam({{"GameMode", std::to_string(mode)}})
      .OnEachReply([self](const CallReply& reply) {
        if (!self) return;
        if (const std::string* text = SucceededResponse(reply)) self->HandleReply(*text);
      });
  call_->OnDecided([self](const CallReply& reply) {
    if (self && !SucceededResponse(reply) && self->loading) {
      engine::Log::warning("The league board did not arrive (status {})", reply.statusCode());
      self->loading->setActive(false);
    }
  });
  call_->Send();
}

void LeaderBoardDetailPanel::onPanelHidden() {
  if (call_) call_->Cancel();
  call_.reset();
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && backAction_ != 0) {
    back->RemoveBackAction(backAction_);
  }
  backAction_ = 0;
}

void LeaderBoardDetailPanel::onDestroy() { onPanelHidden(); }

void LeaderBoardDetailPanel::BackButton() {
  FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::LeaderBoard));
}

void LeaderBoardDetailPanel::HandleReply(const std::string& response) {
  auto tree = json::parse(response);
  if (!tree || !tree->is_object()) {
    engine::Log::error("The league reply is not a JSON object");
    return;
  }
  auto record = member<::UserTournament>(*tree, "userTournament");
  auto platinum = member<std::vector<LeagueStanding>>(*tree, "platinumLeagueDetails");
  if (!record || !platinum) {
    engine::Log::error("The league reply lacks the player's record or the platinum board");
    return;
  }
  const bool topUsers = gameMode == ::GameMode::PVP_TURN_BASE_REAL_REWARD || gameMode == ::GameMode::PVP_DIFFICULTY_FREE;
  UserActiveLeagueData data;
  data.UserTournament = std::move(*record);
  data.PlatinumLeagueDetails = std::move(*platinum);
  data.ActiveLeagueDetails =
      member<std::vector<LeagueStanding>>(*tree, topUsers ? "topLeaderboardUsers" : "activeLeagueDetails");
  const auto rewards = [&](const char* name) {
    const json::Tree* value = content::memberIgnoringCase(*tree, name);
    if (!value || value->is_null()) return RewardList{};
    auto read = json::fromTree<RewardList>(*value, json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
    return read ? std::move(read).value() : RewardList{};
  };
  data.UserLeagueTournamentRewards = rewards(topUsers ? "tournamentsRewards" : "userLeagueTournamentRewards");
  data.PlatinumLeagueTournamentRewards = rewards("platinumLeagueTournamentRewards");
  SetupPage(data);
}

void LeaderBoardDetailPanel::SetupPage(const UserActiveLeagueData& data) {
  std::vector<LeaderBoardDetailPooledData> rows;
  const std::vector<LeagueStanding>* source =
      style.platinumView ? &data.PlatinumLeagueDetails
                         : (data.ActiveLeagueDetails ? &*data.ActiveLeagueDetails : nullptr);
  const std::string me = UserData::LoadUserId();
  playerRank = -1;
  if (source) {
    rows.reserve(source->size());
    for (const LeagueStanding& standing : *source) {
      LeaderBoardDetailPooledData row;
      row.userCosmetic = InfoBuilder::ConvertRewardListToCosmeticItemList(standing.userData.cosmetic);
      row.UserName = standing.userData.username;
      row.UserID = standing.userData.userId;
      const UserActiveTournamentData* entry = ActiveEntryOf(standing.userTournamentData, gameMode);
      row.Cup = entry ? entry->Score : 0;
      // The server's ranks give way to the list positions.
      row.Rank = static_cast<int>(rows.size()) + 1;
      if (!me.empty() && row.UserID == me) playerRank = row.Rank;
      rows.push_back(std::move(row));
    }
  }
  if (dataProvider) dataProvider->SetData(std::move(rows));

  // The own card, when the player takes part (and, on the platinum board,
  // is a platinum player).
  const UserActiveTournamentData* own = ActiveEntryOf(data.UserTournament, gameMode);
  bool takesPart = false;
  if (data.UserTournament.ActiveTournament) {
    for (const auto& entry : *data.UserTournament.ActiveTournament) takesPart |= entry.TournamentId == tournamentId;
  }
  takesPart = takesPart || (own && tournamentId <= 1);
  if (style.platinumView && !(own && own->League == League::PLATINUM)) takesPart = false;
  LeaderBoardDetailPooledData card;
  card.userCosmetic = UserData::GetUserCosmetics();
  card.UserID = me;
  card.UserName = UserData::LoadUserName();
  card.Rank = playerRank > 0 ? playerRank : (own ? own->Rank : -1);
  card.Cup = own ? own->Score : 0;
  if (userCard) userCard->SetData(card);
  ShowOwnCard(takesPart && card.Rank > 0);
  if (pinnedCopies) pinnedCopies->SetupFakeCards();
  if (loading) loading->setActive(false);
}

void LeaderBoardDetailPanel::ShowOwnCard(bool shown) {
  if (userCard) userCard->gameObject().setActive(shown);
}

void LeaderBoardDetailPanel::onCloned(const engine::CloneMap& map) {
  dataProvider = map.resolve(dataProvider);
  userCard = map.resolve(userCard);
  pinnedCopies = map.resolve(pinnedCopies);
  gameModeNameTxt = map.resolve(gameModeNameTxt);
  boardTitle = map.resolve(boardTitle);
  loading = map.resolve(loading);
}
