/*
 * Runs the leaderboards page: it asks the server for the running tournaments, then for the
 * player's own record, and fills the live and finished banners from both. Showing the page starts
 * the chain, and the record is requested even when the first call fails, so the banners can fall
 * back on the stored record. The running tournaments are kept by game mode in a table shared by
 * the whole class, while two flags limit each showing to one record request and keep a late
 * failure from overwriting filled banners. Hiding or destroying the page cancels both calls. The
 * push methods open the detail boards.
 */
#include "tournaments/boards/LeaderBoardsPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/SaveFileUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/managers/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "json/Json.h"
#include "match/panels/GamePanel.h"
#include "menu/FooterButtonsController.h"
#include "menu/GameModeKey.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuDataHolder.h"
#include "network/Common/ServerCall.h"
#include "tournaments/boards/ReplyText.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"
#include "network/converters/TreeLookup.h"
#include "services/AnalyticsManager.h"

namespace {

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;
using ServerAndData::UserData;

// Set by the first page to awake and cleared only by that same page, so a second copy neither
// replaces nor clears it.
engine::Ref<LeaderBoardsPanel> instance_;

// Null without a record as well as without an entry for the mode, so callers need a single test.
const UserActiveTournamentData* activeEntry(const std::optional<UserTournament>& record, ::GameMode mode) {
  return record ? ActiveEntryOf(*record, mode) : nullptr;
}

const UserPrevTournamentData* previousEntry(const std::optional<UserTournament>& record, ::GameMode mode) {
  return record ? PreviousEntryOf(*record, mode) : nullptr;
}

// Uses find, not the index operator, so that asking about a mode without a tournament does not add
// an empty one to the table. The pointer leads into the table and should not be kept across a new
// reply.
const ::Tournament* running(::GameMode mode) {
  const auto it = LeaderBoardsPanel::activeTournaments.find(mode);
  return it == LeaderBoardsPanel::activeTournaments.end() ? nullptr : &it->second;
}

// A page built without one of its pushers logs which board is missing and stays where it is.
void push(const engine::Ref<engine::PanelPusher>& pusher, const char* what) {
  if (!pusher) {
    engine::Log::warning("The leaderboards page has no pusher for the {}", what);
    return;
  }
  pusher->push();
}

}  // namespace

LeaderBoardsPanel* LeaderBoardsPanel::Instance() { return instance_.get(); }

// Gives 1 when nothing has been saved yet and also when there is no save file.
int LeaderBoardsPanel::TotalNumberOpenedAvg() {
  engine::SaveFile* save = SaveFileUtility::File();
  return save ? save->get<int>(TotalNumberOpenedAvgKey, 1) : 1;
}

void LeaderBoardsPanel::awake() {
  if (!instance_) instance_ = this;
}

void LeaderBoardsPanel::onDestroy() {
  CancelCalls();
  if (instance_.get() == this) instance_ = {};
}

bool LeaderBoardsPanel::Loading() const { return loading && loading->activeSelf(); }

void LeaderBoardsPanel::onPanelShown() {
  if (BackButtonHandler* back = BackButtonHandler::Instance()) {
    // Earlier back actions are dropped first, so Back leads from this page to the home tab. The id
    // is kept so that onPanelHidden removes this action and no other.
    back->ClearBackActions();
    backAction_ = back->AddBackAction(
        [] { FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::Home)); });
  }
  if (FooterButtonsController* bar = FooterButtonsController::Instance()) bar->DeactivateCurrentTabButton();
  // The finished section stays hidden until SetupFinishedBanners finds something for it, and the
  // loading cover stays up until HandlePannelsData has filled the banners.
  if (finishedSection) finishedSection->setActive(false);
  if (loading) loading->setActive(true);

  // Calls left from an earlier showing are cancelled before the flags are reset; otherwise an old
  // reply could count as one of this showing.
  CancelCalls();
  recordRequested_ = false;
  bannersFilled_ = false;
  engine::Ref<LeaderBoardsPanel> self(this);
  tournamentsCall_ =
      ServerCall::Create(EventName::GetActiveTournament, EndPointName::get_active_tournament, ServerCall::Method::Get);
  // This may run more than once in a showing, as more than one transport can answer. Each good
  // reply updates the table, while the flag in RequestUserTournament keeps the record request to
  // one.
  tournamentsCall_->OnEachReply([self](const CallReply& reply) {
    if (self && SucceededResponse(reply)) self->HandleActiveTournaments(*reply.response());
  });
  // No transport brought the table (a refusal, or no answer at all): the
  // record is asked for all the same.
  tournamentsCall_->OnDecided([self](const CallReply& reply) {
    // A success needs nothing here: the handler above has already passed it on.
    if (!self || SucceededResponse(reply)) return;
    engine::Log::warning("No running tournaments (status {}); the banners show what is known", reply.statusCode());
    self->RequestUserTournament();
  });
  // Sent only after both handlers are attached, so that no reply can arrive unheard.
  tournamentsCall_->Send();

  CountOpening();
  // The mode states are taken up once, guarded by the flag. If the main menu already has them they
  // are applied now; if its map is still empty, the page waits for the first update and then drops
  // its subscription.
  if (!handledActiveGameModeState) {
    handledActiveGameModeState = true;
    if (!MainMenuPanel::ActiveGameModeState.empty()) {
      ApplyActiveGameModes(MainMenuPanel::ActiveGameModeState);
    } else {
      activeModes_ = MainMenuPanel::OnActiveGameModeUpdated += [self](const std::map<::GameMode, bool>& states) {
        if (!self) return;
        self->activeModes_.reset();
        self->ApplyActiveGameModes(states);
      };
    }
  }
}

void LeaderBoardsPanel::onPanelHidden() {
  CancelCalls();
  // An id of 0 means that no action is registered. Setting it back to 0 below keeps a second hide
  // from removing anything.
  if (BackButtonHandler* back = BackButtonHandler::Instance(); back && backAction_ != 0) {
    back->RemoveBackAction(backAction_);
  }
  backAction_ = 0;
}

// Either call may be empty, so this can run before the first request and again after an earlier
// cancel.
void LeaderBoardsPanel::CancelCalls() {
  for (auto* call : {&tournamentsCall_, &recordCall_}) {
    if (*call) (*call)->Cancel();
    call->reset();
  }
}

void LeaderBoardsPanel::CountOpening() {
  ++TotalNumberOpenedInSession;
  const int sessions = Managers::GameManager::SessionNumber();
  // Integer division drops the fraction: 2 openings in session 4 with a saved average of 3 give (2
  // + 3 * 3) / 4 = 2. In session 1 the saved average has weight 0, so the result is the count
  // itself. Session number 0 is handled apart to avoid dividing by zero.
  const int average = sessions == 0 ? 0 : (TotalNumberOpenedInSession + TotalNumberOpenedAvg() * (sessions - 1)) / sessions;
  engine::SaveFile* save = SaveFileUtility::File();
  if (save) save->set(TotalNumberOpenedAvgKey, average);
  AnalyticsManager::SendAnalyticEvent("LeaderboardOpened_Counter", "TotalNumberOpened",
                                                TotalNumberOpenedInSession);
  AnalyticsManager::SendAnalyticEvent("LeaderboardOpened_Average", "AVGNumberOpened", average);
  // The saved key makes this event go out once per save file. Without a save file it is skipped,
  // as nothing could record that it was sent.
  if (save && !save->hasKey(FirstLeaderboardEnterKey)) {
    Panels::GamePanel::SendFTUEAnalytic(7, "Leaderboard Enter", 0);
    save->set(FirstLeaderboardEnterKey, 1);
  }
}

// A mode missing from the map leaves its banner as it was, and so does a mode with no test here,
// such as the difficulty-free one.
void LeaderBoardsPanel::ApplyActiveGameModes(const std::map<::GameMode, bool>& states) {
  for (const auto& [mode, active] : states) {
    if (mode == ::GameMode::PVP_TURN_BASE && mainEventBanner) mainEventBanner->SetState(active);
    if (mode == ::GameMode::PVP_TURN_BASE_REAL_REWARD && physicalEventBanner) physicalEventBanner->SetState(active);
    if (mode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP && knockoutEventBanner) knockoutEventBanner->SetState(active);
  }
}

// Reads the reply into the table, saves the difficulty-free prizes for other pages and then asks
// for the player's record. A reply that cannot be parsed skips only the reading; the remaining
// steps work with what the table already holds.
void LeaderBoardsPanel::HandleActiveTournaments(const std::string& response) {
  auto reply = json::parse(response);
  if (!reply || !reply->is_object()) {
    engine::Log::error("The running-tournaments reply is not a JSON object");
  } else {
    for (const auto& [name, value] : reply->items()) {
      // Names that are not game modes are passed over, so extra members in the reply do no harm.
      const std::optional<::GameMode> mode = GameModeOfKey(name, false);
      if (!mode) continue;
      auto tournament = json::fromTree<::Tournament>(value, UserData::UserReadSettings());
      if (!tournament) {
        // One unreadable tournament does not stop the others, and its mode keeps any entry it
        // already had.
        engine::Log::warning("The running tournament {} could not be read: {}", name, tournament.error().describe());
        continue;
      }
      activeTournaments.insert_or_assign(*mode, std::move(*tournament));
    }
  }

  if (const ::Tournament* free = running(::GameMode::PVP_DIFFICULTY_FREE)) {
    const RewardList& prizes = free->TopUsersRewards;
    // The size test has to come first, since `begin() + 3` is valid only with at least three
    // prizes. Empty prize pointers make the test fail.
    const bool threeCoins = prizes.size() >= 3 && std::all_of(prizes.begin(), prizes.begin() + 3, [](const auto& r) {
                              return r && r->RewardType() == RewardType::COIN;
                            });
    engine::SaveFile* save = SaveFileUtility::File();
    if (save && threeCoins) {
      // The cast relies on `threeCoins`, which has just shown that these three prizes exist and
      // are coin rewards.
      const auto coins = [&](std::size_t i) { return static_cast<const CoinReward&>(*prizes[i]).GetValue(); };
      // Coins of 100, 50 and 25 are saved as "100--50--25", with place 1 first. A reader has to
      // split on the double dash.
      save->set(TournamentCoinRewardsKey, fmt::format("{}--{}--{}", coins(0), coins(1), coins(2)));
    } else if (save && !prizes.empty() && prizes[0] && prizes[0]->RewardType() != RewardType::COIN) {
      // Saved only when the first prize's value holds text. If that prize is a coin but the first
      // three are not all coins, neither key is written and the earlier values stay.
      if (const auto* text = std::get_if<std::string>(&prizes[0]->Value())) save->set(PhysicalRewardIdKey, *text);
    }
    // Kept in members because the main banner is filled later, in HandlePannelsData, once the
    // record is there.
    finishTime = free->EndDate;
    currentTournament = free->TournamentId;
  } else {
    engine::Log::warning("No difficulty-free tournament is running; the main banner has no end time");
  }
  // Comes after the table is updated, because filling the banners looks up the running tournaments
  // in it.
  RequestUserTournament();
}

void LeaderBoardsPanel::RequestUserTournament() {
  // One record request per showing, whichever transport's reply comes first.
  if (recordRequested_) return;
  // Set before sending, so that a second reply to the first call finds it and returns.
  // onPanelShown clears it.
  recordRequested_ = true;
  engine::Ref<LeaderBoardsPanel> self(this);
  recordCall_ =
      ServerCall::Create(EventName::GetUserTournament, EndPointName::get_user_tournament, ServerCall::Method::Get);
  recordCall_->OnEachReply([self](const CallReply& reply) {
    if (!self || !SucceededResponse(reply)) return;
    // The reply also carries the league tables: a player signed up in this
    // run has none before it (the boot's own request came before sign-in).
    Managers::GameManager::ApplyUserTournament(*reply.response());
    self->HandleUserTournament(*reply.response());
  });
  recordCall_->OnDecided([self](const CallReply& reply) {
    // If a good reply has already filled the banners, a failure decided later must not replace
    // them.
    if (!self || SucceededResponse(reply) || self->bannersFilled_) return;
    engine::Log::warning("No player's tournament record (status {}); the banners show the stored one",
                         reply.statusCode());
    // An empty object has no record member, so HandleUserTournament takes its fallback path and
    // shows the stored record.
    self->HandleUserTournament("{}");
  });
  recordCall_->Send();
}

// Settles which record to show, takes the scores and the league from it, then fills the banners.
// Text that cannot be parsed, a missing or null member and an unreadable record all end the same
// way, with the stored record in use.
void LeaderBoardsPanel::HandleUserTournament(const std::string& response) {
  auto tree = json::parse(response);
  // The result points into `tree`, which must stay alive until the record has been read.
  const json::Tree* member = tree && tree->is_object() ? content::memberIgnoringCase(*tree, "userTournament") : nullptr;
  std::optional<::UserTournament> record;
  if (member && !member->is_null()) {
    auto read = json::fromTree<::UserTournament>(*member, UserData::UserReadSettings());
    if (read) {
      record = std::move(read).value();
    } else {
      engine::Log::error("The player's tournament record could not be read: {}", read.error().describe());
    }
  }
  if (record) {
    // Stored before the banners are filled, because HandlePannelsData reads the knockout
    // statistics from the store and not from this local record.
    UserData::SetUserTournamentData(record);
  } else {
    // The stored record stays; the banners show it.
    engine::Log::error("UserTournamentData is null");
    record = UserData::GetUserTournament();
  }

  // The main banner decides whose score it shows. The league below is taken from the turn-based
  // mode whatever that banner's mode is.
  const auto* main = activeEntry(record, mainEventBanner ? mainEventBanner->gameMode : ::GameMode::PVP_TURN_BASE);
  userScore = main ? main->Score : 0;
  const auto* topUser = activeEntry(record, ::GameMode::PVP_TURN_BASE_REAL_REWARD);
  topUserTournamentScore = topUser ? topUser->Score : 0;
  const auto* league = activeEntry(record, ::GameMode::PVP_TURN_BASE);
  userLeague = league && league->League ? *league->League : League{};

  SetupFinishedBanners(record);
  HandlePannelsData();
  CheckIfUserIsPlatinum();
}

// Fills the four finished banners and hides those with no result. All four receive the same `now`,
// so their times are measured from one moment.
void LeaderBoardsPanel::SetupFinishedBanners(const std::optional<::UserTournament>& record) {
  const auto now = engine::Engine::current().clock().utcNow();
  bool any = false;
  const auto setup = [&](::GameMode mode, const engine::Ref<LeaderBoardBanner>& banner) {
    const UserPrevTournamentData* entry = previousEntry(record, mode);
    const bool knockout = mode == ::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP;
    // A knockout entry counts when it has its best match statistics, the others when they have a
    // score. A score of 0 still counts, because the test is for presence and not for size.
    const bool usable = entry && (knockout ? entry->KnockoutTournament &&
                                                 entry->KnockoutTournament->HighestKnockoutMatchStats
                                           : entry->Score.has_value());
    if (!banner) return;
    if (!usable) {
      engine::Log::info("No Previous Tournament Found for User");
      banner->gameObject().setActive(false);
      return;
    }
    any = true;
    if (finishedSection) finishedSection->setActive(true);
    banner->gameObject().setActive(true);
    if (knockout) {
      const KnockoutCupMatchStats& stats = *entry->KnockoutTournament->HighestKnockoutMatchStats;
      banner->SetData(std::pair{stats.TotalPlayedTurns, stats.WinStreak}, now, entry->TournamentId);
    } else {
      banner->SetData(*entry->Score, now, entry->TournamentId);
    }
  };
  setup(::GameMode::PVP_TURN_BASE, previousEventBanner);
  setup(::GameMode::PVP_TURN_BASE_REAL_REWARD, previousRealRewardEventBanner);
  setup(::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, previousKnockoutRewardEventBanner);
  setup(::GameMode::PVP_DIFFICULTY_FREE, previousPVPDifficultyFreeEventBanner);
  // Decided after all four banners, so a single usable one keeps the section open.
  if (!any && finishedSection) finishedSection->setActive(false);
}

void LeaderBoardsPanel::HandlePannelsData() {
  // From here on, a failed record call no longer triggers the fallback for this showing.
  bannersFilled_ = true;
  // The main banner shows the difficulty-free tournament's end and id beside
  // the score of its own mode.
  if (mainEventBanner) mainEventBanner->SetData(userScore, finishTime, currentTournament);
  // A mode with no running tournament gives its banner no end time and, in the calls below, the id
  // -1.
  const auto endOf = [](const ::Tournament* t) { return t ? std::optional(t->EndDate) : std::nullopt; };
  if (physicalEventBanner) {
    const ::Tournament* t = running(::GameMode::PVP_TURN_BASE_REAL_REWARD);
    physicalEventBanner->SetData(topUserTournamentScore, endOf(t), t ? t->TournamentId : -1);
  }
  if (knockoutEventBanner) {
    const ::Tournament* t = running(::GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
    const auto record = UserData::GetUserTournament();
    // Zero turns and a zero streak are shown when the player has no knockout result yet.
    std::pair<int, int> stats{0, 0};
    if (record && record->KnockoutTournament && record->KnockoutTournament->HighestKnockoutMatchStats) {
      const auto& best = *record->KnockoutTournament->HighestKnockoutMatchStats;
      stats = {best.TotalPlayedTurns, best.WinStreak};
    }
    knockoutEventBanner->SetData(stats, endOf(t), t ? t->TournamentId : -1);
  }
  // The cover is lifted only here, so every path that raises it must end in this method.
  if (loading) loading->setActive(false);
}

// Opens the platinum board for a platinum player or when `force` is set, otherwise the league
// board. The matching key goes into the holder before the push, so that it is there when the board
// opens; a key already present keeps its value.
void LeaderBoardsPanel::pushLiveDetailPanel(bool force) {
  if (force || userIsPlatinum) {
    if (!MenuDataHolder::Contains("diamondLeague")) MenuDataHolder::AddObject("diamondLeague", true);
    push(liveTournamentDiamondPanelPusher, "platinum board");
  } else {
    if (!MenuDataHolder::Contains("tournament")) MenuDataHolder::AddObject("tournament", 1);
    push(liveTournamentPanelPusher, "league board");
  }
}
void LeaderBoardsPanel::pushPVPDifficultyPanel() { push(pvpDifficultyPanelPusher, "difficulty-free board"); }
// The flag is ignored here and in the knockout method below: these boards have no platinum variant
// to choose.
void LeaderBoardsPanel::pushTopUserLiveDetailPanel(bool) { push(topUserLiveTournamentPanelPusher, "top-player board"); }
void LeaderBoardsPanel::PushKnockoutUserLiveDetailPanel(bool) { push(knockoutCupDetailPanelPusher, "knockout board"); }
void LeaderBoardsPanel::pushPreviousDetailPanel() { push(finishedTournamentPanelPusher, "finished results"); }
void LeaderBoardsPanel::PushPreviousKnockoutDetailPanel() {
  push(knockoutFinishedTournamentPanelPusher, "finished knockout results");
}
void LeaderBoardsPanel::PushPreviousPVPDifficultyFreeDetailPanel() {
  push(pvpDifficultyFinishedPanelPusher, "finished difficulty-free results");
}

// Points the copy's references at the copy's own objects instead of those of the page it was
// cloned from. A new banner or pusher field has to be added to these lists, or a cloned page would
// go on using the source page's object.
void LeaderBoardsPanel::onCloned(const engine::CloneMap& map) {
  for (auto* banner : {&mainEventBanner, &physicalEventBanner, &knockoutEventBanner, &previousEventBanner,
                       &previousRealRewardEventBanner, &previousKnockoutRewardEventBanner,
                       &previousPVPDifficultyFreeEventBanner}) {
    *banner = map.resolve(*banner);
  }
  finishedSection = map.resolve(finishedSection);
  loading = map.resolve(loading);
  for (auto* pusher : {&liveTournamentDiamondPanelPusher, &liveTournamentPanelPusher, &pvpDifficultyPanelPusher,
                       &topUserLiveTournamentPanelPusher, &knockoutCupDetailPanelPusher, &finishedTournamentPanelPusher,
                       &knockoutFinishedTournamentPanelPusher, &pvpDifficultyFinishedPanelPusher}) {
    *pusher = map.resolve(*pusher);
  }
}
