// The leaderboards page against the local game server (the CTest fixture
// boards_devserver), in each connection type: what its banners show, what
// the server received, replies that lack what the page expects, and what a
// banner's tap leaves in the panel bag and pushes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "menu/MenuDataHolder.h"
#include "network/ServerAndData/UserData.h"
#include "tests/menu/verification/VerificationFixture.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/support/ScreenLegibility.h"
#include "core/notifications/NotificationSystem.h"
#include "core/notifications/NotificationSystemTemplate.h"
#include "tournaments/boards/LeaderBoardDetailPanel.h"
#include "tournaments/boards/LeaderBoardsPanel.h"
#include "tournaments/boards/LeaderboardFinishedPanel.h"
#include "tournaments/boards/LeaderboardPageNames.h"
#include "engine/resources/DataAsset.h"
#include "platform/analytics/AnalyticsServices.h"
#include "items/ChestUnlockedModal.h"
#include "tests/items/support/CatalogueFixture.h"
#include "tournaments/boards/MenuLeaderboardPusher.h"
#include "tournaments/boards/TempLeaderboard.h"
#include "tournaments/boards/TopUserHelpPanel.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using ServerAndData::UserData;

// Runs each test once per connection type against a real local server. The server records what it
// receives per player, so the tests can check the requests as well as the screen.
class BoardsOnServer : public network::test::VerificationFixture, public testing::WithParamInterface<ConnectionType> {
 protected:
  BoardsOnServer() {
    links.connectionType = GetParam();
    static int next = 0;
    // Process id, counter and connection type make the player's id unique. The server's request
    // counts and fault rules are kept per player, so a shared id would mix up tests running at the
    // same time.
    links.userId = "b0a2d000" + std::to_string(::getpid()) + "b" + std::to_string(++next) + "-" +
                   std::string(json::enumName(GetParam()).value_or("?"));
    // The player is created on the server before the client connects, under the same id and name
    // that are saved locally on the next lines.
    control.post("player", {{"userId", links.userId}, {"username", "سارا رضایی"}});
    UserData::SaveUserId(links.userId);
    UserData::SaveUsername("سارا رضایی");
    // These holders are static; an entry left by another test would change which board opens.
    MenuDataHolder::data.clear();
    LeaderBoardsPanel::activeTournaments.clear();
    LeaderBoardsPanel::AddTemplate(engine::Resources::current());
    // The server's dates are today's: so is the clock.
    t.clock().setUtc(std::chrono::time_point_cast<engine::UtcTime::duration>(std::chrono::system_clock::now()));
    // Comes last, when the identity, the connection type and the clock are already set.
    bootTransports(GetParam(), control.port());
  }
  // Fault rules are the player's own (its id is unique): tests running at
  // the same time on the server keep theirs.
  ~BoardsOnServer() override { stopTransports(); }

  // With both transports on, a request goes out on each, so the expected counts are written as
  // multiples of this number.
  std::size_t transports() const { return GetParam() == ConnectionType::RestAndSocket ? 2u : 1u; }
  // The same request has an event name on the socket and an endpoint name over REST, so the server
  // is asked about both.
  std::size_t received(const std::string& event, const std::string& endpoint) {
    return control.received(links.userId, event, endpoint);
  }
  // Makes the server answer 200 with the given body. The rule is set for both transports whichever
  // are running, so the tests need not branch on the connection type.
  void fault(const std::string& event, const std::string& endpoint, const json::Tree& response) {
    for (const auto& [transport, name] : {std::pair{"socket", event}, std::pair{"rest", endpoint}}) {
      control.post("faults", {{"transport", transport}, {"name", name}, {"action", "status"}, {"statusCode", 200},
                              {"response", response}, {"userId", links.userId}});
    }
  }
  // Pushes the page and returns it once it has loaded. It uses EXPECT because googletest's ASSERT
  // macros need a function that returns void.
  LeaderBoardsPanel& open() {
    LeaderBoardsPanel& page = push<LeaderBoardsPanel>(LeaderBoardsPanel::TemplateName);
    EXPECT_TRUE(settle([&] { return !page.Loading(); }, 8000)) << "the page leaves its loading state";
    drain(300);  // the other transport's answers, when both are on
    return page;
  }

  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
  // The shipped cards: the prizes' pictures and names.
  testsupport::BootedCatalogue catalogue{engine::loadDataAsset<CatalogueCards>("items/cards.json")};
};

// Waits for the requests first and counts again after a drain: the wait shows that they arrive,
// the second count that no more follow.
TEST_P(BoardsOnServer, FillsTheLiveBannersAndAsksForTheRecordOncePerTransport) {
  LeaderBoardsPanel& page = open();
  EXPECT_EQ(LeaderBoardsPanel::activeTournaments.size(), 4u);
  EXPECT_EQ(page.mainEventBanner->UserScoreCache(), 140);
  EXPECT_EQ(page.mainEventBanner->TournamentId(), 4004) << "the main banner carries the difficulty-free tournament";
  // The local server sets its ends from its own clock, a little apart in the two transports' replies.
  const auto shownEnd = *page.mainEventBanner->FinishTime();
  // The banner and the map may have been filled from different transports' replies, so the two
  // ends are compared with 2 seconds of leeway instead of for equality.
  const auto freeEnd = LeaderBoardsPanel::activeTournaments.at(GameMode::PVP_DIFFICULTY_FREE).EndDate;
  EXPECT_LT(std::chrono::abs(shownEnd - freeEnd), std::chrono::seconds(2));
  EXPECT_EQ(page.physicalEventBanner->TournamentId(), 2002);
  EXPECT_EQ(page.physicalEventBanner->season->plainText(), "مسابقه بزرگ جایزه‌دار");
  EXPECT_FALSE(page.finishedSection->activeSelf()) << "no finished tournament yet";
  // The record now held must be this player's own, as the server sent it.
  EXPECT_EQ(UserData::GetUserTournament()->UserId, links.userId);
  EXPECT_TRUE(settle([&] { return received("GetUserTournament", "get_user_tournament") == transports(); }));
  drain(300);
  EXPECT_EQ(received("GetActiveTournament", "get_active_tournament"), transports());
  EXPECT_EQ(received("GetUserTournament", "get_user_tournament"), transports());
}

TEST_P(BoardsOnServer, FiveQuickOpeningsSendOneRecordRequestPerTransport) {
  // The running tournaments come late: every opening is made before a reply.
  for (const char* transport : {"socket", "rest"}) {
    // The delay applies to all names on both transports, so the first four openings are over
    // before an answer can arrive.
    control.post("faults", {{"transport", transport}, {"name", "*"}, {"action", "late"}, {"ms", 400},
                            {"userId", links.userId}});
  }
  // Four openings are closed at once and open() makes the fifth. The zero-length steps let the
  // stack act on the push and the pop without moving the clock.
  for (int i = 0; i < 4; ++i) {
    stack->push(LeaderBoardsPanel::TemplateName);
    t.step(0);
    stack->pop();
    t.step(0);
  }
  open();
  // The wait accepts more than the expected number on purpose: surplus requests end it at once,
  // and the equality after the drain then reports them.
  EXPECT_TRUE(settle([&] { return received("GetUserTournament", "get_user_tournament") >= transports(); }));
  drain(300);
  EXPECT_EQ(received("GetUserTournament", "get_user_tournament"), transports());
}

TEST_P(BoardsOnServer, WithoutADifficultyFreeTournamentTheRecordIsStillAskedAndTheBannersFilled) {
  // An empty object is a valid reply with no running tournament in it, so the page must not depend
  // on the difficulty-free entry to go on and ask for the record.
  fault("GetActiveTournament", "get_active_tournament", json::Tree::object());
  LeaderBoardsPanel& page = open();
  EXPECT_FALSE(page.Loading());
  EXPECT_TRUE(settle([&] { return received("GetUserTournament", "get_user_tournament") == transports(); }));
  EXPECT_EQ(page.mainEventBanner->UserScoreCache(), 140);
}

TEST_P(BoardsOnServer, AReplyWithoutARecordKeepsTheStoredOne) {
  ::UserTournament stored;
  stored.UserId = "stored";
  // The score of 900 differs from the 140 the server would give, so the banner shows which record
  // was used.
  stored.ActiveTournament = std::vector<UserActiveTournamentData>{{1, 900, League::GOLD, 3, GameMode::PVP_TURN_BASE}};
  UserData::SetUserTournamentData(stored);
  // The reply is a valid 200 but carries just the league table and no user record; that must not
  // wipe out the stored one.
  fault("GetUserTournament", "get_user_tournament", json::Tree::object({{"leagueScoreArena", json::Tree::object()}}));
  LeaderBoardsPanel& page = open();
  EXPECT_EQ(UserData::GetUserTournament()->UserId, "stored");
  EXPECT_EQ(page.mainEventBanner->UserScoreCache(), 900) << "the banners show the stored record";
}

TEST_P(BoardsOnServer, BannerTapsLeaveTheirEntriesAndPushTheirPage) {
  // The tournament is finished on the server before the page opens, so the page's first load
  // already brings it.
  const json::Tree finished = control.post(
      "tournaments/finish", {{"userId", links.userId}, {"gameMode", 1}, {"score", 1650}, {"rank", 2},
                             {"prizes", json::Tree::array({json::Tree::object({{"Type", 0}, {"Value", 700}})})}});
  const int id = finished["finished"]["tournamentId"].get<int>();
  LeaderBoardsPanel& page = open();
  // ASSERT, because the taps below make no sense while the finished section is hidden.
  ASSERT_TRUE(page.finishedSection->activeSelf());
  const auto problems = screencheck::check(
      t.engine(), page.gameObject(),
      {.picture = (std::filesystem::path(::testing::TempDir()) / "leaderboards-page.png").string()});
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
  // The finished tournament has mode 1, so it belongs on this banner and the real-reward one stays
  // hidden.
  EXPECT_TRUE(page.previousEventBanner->gameObject().activeSelf());
  EXPECT_FALSE(page.previousRealRewardEventBanner->gameObject().activeSelf());

  page.previousEventBanner->OnTap();
  // The tap's push is looked at after a zero-length step, which lets the stack carry it out.
  t.step(0);
  ASSERT_EQ(stack->top()->templateName(), LeaderboardPageNames::FinishedResults);
  EXPECT_EQ(stack->top()->getComponent<LeaderboardFinishedPanel>()->GameMode(), GameMode::PVP_TURN_BASE);
  // The tap hands over the tournament through the bag and the results page takes it out when it
  // opens, so the entry cannot open the same tournament a second time.
  EXPECT_FALSE(MenuDataHolder::Contains("prevTournament")) << "the results page took tournament " << id;
  stack->pop();
  t.step(0);

  // A score of 140 (1000 or less) opens the platinum board and leaves no tournament id.
  page.mainEventBanner->OnTap();
  t.step(0);
  EXPECT_FALSE(MenuDataHolder::Contains("tournament"));
  ASSERT_EQ(stack->top()->templateName(), LeaderboardPageNames::LeagueBoard);
  EXPECT_TRUE(stack->top()->getComponent<LeaderBoardDetailPanel>()->IsPlatinumLeague());
}

TEST_P(BoardsOnServer, TheLeagueBoardListsThePlayersWithTheOwnRowPinnedAndItsCard) {
  // The board learns which tournament to show from the bag, so the entry has to be there before
  // the push.
  MenuDataHolder::AddObject("tournament", 1001);
  LeaderBoardDetailPanel& board = push<LeaderBoardDetailPanel>(LeaderboardPageNames::LeagueBoard);
  ASSERT_TRUE(settle([&] { return !board.Rows().empty(); }, 8000));
  drain(300);
  ASSERT_EQ(board.Rows().size(), 30u);
  EXPECT_EQ(board.Rows()[0].UserName, "آرش احمدی");
  // The place comes from the position in the list, and the same 12 must appear on the player's
  // card.
  EXPECT_EQ(board.PlayerRank(), 12) << "the place is the list position";
  ASSERT_TRUE(board.userCard->gameObject().activeSelf());
  EXPECT_EQ(board.userCard->Data().Rank, 12);
  EXPECT_EQ(board.userCard->Data().Cup, 140);
  // Row 12 is not in view when the board opens, so the pinned copy at the edge stands in for it.
  EXPECT_TRUE(board.pinnedCopies->botCard->gameObject().activeSelf()) << "the own row is below the window";
  // Rows beyond the window's edges and under the pinned copy are hidden by
  // design: the picture is for looking at, its list of hidden labels is not checked.
  screencheck::check(t.engine(), board.gameObject(),
                     {.picture = (std::filesystem::path(::testing::TempDir()) / "league-board.png").string()});
}

TEST_P(BoardsOnServer, ThePlatinumBoardTakesTheStoredCoinPrizesAndHidesTheCardOfAnotherLeague) {
  struct Case {
    const char* stored;
    bool read;
  };
  // The stored text must hold three numbers: "500--x--100" has one that cannot be read and
  // "500--300" is one short, so both leave the board without coin prizes.
  for (const Case& c : {Case{"500--300--100", true}, Case{"500--x--100", false}, Case{"500--300", false}}) {
    save->set(LeaderBoardsPanel::TournamentCoinRewardsKey, std::string(c.stored));
    // This flag in the bag, in place of a tournament id, is what opens the platinum board.
    MenuDataHolder::AddObject("diamondLeague", true);
    LeaderBoardDetailPanel& board = push<LeaderBoardDetailPanel>(LeaderboardPageNames::LeagueBoard);
    EXPECT_EQ(board.CoinRewards().has_value(), c.read) << c.stored;
    // The key is gone even when its text could not be read, so a bad value is not met again at the
    // next opening.
    EXPECT_FALSE(save->hasKey(LeaderBoardsPanel::TournamentCoinRewardsKey)) << "taken once";
    ASSERT_TRUE(settle([&] { return !board.Rows().empty(); }, 8000));
    EXPECT_TRUE(board.IsPlatinumLeague());
    EXPECT_EQ(board.Rows().size(), 10u);
    // The player stands in another league, and the card would show a place that does not belong to
    // this list.
    EXPECT_FALSE(board.userCard->gameObject().activeSelf()) << "a bronze player has no card on the platinum board";
    // Each round needs a newly opened board, because the stored prizes are taken at the opening.
    stack->pop();
    t.step(0);
  }
}

// The league board's widgets: the tabs lit up to the player's league
// (bronze, score 140) and its prize banner; the platinum board's pillars
// with the running tournament's top prizes.
TEST_P(BoardsOnServer, TheLeagueBoardShowsTheTabsAndBannerOfThePlayersLeagueAndThePlatinumBoardItsPillars) {
  // The leaderboards page is opened first because its replies bring the league tables and the
  // running tournament's prizes that the boards draw from.
  open();
  MenuDataHolder::AddObject("tournament", 1001);
  LeaderBoardDetailPanel& board = push<LeaderBoardDetailPanel>(LeaderboardPageNames::LeagueBoard);
  ASSERT_TRUE(settle([&] { return !board.Rows().empty(); }, 8000));
  drain(300);
  ASSERT_TRUE(board.tabController);
  const auto& tabs = board.tabController->leagueTabs;
  // Five tabs for five leagues; the platinum board is reached through OpenPlatinumLeague further
  // down.
  ASSERT_EQ(tabs.size(), 5u);
  EXPECT_TRUE(tabs[0]->tabIsOn->gameObject().activeSelf()) << "wood, below the player's league: lit";
  EXPECT_FALSE(tabs[0]->tabGlow->gameObject().activeSelf());
  EXPECT_TRUE(tabs[1]->tabGlow->gameObject().activeSelf()) << "bronze, the player's league: selected";
  EXPECT_FALSE(tabs[2]->tabIsOn->gameObject().activeSelf()) << "silver and above: dimmed";
  // The filler by the lowest league is full and the one beyond the player's league is empty, in
  // step with the lit and dimmed tabs.
  EXPECT_FLOAT_EQ(board.tabController->fillers[0]->fillAmount(), 1);
  EXPECT_FLOAT_EQ(board.tabController->fillers[2]->fillAmount(), 0);
  ASSERT_TRUE(board.leaguePrizeBanner->gameObject().activeSelf());
  EXPECT_EQ(board.leaguePrizeBanner->bannerImage->sprite()->name, "LeagueBanner_BRONZE");
  EXPECT_EQ(board.leaguePrizeBanner->rewardItemValue->valueText->plainText(), "۲۵۰") << "bronze's first prize";
  EXPECT_FALSE(board.prizePillars->activeSelf()) << "the pillars are the platinum board's";
  EXPECT_EQ(board.userCard->RankText->plainText(), "۱۲") << "places in Persian digits";
  EXPECT_EQ(board.userCard->RankHandler->LeagueCupImage->sprite()->name, "League_BRONZE")
      << "the league tables came with the leaderboards page's record";
  const auto problems = screencheck::check(
      t.engine(), board.gameObject(),
      {.picture = (std::filesystem::path(::testing::TempDir()) / "league-board-widgets.png").string()});
  (void)problems;  // rows under the pinned copy are hidden by design

  // Puts a second board on top of this one, so the new board has to be fetched from the stack;
  // `board` still means the league board below.
  board.OpenPlatinumLeague();
  t.step(0);
  auto* platinum = stack->top()->getComponent<LeaderBoardDetailPanel>();
  // The checks that follow dereference the pointer, so a top panel of another kind must end the
  // test here.
  ASSERT_NE(platinum, nullptr);
  ASSERT_TRUE(settle([&] { return !platinum->Rows().empty(); }, 8000));
  EXPECT_TRUE(platinum->IsPlatinumLeague());
  EXPECT_TRUE(platinum->prizePillars->activeSelf());
  // plainText gives the text as displayed, in Persian digits, so the 5000 is compared in that
  // form.
  EXPECT_EQ(platinum->prizePillarHandlers[0]->countText->plainText(), "۵۰۰۰") << "5000 coins for the first place";
  EXPECT_EQ(platinum->prizePillarHandlers[2]->prizeName->plainText(), "کلید");
  EXPECT_EQ(platinum->leaguePrizeBanner->bannerImage->sprite()->name, "LeagueBanner_PLATINUM");
  EXPECT_TRUE(platinum->tabController->leagueTabs[1]->tabButton->interactable())
      << "on the platinum board the player's own league tab leads back to it";
  screencheck::check(t.engine(), platinum->gameObject(),
                     {.picture = (std::filesystem::path(::testing::TempDir()) / "platinum-board.png").string()});
}

// The top-player board writes the prizes of places 1 to 3 on its first reply
// and keeps them; the knockout board (its template registered) lists the
// cup's players with their best runs.
TEST_P(BoardsOnServer, TheTopPlayerAndKnockoutBoardsShowThePrizesOfTheFirstPlacesAndTheirRows) {
  // Registered before the board opens, so that the help panel can be found when its instance is
  // asked for below.
  TopUserHelpPanel::AddTemplate(engine::Resources::current());
  open();
  LeaderBoardDetailPanel& top = push<LeaderBoardDetailPanel>(LeaderboardPageNames::TopUserBoard);
  ASSERT_TRUE(settle([&] { return !top.Rows().empty(); }, 8000));
  drain(300);
  EXPECT_EQ(top.firstRankReward->plainText(), "گوشی همراه");
  // text() gives the text as it was set, with Latin digits; the next line checks the same label as
  // it is displayed. The third prize is coins and the first a physical one, which makes the list
  // mixed.
  EXPECT_EQ(top.thirdRankReward->text(), "10000 سکه");
  EXPECT_EQ(top.thirdRankReward->plainText(), "۱۰۰۰۰ سکه") << "in Persian digits";
  EXPECT_FALSE(TopUserHelpPanel::Instance()->panel->activeSelf()) << "not every prize is physical: no help";
  screencheck::check(t.engine(), top.gameObject(),
                     {.picture = (std::filesystem::path(::testing::TempDir()) / "top-player-board.png").string()});
  // The first board is removed, so the knockout board opens on top of the page as it would in the
  // game.
  stack->pop();
  t.step(0);

  LeaderBoardDetailPanel& knockout = push<LeaderBoardDetailPanel>(LeaderboardPageNames::KnockoutBoard);
  ASSERT_TRUE(settle([&] { return !knockout.KnockoutRows().empty(); }, 8000));
  drain(300);
  ASSERT_EQ(knockout.KnockoutRows().size(), 30u);
  EXPECT_EQ(knockout.KnockoutRows()[0].Rank, 1);
  // The knockout rows carry the streak and the turns played instead of a score, so both are
  // checked against the server's first player.
  EXPECT_EQ(knockout.KnockoutRows()[0].WinStreak, 9);
  EXPECT_EQ(knockout.KnockoutRows()[0].TotalPlayedTurns, 32);
  EXPECT_FALSE(knockout.firstRankReward->plainText().empty()) << "the cup's first prize, a chest";
  screencheck::check(t.engine(), knockout.gameObject(),
                     {.picture = (std::filesystem::path(::testing::TempDir()) / "knockout-board.png").string()});
}

// The main menu's shortcut opens the board of the player's first running
// tournament; without a running tournament it opens nothing.
TEST_P(BoardsOnServer, TheMenuShortcutOpensTheBoardOfThePlayersFirstTournament) {
  // The shortcut picks its board from the stored record, which this opening fetches.
  open();
  engine::GameObject& holder = engine::GameObject::create("Shortcut", &stack->gameObject());
  auto& shortcut = holder.addComponent<MenuLeaderboardPusher>();
  auto& normal = engine::GameObject::create("Normal", &holder).addComponent<engine::PanelPusher>();
  // Both pushers use the same template, so which one was taken can be told from the board that
  // opens and not from its name.
  normal.panelTemplate = LeaderboardPageNames::LeagueBoard;
  auto& platinum = engine::GameObject::create("Platinum", &holder).addComponent<engine::PanelPusher>();
  platinum.panelTemplate = LeaderboardPageNames::LeagueBoard;
  shortcut.normalPanelPusher = &normal;
  shortcut.platinumPanelPusher = &platinum;

  const std::size_t before = stack->size();
  shortcut.Push();
  t.step(0);
  ASSERT_EQ(stack->size(), before + 1);
  auto* board = stack->top()->getComponent<LeaderBoardDetailPanel>();
  ASSERT_NE(board, nullptr);
  // The shortcut has to leave the tournament's id for the board, just as a banner's tap does.
  EXPECT_EQ(board->TournamentId(), 1001) << "the first running tournament of the record";
  EXPECT_FALSE(board->IsPlatinumLeague()) << "a bronze player";
  stack->pop();
  t.step(0);

  ::UserTournament none;
  // A record with a user id and no running tournaments, unlike no record at all, is what a player
  // without a tournament has.
  none.UserId = links.userId;
  UserData::SetUserTournamentData(none);
  shortcut.Push();
  t.step(0);
  // The earlier board was popped, so the size recorded at the start is the right one to compare
  // with.
  EXPECT_EQ(stack->size(), before) << "no running tournament: no board";
}

// The results page of a finished tournament, opened as its banner does.
class FinishedOnServer : public BoardsOnServer {
 protected:
  // Finishes a mode-1 tournament with the player at `rank` and opens its results.
  LeaderboardFinishedPanel& openFinished(int rank, const json::Tree& topUsersRewards = json::Tree()) {
    // Asks the server to finish the tournament for this player with the given place, ten listed
    // players and two prizes to claim.
    json::Tree request = {{"userId", links.userId}, {"gameMode", 1},     {"score", 1650},
                          {"rank", rank},           {"topUsers", 10},    {"prizes", prizes()}};
    // Sent just when the caller gives prizes, so that the server otherwise uses its own.
    if (!topUsersRewards.is_null()) request["topUsersRewards"] = topUsersRewards;
    const int id = control.post("tournaments/finish", request)["finished"]["tournamentId"].get<int>();
    // These are the two entries that the finished banner leaves behind, put in the bag by hand so
    // that the page opens without the tap.
    MenuDataHolder::AddObject("prevTournament", id);
    MenuDataHolder::AddObject("gameMode", GameMode::PVP_TURN_BASE);
    LeaderboardFinishedPanel& page = push<LeaderboardFinishedPanel>(LeaderboardPageNames::FinishedResults);
    EXPECT_TRUE(settle([&] { return !page.Loading(); }, 8000));
    drain(300);
    return page;
  }
  // 700 of type 0 and 2 of type 1; these come back as the COIN-700 and KEY-2 events after a claim.
  static json::Tree prizes() {
    return json::Tree::array({json::Tree::object({{"Type", 0}, {"Value", 700}}), json::Tree::object({{"Type", 1}, {"Value", 2}})});
  }
  // Asks the server for the balance, so it shows what was really granted and not what the client
  // displays.
  int coins() { return control.account(links.userId)["coin"].get<int>(); }
};

TEST_P(FinishedOnServer, OneTapSendsOneClaimAndOpensOneReveal) {
  // Fifth place is off the podium, so the claim goes out at once without the question about
  // physical prizes.
  LeaderboardFinishedPanel& page = openFinished(5);
  EXPECT_EQ(page.playerPillar[0]->playerName->plainText(), "آرش احمدی");
  EXPECT_TRUE(page.playerPillar[0]->playerScore->gameObject().activeInHierarchy());
  EXPECT_FALSE(page.playerPillar[0]->knockoutDetails->gameObject().activeSelf());
  EXPECT_TRUE(page.prizePillar[0]->rewardContainer->activeSelf()) << "the first place's prize is on its pillar";
  EXPECT_TRUE(page.prizeImage->gameObject().activeSelf()) << "the player's league banner";
  EXPECT_TRUE(page.playerCard->gameObject().activeSelf());
  EXPECT_EQ(page.playerCard->RankText->gameObject().activeSelf(), false) << "the own card shows no place number";
  // The card shows the final score that was sent to the server when the tournament was finished.
  EXPECT_EQ(page.playerCard->RankHandler->ShownScore(), 1650);
  const auto problems = screencheck::check(
      t.engine(), page.gameObject(),
      {.picture = (std::filesystem::path(::testing::TempDir()) / "finished-results.png").string()});
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
  // Taken before the claim; the grant is checked as a difference, so the player's starting balance
  // does not matter.
  const int before = coins();

  // Two taps with no engine step between them, so the second comes before a reply could arrive.
  // The first must already have locked the button.
  page.ClaimReward();
  page.ClaimReward();  // a second tap while the claim is out
  EXPECT_FALSE(page.claimButton->interactable());
  ASSERT_TRUE(settle([&] { return page.RevealShown(); }));
  ASSERT_TRUE(settle([&] { return received("ClaimPrevTournamentRewards", "claim_prev_tournament_rewards") == transports(); }));
  // Leaves time for the other transport's reply and for a stray second claim before the counts are
  // compared.
  drain(300);
  EXPECT_EQ(received("ClaimPrevTournamentRewards", "claim_prev_tournament_rewards"), transports())
      << "one claim on each transport";
  EXPECT_EQ(page.ClaimedRewards().size(), 2u);
  t.runFor(3.0);  // the reveal brings its cards in one after another
  // With two transports the same rewards arrive twice, and four cards would mean that both replies
  // had been added up.
  EXPECT_EQ(page.claimedRewardsPanel->Cards().size(), 2u) << "the reveal shows each claimed reward once";
  std::vector<std::string> tracked;
  // Filters the recorded analytics calls down to tournament rewards and keeps their order, so one
  // comparison covers missing, doubled and swapped events.
  for (const auto& call : platform::analytics::AnalyticsServices::current().sent()) {
    if (call.operation == "resourceEvent" && call.arguments["itemType"] == json::Tree("TournamentReward")) {
      tracked.push_back(call.arguments["itemId"].get<std::string>());
    }
  }
  EXPECT_EQ(tracked, (std::vector<std::string>{"TournamentReward-COIN-700", "TournamentReward-KEY-2"}))
      << "one resource event per claimed reward, however many transports answered";
  // The claim may have reached the server on two transports, yet the balance must rise by 700 and
  // not by 1400.
  EXPECT_EQ(coins(), before + 700) << "granted once";
  screencheck::check(t.engine(), page.gameObject(),
                     {.picture = (std::filesystem::path(::testing::TempDir()) / "finished-reveal.png").string()});
  // This is the client's own copy of the wallet, which follows later than the server's balance and
  // is therefore waited for.
  EXPECT_TRUE(settle([&] { return UserData::GetUserShop() && UserData::GetUserShop()->coin == before + 700; }))
      << "the wallet is fetched again after the claim";
}

TEST_P(FinishedOnServer, ARefusedClaimOpensNoRevealAndFreesTheButton) {
  LeaderboardFinishedPanel& page = openFinished(5);
  for (const auto& [transport, name] :
       {std::pair{"socket", "ClaimPrevTournamentRewards"}, std::pair{"rest", "claim_prev_tournament_rewards"}}) {
    // The refusal carries a full list of rewards, so the status is the sole thing that can stop
    // the reveal. It is set here and not through fault(), which answers with 200.
    control.post("faults", {{"transport", transport}, {"name", name}, {"action", "status"}, {"statusCode", 500},
                            {"response", json::Tree::object({{"claimedRewards", prizes()}})}, {"userId", links.userId}});
  }
  page.ClaimReward();
  // The button is free again once the refusal has been handled, so this also marks the moment to
  // look for a reveal.
  ASSERT_TRUE(settle([&] { return page.claimButton->interactable(); }));
  drain(300);
  EXPECT_FALSE(page.RevealShown()) << "a reply that is not 200 opens no reveal, whatever it carries";
}

TEST_P(FinishedOnServer, AllPhysicalPrizesAndAPlaceOnThePodiumAskFirst) {
  // Three physical prizes fill the podium. With a mixed list the question would not be due, as the
  // mixed prizes of the top-player board bring up no help either.
  const json::Tree physical = json::Tree::array({json::Tree::object({{"Type", 5}, {"Value", "گوشی همراه"}}),
                                                 json::Tree::object({{"Type", 5}, {"Value", "هدفون"}}),
                                                 json::Tree::object({{"Type", 5}, {"Value", "کارت هدیه"}})});
  // Built before the claim, since the question is shown as a notification.
  buildNotificationSystem(nullptr, loadNotificationSystemData());
  // Second place wins one of the three physical prizes.
  LeaderboardFinishedPanel& page = openFinished(2, physical);
  EXPECT_EQ(page.prizePillar[0]->prizeName->plainText(), "گوشی همراه");
  page.ClaimReward();
  t.step(0);
  const auto& active = NotificationSystem::ActiveNotificationObjects();
  const auto notice = active.find(LeaderboardFinishedPanel::PhysicalRewardNotification);
  ASSERT_NE(notice, active.end());
  drain(300);
  // Checked after a drain, so a claim sent too early would have reached the server by now.
  EXPECT_EQ(received("ClaimPrevTournamentRewards", "claim_prev_tournament_rewards"), 0u) << "nothing before OK";
  // Pressing OK is what sends the claim; from here on it runs like an ordinary one.
  notice->second->okButton->onClick();
  ASSERT_TRUE(settle([&] { return page.RevealShown(); }));
  EXPECT_TRUE(settle([&] { return received("ClaimPrevTournamentRewards", "claim_prev_tournament_rewards") == transports(); }));
}

// A derived fixture needs its own instantiation: googletest ties the parameters to the suite's
// name, and the base suite's tests are not run again under this one.
INSTANTIATE_TEST_SUITE_P(Transports, FinishedOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const auto& info) { return std::string(json::enumName(info.param).value_or("?")); });

// The names of the connection types become the tests' suffixes, so a failure tells which transport
// it happened on.
INSTANTIATE_TEST_SUITE_P(Transports, BoardsOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const auto& info) { return std::string(json::enumName(info.param).value_or("?")); });

// The older top-players list: one push and one stored list however many
// transports answer; a malformed reply keeps what was stored.
class TopPlayersOnServer : public BoardsOnServer {
 protected:
  TopPlayersOnServer() {
    // A bare panel is enough for counting pushes. It is registered under the name that the pusher
    // below is given.
    engine::Resources::current().add("TopPlayersTest", [](engine::GameObject* parent) -> engine::GameObject& {
      engine::GameObject& root = engine::GameObject::create("TopPlayersTest", parent);
      root.transform().stretch();
      root.addComponent<engine::Panel>();
      return root;
    });
    // The list is static, so what an earlier test fetched is thrown away first.
    MenuDataHolder::TopLeaderboard.clear();
    engine::GameObject& holder = engine::GameObject::create("TopPlayers", &stack->gameObject());
    board = &holder.addComponent<TempLeaderboard>();
    // The first test expects exactly this many players in the stored list.
    board->NumberOfUsers = 3;
    auto& pusher = holder.addComponent<engine::PanelPusher>();
    // The pusher is given its stack by hand, since this holder was not built from a template.
    pusher.stack = engine::Ref<engine::PanelStack>(stack);
    pusher.panelTemplate = "TopPlayersTest";
    board->leaderBoardTempPanelPusher = engine::Ref<engine::PanelPusher>(&pusher);
  }
  TempLeaderboard* board = nullptr;
};

TEST_P(TopPlayersOnServer, FillsTheListAndPushesItsPanelOnce) {
  // Taken before the opening, because the stack already holds panels and just the difference
  // counts.
  const std::size_t before = stack->size();
  board->OpenLeaderBoard();
  ASSERT_TRUE(settle([&] { return board->leaderboardDataInitialized; }, 8000));
  drain(300);  // the other transport's twin, when both are on
  // With both transports on, the second reply finds the list already filled and must not push a
  // second panel.
  EXPECT_EQ(stack->size(), before + 1) << "one panel however many transports answered";
  ASSERT_EQ(MenuDataHolder::TopLeaderboard.size(), 3u);
  EXPECT_FALSE(MenuDataHolder::TopLeaderboard[0].userId.empty());
  EXPECT_EQ(MenuDataHolder::TopLeaderboard[0].tutorial.size(), 5u);
  // The request itself does go out on each transport; it is the handling of the replies that
  // happens once.
  EXPECT_EQ(received("TopPlayers", "top_players"), transports());
}

TEST_P(TopPlayersOnServer, AMalformedReplyKeepsTheStoredListAndPushesNothing) {
  // fault() sends both with status 200, so they can be told from a good reply by their shape
  // alone: one is no list, the other a list whose entry is not a player.
  const std::vector<std::pair<std::string, json::Tree>> replies = {
      {"an object", json::Tree::object()},
      {"players of the wrong shape", json::Tree::array({json::Tree("not a player")})},
  };
  for (const auto& [what, response] : replies) {
    SCOPED_TRACE(what);
    User kept;
    kept.userId = "kept";
    // One known player is stored anew for each round, so a list that was emptied or partly
    // overwritten would be noticed.
    MenuDataHolder::TopLeaderboard = {kept};
    board->leaderboardDataInitialized = false;
    fault("TopPlayers", "top_players", response);
    const std::size_t before = stack->size();
    // The server still counts the requests of the round before, so this round is measured from the
    // number reached so far.
    const std::size_t sent = received("TopPlayers", "top_players");
    board->OpenLeaderBoard();
    // Waits for the request to reach the server and not for the initialised flag, which must stay
    // false here.
    ASSERT_TRUE(settle([&] { return received("TopPlayers", "top_players") == sent + transports(); }, 8000));
    // The server has the request, but its reply may still be on the way; without this drain the
    // checks could pass before the reply is handled.
    drain(500);
    EXPECT_FALSE(board->leaderboardDataInitialized);
    EXPECT_EQ(stack->size(), before);
    ASSERT_EQ(MenuDataHolder::TopLeaderboard.size(), 1u);
    EXPECT_EQ(MenuDataHolder::TopLeaderboard[0].userId, "kept");
  }
}

// As with the other derived suite, these tests run under the three connection types only through
// an instantiation of their own.
INSTANTIATE_TEST_SUITE_P(Transports, TopPlayersOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const auto& info) { return std::string(json::enumName(info.param).value_or("?")); });

}  // namespace
