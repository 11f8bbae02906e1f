/*
 * Runs one leaderboard page from opening to closing. onPanelShown empties the page, takes its
 * orders from MenuDataHolder and the save file, and asks the server for the active league; each
 * good reply goes through HandleReply, which reads the JSON, to SetupPage, which fills the
 * widgets. The game mode and the platinum flag decide which rows, cards and banner are used.
 * SetupRows finds the player's position, which SetupOwnCard then needs. onPanelHidden cancels the
 * call and gives up the Back action.
 */
#include "tournaments/boards/LeaderBoardDetailPanel.h"

#include <charconv>

#include "core/SaveFileUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/storage/SaveFile.h"
#include "items/InfoBuilder.h"
#include "json/Json.h"
#include "menu/FooterButtonsController.h"
#include "menu/MenuDataHolder.h"
#include "menu/pages/PageWidgets.h"
#include "network/ServerAndData/UserData.h"
#include "network/converters/TreeLookup.h"
#include "tournaments/boards/LeaderBoardsPanel.h"
#include "tournaments/boards/ModeName.h"
#include "tournaments/TournamentHelpPanel.h"
#include "tournaments/boards/ReplyText.h"
#include "tournaments/boards/RewardText.h"
#include "tournaments/boards/TopUserHelpPanel.h"

namespace {

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;
using ServerAndData::UserData;

// "a--b--c", as the leaderboards page writes the three coin prizes.
std::optional<std::array<int, 3>> parseCoinRewards(const std::string& text) {
  // "500--300--100" gives 500, 300 and 100. "500--300" fails at the missing third number, and any
  // text left after the third number fails the whole parse, so the result is three numbers or
  // nothing.
  std::array<int, 3> coins{};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (std::size_t i = 0; i < coins.size(); ++i) {
    if (i > 0) {
      // The length is tested first, so neither character is read past the end of the text.
      if (end - at < 2 || at[0] != '-' || at[1] != '-') return std::nullopt;
      at += 2;
    }
    // std::from_chars skips no spaces and reports a number too large for an int as an error, so
    // both make the text unreadable.
    const auto [next, error] = std::from_chars(at, end, coins[i]);
    if (error != std::errc() || next == at) return std::nullopt;
    at = next;
  }
  if (at != end) return std::nullopt;
  return coins;
}

// Missing, null and unreadable members all come back empty; only the unreadable one is logged. The
// caller decides which of them it can do without.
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

void click() {
  if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Sfx - Click");
}

// The modes whose rows and rewards sit under the top-user names in the reply.
bool topUserPage(::GameMode mode) {
  return mode == ::GameMode::PVP_TURN_BASE_REAL_REWARD || mode == ::GameMode::PVP_DIFFICULTY_FREE;
}

}  // namespace

// Returns a reference, so the empty fallback is static and stays valid after the call.
const std::vector<LeaderBoardDetailPooledData>& LeaderBoardDetailPanel::Rows() const {
  static const std::vector<LeaderBoardDetailPooledData> kNone;
  return dataProvider ? dataProvider->GetData() : kNone;
}

const std::vector<KnockoutLeaderBoardDetailPooledData>& LeaderBoardDetailPanel::KnockoutRows() const {
  static const std::vector<KnockoutLeaderBoardDetailPooledData> kNone;
  return knockoutDataProvider ? knockoutDataProvider->GetData() : kNone;
}

bool LeaderBoardDetailPanel::OwnCardShown() const { return ownCardShown_; }

void LeaderBoardDetailPanel::onPanelShown() {
  engine::Ref<LeaderBoardDetailPanel> self(this);
  if (BackButtonHandler* back = BackButtonHandler::Instance()) {
    backAction_ = back->AddBackAction([self] {
      if (!self) return;
      // Zero tells onPanelHidden that there is no action left to remove.
      self->backAction_ = 0;  // the Back key has taken it
      self->BackButton();
    });
  }
  // A page opened again starts empty, so the rows, card and banner of the last visit are not seen
  // while the new reply is on its way.
  playerRank = -1;
  ShowOwnCard(false);
  if (leaguePrizeBanner) leaguePrizeBanner->gameObject().setActive(false);
  if (dataProvider) dataProvider->SetData({});
  if (knockoutDataProvider) knockoutDataProvider->SetData({});
  if (loading) loading->setActive(true);
  // Without an entry in the bag the page keeps the tournament id it had.
  if (auto id = MenuDataHolder::Take<int>("tournament")) tournamentId = *id;
  // Removing the entry both reads and clears it, so the platinum view lasts for this opening only.
  // It is settled before the pillars, the layout and the rows, which all depend on it.
  style.platinumView = MenuDataHolder::Remove("diamondLeague");
  coinRewards.reset();
  if (style.platinumView) {
    if (engine::SaveFile* save = SaveFileUtility::File(); save && save->hasKey(LeaderBoardsPanel::TournamentCoinRewardsKey)) {
      const std::string text = save->get<std::string>(LeaderBoardsPanel::TournamentCoinRewardsKey, std::string());
      coinRewards = parseCoinRewards(text);
      if (!coinRewards) engine::Log::warning("The stored coin prizes \"{}\" are not three numbers", text);
      // The stored prizes serve one opening: the key is deleted even when its text could not be
      // read.
      save->deleteKey(LeaderBoardsPanel::TournamentCoinRewardsKey);
    }
  }
  if (prizePillars) prizePillars->setActive(style.platinumView);
  // ShowOwnCard has already placed the view above, but with the platinum flag of the previous
  // opening; this second call uses the new one.
  PlaceView();
  if (gameModeNameTxt) gameModeNameTxt->setText(LeaderboardModeName(gameMode));
  if (boardTitle && gameMode == ::GameMode::PVP_TURN_BASE) {
    boardTitle->setText(style.platinumView ? "لیگ پلاتینی" : "لیگ شما");
  }

  // Cancels the call of an earlier opening before call_ is replaced.
  if (call_) call_->Cancel();
  const int mode = static_cast<int>(gameMode);
  call_ = ServerCall::Create(EventName::GetActiveLeague, EndPointName::get_active_league, ServerCall::Method::Get);
  // The mode travels both in the JSON body and as a query parameter, since the call names a socket
  // event as well as a REST end point.
  call_->SetBody(json::dump(json::Tree::object({{"GameMode", mode}})))
      .SetQueryParam({{"GameMode", std::to_string(mode)}})
      .OnEachReply([self](const CallReply& reply) {
        if (!self) return;
        // Every succeeded reply rebuilds the page, so the setup steps must bear being run more
        // than once.
        if (const std::string* text = SucceededResponse(reply)) self->HandleReply(*text);
      });
  // Covers the failed call, where SetupPage never runs to hide the loading sign.
  call_->OnDecided([self](const CallReply& reply) {
    if (self && !SucceededResponse(reply) && self->loading) {
      engine::Log::warning("The league board did not arrive (status {})", reply.statusCode());
      self->loading->setActive(false);
    }
  });
  call_->Send();
}

// Can run twice without harm, as onDestroy calls it too: the call is dropped after cancelling and
// the Back action's id goes back to 0.
void LeaderBoardDetailPanel::onPanelHidden() {
  if (call_) call_->Cancel();
  call_.reset();
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && backAction_ != 0) {
    back->RemoveBackAction(backAction_);
  }
  backAction_ = 0;
}

// Covers a page destroyed while still shown, which would otherwise leave its call and Back action
// behind.
void LeaderBoardDetailPanel::onDestroy() { onPanelHidden(); }

void LeaderBoardDetailPanel::BackButton() {
  FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::LeaderBoard));
}

// The player's record and the platinum board are required, and without either the page is left as
// it was. The mode's own rows may be absent, which gives an empty list, and missing or unreadable
// rewards count as none.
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
  const bool topUsers = topUserPage(gameMode);
  UserActiveLeagueData data;
  data.UserTournament = std::move(*record);
  data.PlatinumLeagueDetails = std::move(*platinum);
  data.ActiveLeagueDetails =
      member<std::vector<LeagueStanding>>(*tree, topUsers ? "topLeaderboardUsers" : "activeLeagueDetails");
  // Rewards are read with a converter of their own instead of the user settings that member uses,
  // and fall back to an empty list without a log entry.
  const auto rewards = [&](const char* name) {
    const json::Tree* value = content::memberIgnoringCase(*tree, name);
    if (!value || value->is_null()) return RewardList{};
    auto read = json::fromTree<RewardList>(*value, json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
    return read ? std::move(read).value() : RewardList{};
  };
  data.UserLeagueTournamentRewards = rewards(topUsers ? "tournamentsRewards" : "userLeagueTournamentRewards");
  data.PlatinumLeagueTournamentRewards = rewards("platinumLeagueTournamentRewards");
  const bool placePrizes =
      gameMode == ::GameMode::PVP_TURN_BASE_REAL_REWARD || gameMode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP;
  // The flag turns true once the help has been shown, and keeps later replies from opening it
  // again.
  if (placePrizes && !_showTutorial) {
    // The first reply this page takes in: the mode's help, and the prizes
    // of places 1 to 3, kept for later replies.
    _showTutorial = true;
    ShowTopUserTournamentHelp(gameMode);
    SetPlacePrizeTexts();
  }
  SetupPage(data);
}

// Every text is written, so a place without a prize is cleared: with two prizes listed, the third
// text becomes empty.
void LeaderBoardDetailPanel::SetPlacePrizeTexts() {
  const std::array<engine::ui::Text*, 3> texts = {firstRankReward.get(), secondRankReward.get(), thirdRankReward.get()};
  const auto live = LeaderBoardsPanel::activeTournaments.find(gameMode);
  const RewardList none;
  const RewardList& prizes = live != LeaderBoardsPanel::activeTournaments.end() ? live->second.TopUsersRewards : none;
  for (std::size_t place = 0; place < texts.size(); ++place) {
    std::string text;
    if (place < prizes.size() && prizes[place]) text = LeaderboardRewardText(*prizes[place]).value_or("");
    if (texts[place]) texts[place]->setText(text);
  }
}

// The order counts: the rows set playerRank, the own card reads it and fixes the size of the view,
// and only then are the pinned copies set up. The loading sign goes last, over a finished page.
void LeaderBoardDetailPanel::SetupPage(const UserActiveLeagueData& data) {
  SetupTabs(data);
  SetupRows(data);
  SetupOwnCard(data);
  SetupPrizeBanner(data);
  if (style.platinumView) SetupPrizePillars();
  if (pinnedCopies) pinnedCopies->SetupFakeCards();
  if (loading) loading->setActive(false);
}

void LeaderBoardDetailPanel::SetupTabs(const UserActiveLeagueData& data) {
  if (!tabController || !data.UserTournament.ActiveTournament) return;
  // A player without an entry for this mode gets a score of 0 and the zero value of League.
  const UserActiveTournamentData* own = ActiveEntryOf(data.UserTournament, gameMode);
  const int score = own ? own->Score : 0;
  const League league = own && own->League ? *own->League : League{};
  tabController->SetupTabVisuals(static_cast<int>(league), score, style.platinumView);
}

void LeaderBoardDetailPanel::SetupRows(const UserActiveLeagueData& data) {
  // The platinum view always reads the platinum list, whatever the mode; otherwise a reply without
  // the mode's own list gives no rows.
  const std::vector<LeagueStanding>* source =
      style.platinumView ? &data.PlatinumLeagueDetails
                         : (data.ActiveLeagueDetails ? &*data.ActiveLeagueDetails : nullptr);
  const std::string me = UserData::LoadUserId();
  playerRank = -1;
  // The server's ranks give way to the list positions.
  int position = 0;
  // Must be called exactly once per standing, in list order, because it counts as it goes. If the
  // player is the third standing, that row gets rank 3 and playerRank becomes 3; it stays -1 when
  // the player is not listed. An empty user id never matches.
  const auto rank = [&](const std::string& userId) {
    ++position;
    if (!me.empty() && userId == me) playerRank = position;
    return position;
  };
  if (gameMode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    std::vector<KnockoutLeaderBoardDetailPooledData> rows;
    for (const LeagueStanding& standing : source ? *source : std::vector<LeagueStanding>{}) {
      KnockoutLeaderBoardDetailPooledData row;
      row.userCosmetic = InfoBuilder::ConvertRewardListToCosmeticItemList(standing.userData.cosmetic);
      row.UserName = standing.userData.username;
      row.UserID = standing.userData.userId;
      if (const auto& cup = standing.userTournamentData.KnockoutTournament) {
        row.Cup = cup->Score;
        // Rows show the figures of the player's highest knockout match, while the own card below
        // shows those of the current one, so the two can differ for the same player.
        if (cup->HighestKnockoutMatchStats) {
          row.WinStreak = cup->HighestKnockoutMatchStats->WinStreak;
          row.TotalPlayedTurns = cup->HighestKnockoutMatchStats->TotalPlayedTurns;
        }
      }
      row.Rank = rank(row.UserID);
      rows.push_back(std::move(row));
    }
    // Set even when there are no standings, which clears the rows of an earlier reply.
    if (knockoutDataProvider) knockoutDataProvider->SetData(std::move(rows));
    return;
  }
  std::vector<LeaderBoardDetailPooledData> rows;
  if (source) {
    rows.reserve(source->size());
    for (const LeagueStanding& standing : *source) {
      LeaderBoardDetailPooledData row;
      row.userCosmetic = InfoBuilder::ConvertRewardListToCosmeticItemList(standing.userData.cosmetic);
      row.UserName = standing.userData.username;
      row.UserID = standing.userData.userId;
      const UserActiveTournamentData* entry = ActiveEntryOf(standing.userTournamentData, gameMode);
      // A listed player without an entry for this mode is shown with a score of 0.
      row.Cup = entry ? entry->Score : 0;
      row.Rank = rank(row.UserID);
      rows.push_back(std::move(row));
    }
  }
  if (dataProvider) dataProvider->SetData(std::move(rows));
}

void LeaderBoardDetailPanel::SetupOwnCard(const UserActiveLeagueData& data) {
  // The player takes part in the tournament the page was opened for (and,
  // on the platinum board, is a platinum player).
  const ::UserTournament& record = data.UserTournament;
  const UserActiveTournamentData* own = ActiveEntryOf(record, gameMode);
  bool takesPart = false;
  if (record.ActiveTournament) {
    for (const auto& entry : *record.ActiveTournament) takesPart |= entry.TournamentId == tournamentId;
  }
  takesPart = takesPart || (record.KnockoutTournament && record.KnockoutTournament->TournamentId == tournamentId);
  // OpenUserLeague opens the page with id 1, which need not match any entry's id; for 1 or less,
  // an entry of the page's mode is enough.
  takesPart = takesPart || (own && tournamentId <= 1);
  // An entry without a league also fails this test, since an empty optional never equals PLATINUM.
  if (style.platinumView && !(own && own->League == League::PLATINUM)) takesPart = false;
  if (!takesPart) return ShowOwnCard(false);

  if (gameMode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    KnockoutLeaderBoardDetailPooledData card;
    card.userCosmetic = UserData::GetUserCosmetics();
    card.UserID = UserData::LoadUserId();
    card.UserName = UserData::LoadUserName();
    if (const auto& cup = record.KnockoutTournament) {
      // The position in the list wins over the server's rank, so that card and list agree: at
      // position 4 with a server rank of 6 the card says 4. The 6 is used only when the player is
      // not in the list.
      card.Rank = playerRank > 0 ? playerRank : cup->Rank;
      card.Cup = cup->Score;
      if (cup->CurrentKnockoutMatchStats) {
        card.WinStreak = cup->CurrentKnockoutMatchStats->WinStreak;
        card.TotalPlayedTurns = cup->CurrentKnockoutMatchStats->TotalPlayedTurns;
      }
    } else {
      card.Rank = playerRank;
    }
    if (userKnockoutCard) userKnockoutCard->SetData(card);
    // Only a negative rank hides the knockout card; a rank of 0 from the server still shows it.
    return ShowOwnCard(card.Rank >= 0);
  }
  LeaderBoardDetailPooledData card;
  card.userCosmetic = UserData::GetUserCosmetics();
  card.UserID = UserData::LoadUserId();
  card.UserName = UserData::LoadUserName();
  // Same order of choice as for the knockout card, with -1 when there is neither a position nor an
  // entry.
  card.Rank = playerRank > 0 ? playerRank : (own ? own->Rank : -1);
  card.Cup = own ? own->Score : 0;
  LeaderBoardDetailCardPooledView* view =
      gameMode == ::GameMode::PVP_DIFFICULTY_FREE ? userDifficultyFreeCard.get() : userCard.get();
  if (view) view->SetData(card);
  ShowOwnCard(card.Rank > 0);
}

// The banner belongs to the league boards. For the other modes it stays hidden, as onPanelShown
// left it.
void LeaderBoardDetailPanel::SetupPrizeBanner(const UserActiveLeagueData& data) {
  if (!leaguePrizeBanner || gameMode == ::GameMode::PVP_TURN_BASE_REAL_REWARD ||
      gameMode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP || gameMode == ::GameMode::PVP_DIFFICULTY_FREE) {
    return;
  }
  std::optional<League> league;
  if (style.platinumView) {
    league = League::PLATINUM;
  } else if (data.UserTournament.ActiveTournament) {
    const UserActiveTournamentData* own = ActiveEntryOf(data.UserTournament, gameMode);
    // A player with no entry, no league or the zero League value is shown the WOOD prizes. A
    // record without any active tournament leaves the league empty and the banner hidden.
    league = own && own->League && *own->League != League{} ? *own->League : League::WOOD;
  }
  if (!league) return;
  leaguePrizeBanner->gameObject().setActive(true);
  leaguePrizeBanner->SetData(league, ::GameMode::PVP_TURN_BASE);
}

void LeaderBoardDetailPanel::SetupPrizePillars() {
  const auto live = LeaderBoardsPanel::activeTournaments.find(gameMode);
  if (live == LeaderBoardsPanel::activeTournaments.end()) {
    engine::Log::warning("No running tournament of mode {}: the prize pillars keep their look", static_cast<int>(gameMode));
    return;
  }
  for (int place = 1; place <= 3; ++place) {
    // Handlers are stored from index 0, so place 1 uses handler 0; a handler that is not set is
    // skipped.
    if (TournamentPrizePillarHandler* pillar = prizePillarHandlers[static_cast<std::size_t>(place - 1)].get()) {
      TournamentPrizePillarHandler::FillPrizePillar(gameMode, live->second.TopUsersRewards, place, *pillar);
    }
  }
}

// Picks the one card that fits the game mode; the cards of other modes are not touched. The flag
// is stored before PlaceView runs, because PlaceView reads it to make room for the card.
void LeaderBoardDetailPanel::ShowOwnCard(bool shown) {
  ownCardShown_ = shown;
  engine::GameObject* card = nullptr;
  if (gameMode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP) {
    card = userKnockoutCard ? &userKnockoutCard->gameObject() : nullptr;
  } else if (gameMode == ::GameMode::PVP_DIFFICULTY_FREE) {
    card = userDifficultyFreeCard ? &userDifficultyFreeCard->gameObject() : nullptr;
  } else {
    card = userCard ? &userCard->gameObject() : nullptr;
  }
  if (card) {
    card->setActive(shown);
    // The card's holder is switched as well, so nothing around a hidden card stays visible.
    if (engine::Transform* parent = card->transform().parent()) parent->gameObject().setActive(shown);
  }
  PlaceView();
}

// Turns the top and bottom edges into a centre and a height: edges at 600 and -800 give a centre
// of -100 and a height of 1400. The platinum view uses its own top edge to leave room for the
// pillars, and a shown own card raises the bottom by offset.
void LeaderBoardDetailPanel::PlaceView() {
  if (!view) return;
  const float top = style.platinumView && prizePillars ? pillarsViewTop : viewTop;
  const float bottom = viewBottom + (ownCardShown_ ? offset : 0);
  Menu::Pages::Place(*view, {0, (top + bottom) / 2}, {1000, top - bottom});
  if (pinnedCopies) {
    // A copy 140 high, centred 75 inside the edge, leaves a gap of 5 between itself and that edge
    // of the view.
    if (pinnedCopies->topCard) Menu::Pages::Place(pinnedCopies->topCard->gameObject(), {0, top - 75}, {960, 140});
    if (pinnedCopies->botCard) Menu::Pages::Place(pinnedCopies->botCard->gameObject(), {0, bottom + 75}, {960, 140});
  }
}

// The flag goes into the bag before the push, as the opened page removes it in onPanelShown to
// choose the platinum view.
void LeaderBoardDetailPanel::OpenPlatinumLeague() {
  click();
  MenuDataHolder::AddObject("diamondLeague", true);
  if (platinumPanelPusher) platinumPanelPusher->push();
}

// Leaves no platinum flag, so the page opens on the player's league; id 1 makes SetupOwnCard
// accept any entry of the page's mode.
void LeaderBoardDetailPanel::OpenUserLeague() {
  click();
  MenuDataHolder::AddObject("tournament", 1);
  if (panelPusher) panelPusher->push();
}

void LeaderBoardDetailPanel::ShowTournamentHelp() {
  click();
  if (auto* help = TournamentHelpPanel::Instance()) help->ShowPanel(gameMode);
}

// Also called for the first reply on the place-prize boards, so the click sound plays then without
// a tap.
void LeaderBoardDetailPanel::ShowTopUserTournamentHelp(::GameMode mode) {
  click();
  if (auto* help = TopUserHelpPanel::Instance()) help->ShowPanel(mode);
}

void LeaderBoardDetailPanel::onCloned(const engine::CloneMap& map) {
  panelPusher = map.resolve(panelPusher);
  platinumPanelPusher = map.resolve(platinumPanelPusher);
  dataProvider = map.resolve(dataProvider);
  knockoutDataProvider = map.resolve(knockoutDataProvider);
  userCard = map.resolve(userCard);
  userKnockoutCard = map.resolve(userKnockoutCard);
  userDifficultyFreeCard = map.resolve(userDifficultyFreeCard);
  tabController = map.resolve(tabController);
  leaguePrizeBanner = map.resolve(leaguePrizeBanner);
  // Taken by reference, so the resolved handler is written back into the array.
  for (auto& pillar : prizePillarHandlers) pillar = map.resolve(pillar);
  prizePillars = map.resolve(prizePillars);
  firstRankReward = map.resolve(firstRankReward);
  secondRankReward = map.resolve(secondRankReward);
  thirdRankReward = map.resolve(thirdRankReward);
  view = map.resolve(view);
  pinnedCopies = map.resolve(pinnedCopies);
  gameModeNameTxt = map.resolve(gameModeNameTxt);
  boardTitle = map.resolve(boardTitle);
  loading = map.resolve(loading);
}
