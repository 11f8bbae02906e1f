// The results panel over in-process stores and a headless panel stack: the
// win/lose/draw table with both cards, coins and the knockout view, the
// played-games record across matches, the rewarded-ad claim, one panel per
// match and OK to the main menu.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/PlayerPrefsUtility.h"
#include "core/SaveFileUtility.h"
#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "items/RankDifferenceHandler.h"
#include "match/panels/EndGameModalPanel.h"
#include "match/panels/GamePanel.h"
#include "menu/MainMenuPanel.h"
#include "network/Rest/API/RestHandler.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "network/content/Rewards.h"
#include "tests/support/ScreenLegibility.h"
#include "tutorials/TutorialMasterManager.h"

namespace {

using Managers::GameManager;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;
using Panels::EndGameModalPanel;
using Panels::PlayedGames;
using Panels::StatisticEvent;
using ServerAndData::UserData;
using Result = EndGameModalPanel::GameResultEnum;

constexpr const char* kMe = "me";
constexpr const char* kThem = "them";

// The username repeats the id, so a card's name tells whose entry filled it. Each number in coins
// becomes a reward of its own: {30, 50} gives two rewards, not one of 80.
GameResultUser entry(const char* id, int oldScore, int newScore, std::vector<int> coins = {}) {
  GameResultUser user;
  user.userId = id;
  user.username = id;
  user.oldScore = oldScore;
  user.newScore = newScore;
  for (int c : coins) user.earnedRewards.push_back(std::make_shared<CoinReward>(c));
  return user;
}

KnockOutGameResultUser knockout(const char* id, int oldStreak, int newStreak) {
  KnockOutGameResultUser user;
  user.userId = id;
  user.oldWinStreak = oldStreak;
  user.newWinStreak = newStreak;
  // The turn totals are the same for every entry, since the tests vary only the streaks.
  user.oldTotalPlayedTurns = 4;
  user.newTotalPlayedTurns = 5;
  return user;
}

// Every test starts with an empty save folder, a signed-in player and a stack holding one "Match"
// page. Much of what the panel reads is static, so the constructor resets what the tests depend
// on.
class EndGameModalPanelTest : public testing::Test {
 protected:
  EndGameModalPanelTest() {
    save_ = std::make_unique<engine::SaveFile>(dir_.path());
    // The types are registered before the file is handed to SaveFileUtility, so no code reaches
    // the file through it without them.
    UserData::RegisterSaveTypes(*save_);
    prefs_ = std::make_unique<engine::PreferenceStore>(dir_.path());
    // Both utilities receive plain pointers; the fixture keeps ownership and has to withdraw them
    // in its destructor.
    SaveFileUtility::SetFile(save_.get());
    PlayerPrefsUtility::SetStore(prefs_.get());
    User me;
    me.userId = kMe;
    me.username = "من";
    UserData::SetUserData(me);
    GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE);
    auto& resources = engine::Resources::current();
    EndGameModalPanel::AddTemplate(resources);
    MainMenuPanel::AddTemplate(resources);
    // An empty page in the place of the match screen, so the results panel opens above something,
    // as it does in a match.
    resources.add("Match", [](engine::GameObject* parent) -> engine::GameObject& {
      return engine::GameObject::create("Match", parent);
    });
    auto& canvas = engine::ui::Canvas::createRoot("Canvas");
    stack = &canvas.gameObject().addComponent<engine::PanelStack>();
    stack->push("Match");
    // The fee table is static, so a fee set by one test would otherwise be reported by the next.
    MainMenuPanel::GameModeEntranceFees.clear();
  }
  // The body runs before the members are destroyed, so the utilities let go of the file and the
  // store while both still exist.
  ~EndGameModalPanelTest() override {
    SaveFileUtility::SetFile(nullptr);
    PlayerPrefsUtility::SetStore(nullptr);
  }

  static GameResult result(std::string gameId, std::vector<GameResultUser> winners, std::vector<GameResultUser> losers,
                           GameMode mode = GameMode::PVP_TURN_BASE) {
    GameResult r;
    r.gameId = std::move(gameId);
    r.winners = std::move(winners);
    r.losers = std::move(losers);
    // The word is given letter by letter; the panel is expected to show the letters joined into
    // one word.
    r.mainWord = {"ک", "ت", "ا", "ب"};
    r.gameMode = mode;
    return r;
  }

  // The results panel on top, or null.
  EndGameModalPanel* shown() const {
    // Null both when the stack is empty and when another page, such as the main menu, is on top.
    engine::Panel* top = stack->top();
    return top ? top->getComponent<EndGameModalPanel>() : nullptr;
  }
  int panelsOf(std::string_view templateName) const {
    int n = 0;
    // Counts the whole stack, so a second panel hidden under the first is found too.
    for (std::size_t i = 0; i < stack->size(); ++i) n += stack->panel(i)->templateName() == templateName;
    return n;
  }
  void passThirdTutorial() {
    PlayerPrefsUtility::SetInt(TutorialMasterManager::ThirdGamePlayTutorialKey, 1);
  }

  // Members are destroyed in reverse order: the stores go first, then the folder they were opened
  // in, and the engine last.
  engine::testing::TestEngine t;
  engine::testing::ScratchFolder dir_;
  std::unique_ptr<engine::SaveFile> save_;
  std::unique_ptr<engine::PreferenceStore> prefs_;
  engine::PanelStack* stack = nullptr;
};

TEST(EndGameOutcome, TheListsDecideWinLoseOrDraw) {
  const GameResultUser me = entry(kMe, 0, 0), them = entry(kThem, 0, 0);
  struct Case {
    // A null pointer means that the player is not in that list.
    const GameResultUser *meLoser, *themLoser, *meWinner, *themWinner;
    bool win, lose, draw;
  };
  // A win or a loss needs the two players in opposite lists, and a draw needs both among the
  // losers. Any other combination, such as a player listed twice, must give none of the three
  // rather than a guess.
  for (const Case& c : {
           Case{nullptr, &them, &me, nullptr, true, false, false},
           Case{&me, nullptr, nullptr, &them, false, true, false},
           Case{&me, &them, nullptr, nullptr, false, false, true},
           Case{nullptr, nullptr, &me, &them, false, false, false},  // both winners
           Case{&me, &them, &me, nullptr, false, false, false},      // the player in both lists
           Case{nullptr, nullptr, nullptr, nullptr, false, false, false},
       }) {
    EXPECT_EQ(EndGameModalPanel::IsWin(c.meLoser, c.themLoser, c.meWinner, c.themWinner), c.win);
    EXPECT_EQ(EndGameModalPanel::IsLose(c.meLoser, c.themLoser, c.meWinner, c.themWinner), c.lose);
    EXPECT_EQ(EndGameModalPanel::IsDraw(c.meLoser, c.themLoser, c.meWinner, c.themWinner), c.draw);
  }
}

TEST_F(EndGameModalPanelTest, EachOutcomeShowsItsCardsCoinsAndKnockoutView) {
  struct Case {
    const char* name;
    GameResult result;
    // Empty when the lists do not decide a result; the panel still opens, but without a result
    // picture.
    std::optional<Result> outcome;
    bool meCrowned, themCrowned;
    std::string sprite;
    // Separate from the coin counter: the knockout win shows its 40 coins while this area stays
    // hidden.
    bool rewardArea;
    std::string coins;  // empty: the coin counter hidden
    bool knockoutShown;
  };
  GameResult cupWin = result("cup-win", {entry(kMe, 0, 0, {40})}, {entry(kThem, 0, 0)},
                             GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  // The opponent's entry comes first, so the view must find the player by id and not take the
  // first entry. The player's streak goes from 2 to 3.
  cupWin.KnockOutWinners = {knockout(kThem, 0, 0), knockout(kMe, 2, 3)};
  // Has the knockout mode but no knockout entries, which shows that the mode alone does not open
  // the knockout view.
  GameResult cupWithoutEntry = result("cup-lose", {entry(kThem, 0, 0)}, {entry(kMe, 0, 0)},
                                      GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  // Each case has its own game id, because a match whose end was already shown does not open a
  // panel again. The win carries rewards of 30 and 50 and expects "50", so the counter shows one
  // reward's value and not the sum; the loser's 20 is not shown at all.
  const std::vector<Case> cases{
      {"win", result("g-win", {entry(kMe, 100, 130, {30, 50})}, {entry(kThem, 90, 70)}), Result::Win, true, false,
       "Win", true, "50", false},
      {"lose", result("g-lose", {entry(kThem, 90, 110)}, {entry(kMe, 100, 80, {20})}), Result::Lose, false, true,
       "Lose", false, "", false},
      {"draw", result("g-draw", {}, {entry(kThem, 90, 95), entry(kMe, 100, 105, {15})}), Result::Equal, false, false,
       "Draw", true, "15", false},
      {"draw without rewards", result("g-draw-0", {}, {entry(kMe, 10, 10), entry(kThem, 5, 5)}), Result::Equal,
       false, false, "Draw", false, "", false},
      {"knockout win", cupWin, Result::Win, true, false, "Win", false, "40", true},
      {"knockout without the player's entry", cupWithoutEntry, Result::Lose, false, true, "Lose", false, "", false},
      {"player in no list", result("g-none", {entry(kThem, 0, 0)}, {entry("other", 0, 0)}), std::nullopt, false,
       false, "", false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Static, so it is put back for each case.
    EndGameModalPanel::ShowEndGameRewards = false;
    EndGameModalPanel::Init(c.result);
    EndGameModalPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    t.step();
    EXPECT_EQ(panel->Result(), c.outcome);
    EXPECT_EQ(panel->mainWordText->text(), "کتاب");
    EXPECT_EQ(panel->EndGameReward->activeSelf(), c.rewardArea);
    EXPECT_EQ(panel->coinRewardItem->gameObject().activeSelf(), !c.coins.empty());
    if (!c.coins.empty()) {
      EXPECT_EQ(panel->coinRewardItem->coinAmount->valueText->text(), c.coins);
    }
    EXPECT_EQ(panel->knockoutCupEndGameResult->gameObject().activeSelf(), c.knockoutShown);
    if (c.knockoutShown) {
      EXPECT_TRUE(panel->knockoutCupEndGameResult->winsStatusHandler->gameObject().activeSelf());
      // The old streak first; the win view counts it up to the new one.
      EXPECT_EQ(panel->knockoutCupEndGameResult->winsStatusHandler->winCrownsCount->text(), "2");
    }
    // Null when no picture is set, which the next line compares as an empty name.
    const auto* sprite = panel->resultImage->sprite() ? &*panel->resultImage->sprite() : nullptr;
    EXPECT_EQ(sprite ? sprite->name : "", c.sprite);
    // Without a result there is no winner or loser to place on the cards, so they are checked only
    // when one exists.
    if (c.outcome) {
      EXPECT_EQ(panel->UserInfoBuilder()->crown->activeSelf(), c.meCrowned);
      EXPECT_EQ(panel->OpponentInfoBuilder()->crown->activeSelf(), c.themCrowned);
      EXPECT_EQ(panel->UserInfoBuilder()->usernameText->text(), kMe);
      EXPECT_EQ(panel->OpponentInfoBuilder()->usernameText->text(), kThem);
    }
    // The handler is called directly, so there is no wait for the button to fade in. Closing the
    // panel is required before the next case, since Init opens nothing while one is shown.
    panel->okButton->onClick();
    t.step();
  }
}

TEST_F(EndGameModalPanelTest, TheScoreCountsAndItsChangeIsReportedWithTheFee) {
  // Set up before Init so that events sent while the panel opens are captured as well.
  engine::LogCapture log;
  // The fee is held as text and must come out as the amount 25 in the Sink event below.
  MainMenuPanel::GameModeEntranceFees[GameMode::PVP_TURN_BASE][GameManager::ActiveDifficulty].Value = "25";
  EndGameModalPanel::Init(result("g-score", {entry(kMe, 100, 130, {30})}, {entry(kThem, 90, 70)}));
  EndGameModalPanel* panel = shown();
  ASSERT_NE(panel, nullptr);
  const auto& score = panel->UserInfoBuilder()->rankHandler->rankText;
  EXPECT_EQ(score->text(), "100");
  t.runFor(5.0);
  EXPECT_EQ(score->text(), "130");
  EXPECT_TRUE(log.contains("Resource Event: Source, Coin, GameEndResults, GameEndResults-InGameReward_Normal_7days, Amount: 30"));
  // The rank amount is the score change, 130 - 100 = 30; the equal coin amount above comes from
  // the reward of 30.
  EXPECT_TRUE(log.contains("Resource Event: Source, RankPoint, GameEndResults, GameEndResults-InGameReward_Normal_7days, Amount: 30"));
  EXPECT_TRUE(log.contains("Resource Event: Sink, Coin, GameModeFee, InGameReward_Normal_7days, Amount: 25"));
}

// A player past the tutorials sees their own card filled whether or not the
// client holds a tournament copy; a copy's entry for the result's mode (and
// only that one) takes the new score.
TEST_F(EndGameModalPanelTest, ThePlayersOwnCardIsFilledWithOrWithoutATournamentCopy) {
  passThirdTutorial();
  UserActiveTournamentData classic, other;
  classic.GameMode = GameMode::PVP_TURN_BASE;
  classic.Score = 100;
  other.GameMode = GameMode::PVP_TURN_BASE_REAL_REWARD;
  other.Score = 7;
  UserTournament copy;
  // The matching entry is second on purpose: code that simply wrote to the first one would change
  // the 7 checked below.
  copy.ActiveTournament = std::vector{other, classic};
  for (const std::optional<UserTournament>& tournament : {std::optional<UserTournament>{}, std::optional{copy}}) {
    SCOPED_TRACE(tournament ? "with a tournament copy" : "without a tournament copy");
    UserData::userTournament = tournament;
    // A different id for each round, or the second Init would be taken for the same match and show
    // nothing.
    const std::string gameId = tournament ? "g-with" : "g-without";
    EndGameModalPanel::Init(result(gameId, {entry(kMe, 100, 130)}, {entry(kThem, 90, 70)}));
    EndGameModalPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    InfoBuilder& mine = *panel->UserInfoBuilder();
    EXPECT_EQ(mine.usernameText->text(), kMe);
    EXPECT_EQ(mine.rankHandler->rankText->text(), "100");
    EXPECT_TRUE(mine.crown->activeSelf());
    t.runFor(5.0);
    EXPECT_EQ(mine.rankHandler->rankText->text(), "130");
    if (tournament) {
      // Both the tournament and its list are optional, so both are checked before the entries are
      // read.
      ASSERT_TRUE(UserData::userTournament && UserData::userTournament->ActiveTournament);
      EXPECT_EQ((*UserData::userTournament->ActiveTournament)[0].Score, 7);
      EXPECT_EQ((*UserData::userTournament->ActiveTournament)[1].Score, 130);
    }
    panel->okButton->onClick();
    t.step();
  }
  // The tournament copy is static and would otherwise stay for later tests.
  UserData::userTournament.reset();
}

TEST_F(EndGameModalPanelTest, FinishedGamesAreRecordedOnceInOrderInTheSaveFile) {
  EndGameModalPanel::Init(result("g-1", {entry(kMe, 0, 0)}, {entry(kThem, 0, 0)}));
  shown()->okButton->onClick();
  t.step();
  EndGameModalPanel::Init(result("g-2", {entry(kThem, 0, 0)}, {entry(kMe, 0, 0)}));
  shown()->okButton->onClick();
  t.step();
  // The game is already stored as a win (0), and a second result for the same id must not replace
  // it.
  EndGameModalPanel::UpdatePlayedGames("g-1", Result::Lose);  // counted once: stays a win

  // A second SaveFile on the same folder reads what was really written, not what the first one
  // holds in memory.
  engine::SaveFile reopened(dir_.path());
  auto stored = reopened.get<PlayedGames>(EndGameModalPanel::TotalPlayedGamesKey);
  ASSERT_TRUE(stored) << stored.message();
  // Copied to a vector so that the comparison covers the order of the games too; 0 stands for a
  // win and 1 for a loss.
  std::vector<std::pair<std::string, int>> games(stored.value().begin(), stored.value().end());
  EXPECT_EQ(games, (std::vector<std::pair<std::string, int>>{{"g-1", 0}, {"g-2", 1}}));
}

TEST(PlayedGamesEvents, RatesOverAllGamesAndEveryTwentiethTheLastTwenty) {
  PlayedGames four;
  // The key uses the size before the insertion, so the games are g0 to g3. Three wins and one loss
  // in four games give 75 and 25 percent.
  for (int r : {0, 0, 1, 0}) four.insert_or_assign("g" + std::to_string(four.size()), r);
  EXPECT_EQ(Panels::PlayedGamesEvents(four),
            (std::vector<StatisticEvent>{{"WinRate_Total", "Total", 75}, {"LoseRate_Total", "Total", 25}}));

  // Games 1-20 all wins, 21-40: 5 wins, 5 draws, 10 losses.
  PlayedGames forty;
  for (int i = 0; i < 40; ++i) {
    // In all there are 25 wins, 5 draws and 10 losses. The win rate is 25 / 40 = 62.5, expected as
    // 62 because the fraction is dropped, and the loss rate is 10 / 40 = 25. The last twenty alone
    // give 5 / 20 = 25 and 10 / 20 = 50.
    const int r = i < 20 ? 0 : i < 25 ? 0 : i < 30 ? 2 : 1;
    forty.insert_or_assign("g" + std::to_string(i), r);
    // Index 38 is the 39th game, one short of a multiple of twenty.
    if (i == 38) {
      EXPECT_EQ(Panels::PlayedGamesEvents(forty).size(), 2u) << "the 39th sends only the rates";
    }
  }
  EXPECT_EQ(Panels::PlayedGamesEvents(forty), (std::vector<StatisticEvent>{
                                                  {"WinRate_Total", "Total", 62},
                                                  {"LoseRate_Total", "Total", 25},
                                                  {"Wins_Last20Games", "Total", 5},
                                                  {"Draws_Last20Games", "Total", 5},
                                                  {"Losses_Last20Games", "Total", 10},
                                                  {"WinRate_Last20Games", "Total", 25},
                                                  {"LoseRate_Last20Games", "Total", 50},
                                              }));
}

TEST_F(EndGameModalPanelTest, TheAdClaimWaitsForTheServerAndOneThatCannotBeSentMayBeTriedAgain) {
  passThirdTutorial();
  Panels::GamePanel::CurrentGameID = "g-ad";
  EndGameModalPanel::Init(result("g-ad", {entry(kMe, 0, 0)}, {entry(kThem, 0, 0)}));
  EndGameModalPanel* panel = shown();
  ASSERT_NE(panel, nullptr);
  RewardedAdButton& ad = *panel->rewardedAdButton;
  ASSERT_TRUE(ad.gameObject().activeSelf());
  EXPECT_TRUE(ad.Interactable());
  EXPECT_EQ(panel->rewardedAdText->text(), EndGameModalPanel::ClaimText);

  // The click itself switches the button off for a second, before any advert has finished, so a
  // double tap cannot start two.
  panel->OnRewardAdClicked();
  EXPECT_FALSE(ad.Interactable());
  t.runFor(1.1);
  EXPECT_TRUE(ad.Interactable()) << "the click guard ends after 1 s";

  // Called by hand in place of a finished advert. The button goes off again, this time for as long
  // as the claim is waiting for its answer.
  ad.successCallBackActions();
  EXPECT_FALSE(ad.Interactable());
  EXPECT_EQ(panel->rewardedAdText->text(), EndGameModalPanel::ClaimText) << "nothing received yet";
  // No transport is connected here: the claim ends unanswered at the next frame.
  t.step();
  EXPECT_EQ(panel->rewardedAdText->text(), EndGameModalPanel::ClaimText);
  // Only an answer from the server may mark the reward as claimed; an advert watched to the end is
  // not enough.
  EXPECT_FALSE(panel->AdClaimed());
  EXPECT_TRUE(ad.Interactable()) << "an unanswered claim lets the player try again";
}

TEST_F(EndGameModalPanelTest, NoAdBeforeTheThirdTutorialOrInTheKnockoutCup) {
  // The preferences are empty here, so the tutorial counts as not yet passed.
  EndGameModalPanel::Init(result("g-no-ad", {entry(kMe, 0, 0)}, {entry(kThem, 0, 0)}));
  EXPECT_FALSE(shown()->rewardedAdButton->gameObject().activeSelf());
  shown()->okButton->onClick();
  t.step();
  passThirdTutorial();
  // The tutorial is passed by now, so only the cup can hide the button. The result built below
  // keeps the default mode, which shows that the active mode decides.
  GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  EndGameModalPanel::Init(result("g-no-ad-cup", {entry(kMe, 0, 0)}, {entry(kThem, 0, 0)}));
  EXPECT_FALSE(shown()->rewardedAdButton->gameObject().activeSelf());
}

TEST_F(EndGameModalPanelTest, OnePanelPerMatch) {
  const GameResult end = result("g-once", {entry(kMe, 0, 0)}, {entry(kThem, 0, 0)});
  EndGameModalPanel::Init(end);
  EndGameModalPanel::Init(end);  // the same end by another path
  EndGameModalPanel::Init(result("g-other", {entry(kMe, 0, 0)}, {entry(kThem, 0, 0)}));  // while one is shown
  EXPECT_EQ(panelsOf(EndGameModalPanel::TemplateName), 1);
  // The refused calls must not record a game either, so g-other is absent from the totals.
  EXPECT_EQ(EndGameModalPanel::TotalPlayedGames().size(), 1u);
  shown()->okButton->onClick();
  t.step();
  // No panel is open any more, so only the memory of the finished game's id can stop this call.
  EndGameModalPanel::Init(end);  // a late end of the finished match
  EXPECT_EQ(panelsOf(EndGameModalPanel::TemplateName), 0);
  EXPECT_EQ(stack->top()->templateName(), "MainMenuPanel");
}

TEST_F(EndGameModalPanelTest, OkComesAfterItsDelayAndLeadsToTheMainMenu) {
  EndGameModalPanel::Init(result("g-ok", {entry(kMe, 0, 0)}, {entry(kThem, 0, 0)}));
  EndGameModalPanel* panel = shown();
  ASSERT_NE(panel, nullptr);
  // The caption is a separate graphic with its own alpha, so fading the button's image alone would
  // leave the text visible from the start.
  const engine::ui::Text* caption = panel->okButton->gameObject().getComponentInChildren<engine::ui::Text>();
  ASSERT_NE(caption, nullptr);
  EXPECT_FALSE(panel->okButton->interactable());
  EXPECT_FLOAT_EQ(panel->acceptButton->alpha(), 0);
  EXPECT_FLOAT_EQ(caption->alpha(), 0) << "a caption shows only with its button";
  // At 1.5 s the button is still fading, and at 2.1 s it is done; it must not take taps before it
  // is fully visible.
  t.runFor(1.5);
  EXPECT_FALSE(panel->okButton->interactable()) << "fading in";
  t.runFor(0.6);
  EXPECT_TRUE(panel->okButton->interactable());
  EXPECT_FLOAT_EQ(panel->acceptButton->alpha(), 1);
  EXPECT_FLOAT_EQ(caption->alpha(), 1);

  panel->okButton->onClick();
  t.step();
  // A size of 1 means that the "Match" page is gone as well, not merely covered by the menu.
  ASSERT_EQ(stack->size(), 1u) << "the main menu is the root page";
  EXPECT_EQ(stack->top()->templateName(), "MainMenuPanel");
}

TEST_F(EndGameModalPanelTest, EachOutcomeCanBeReadAndTapped) {
  const std::pair<const char*, GameResult> outcomes[] = {
      {"win", result("r-win", {entry(kMe, 100, 130, {30})}, {entry(kThem, 90, 70)})},
      {"lose", result("r-lose", {entry(kThem, 90, 110)}, {entry(kMe, 100, 80)})},
      {"draw", result("r-draw", {}, {entry(kThem, 90, 95), entry(kMe, 100, 105, {15})})},
  };
  for (const auto& [name, outcome] : outcomes) {
    SCOPED_TRACE(name);
    EndGameModalPanel::Init(outcome);
    EndGameModalPanel* panel = shown();
    ASSERT_NE(panel, nullptr);
    // Longer than the roughly 2 s that OK needs, so the check sees the finished screen and not a
    // half-faded button.
    t.runFor(3);  // everything in place, OK faded in
    // The check also gets a picture path in the temporary folder, named after the outcome, for
    // example results-win.png.
    const auto problems = screencheck::check(
        t.engine(), panel->gameObject(),
        {.picture = (std::filesystem::path(::testing::TempDir()) / fmt::format("results-{}.png", name)).string()});
    EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
    panel->okButton->onClick();
    t.step();
  }
}

TEST_F(EndGameModalPanelTest, TheShopRefreshStoresTheWalletFromEitherTransport) {
  EndGameModalPanel::Init(result("g-shop", {entry(kMe, 0, 0)}, {entry(kThem, 0, 0)}));
  // The bad reply comes by socket and the good one by REST, so both handlers are exercised and the
  // first must leave the wallet empty.
  SocketIOHandler::GetUserShop()(SocketIO3Response{200, "GetUserShop", "not json"});
  EXPECT_FALSE(UserData::GetUserShop()) << "a bad reply stores nothing";
  RestHandler::GetUserShop()(RestResponse(200, "get_user_shop", R"({"coin": 640, "key": 2, "inventory": []})"));
  ASSERT_TRUE(UserData::GetUserShop());
  EXPECT_EQ(UserData::GetUserShop()->coin, 640);
}

}  // namespace

// Each card counts from its own old score to its own new one, and its change
// is drawn readable: on red for a fall, on green for a rise.
TEST_F(EndGameModalPanelTest, EachCardShowsItsOwnScoreAndAReadableChange) {
  // Both start at 100 but end at 90 and 120, so a card that took the other player's score or
  // change would show a wrong number.
  EndGameModalPanel::Init(result("g-scores", {entry(kThem, 100, 120)}, {entry(kMe, 100, 90)}));
  EndGameModalPanel* panel = shown();
  ASSERT_NE(panel, nullptr);
  InfoBuilder& mine = *panel->UserInfoBuilder();
  InfoBuilder& theirs = *panel->OpponentInfoBuilder();
  EXPECT_EQ(mine.rankHandler->rankText->text(), "100");
  EXPECT_EQ(theirs.rankHandler->rankText->text(), "100");
  t.runFor(5.0);
  // Drawn only after the count has ended, so the bitmap shows the final state that the pixel
  // checks below rely on.
  engine::render::Renderer renderer(540, 960);
  renderer.renderScreen(t.engine());
  struct Card {
    const char* name;
    InfoBuilder& card;
    // The change is the plain amount without a sign: 100 to 90 reads "10", and only the colour
    // tells a fall from a rise.
    std::string score, change;
    bool rose;
  };
  for (const Card& c : {Card{"mine", mine, "90", "10", false}, Card{"theirs", theirs, "120", "20", true}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.card.rankHandler->rankText->text(), c.score);
    RankDifferenceHandler& change = *c.card.rankDifferenceHandler;
    // Checked first, because an inactive object is not drawn and the pixel read below would belong
    // to whatever lies behind it.
    ASSERT_TRUE(change.gameObject().activeInHierarchy());
    EXPECT_EQ(change.differenceRankText->text(), c.change);
    // The back's colour beside the number, where neither text nor arrow lies.
    const engine::Rect back = change.RankBack->transform().worldRect();
    // A strip 4 units wide, starting 2 units in from the left edge, is converted to bitmap pixels,
    // and its centre is the pixel that gets read.
    const engine::render::PixelRect px = renderer.toPixels({back.x + 2, back.y, 4, back.height});
    const engine::render::Rgba drawn =
        renderer.bitmap().pixel(static_cast<int>(px.x + px.width / 2), static_cast<int>(px.y + px.height / 2));
    const int red = drawn.r, green = drawn.g;
    if (c.rose) {
      // The margin of 60 rejects white or grey, where the channels are nearly equal, as well as
      // the opposite colour.
      EXPECT_GT(green, red + 60) << "a rise is not drawn on green";
    } else {
      EXPECT_GT(red, green + 60) << "a fall is not drawn on red";
    }
  }
}
