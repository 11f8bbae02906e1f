/*
 * Tests the difficulty picker of the play layout, from the static tables of MainMenuPanel to the
 * match-make request a tap leads to. A test usually sets the balance with wallet(), fills the
 * tables with tables() and calls fillAndOpen(), which announces the data and opens the picker; it
 * then reads the buttons or calls their onClick directly. Requests are seen through GameManager's
 * running count, so tests compare it before and after. Other tests cover how opening and closing
 * affect the stack of back actions and the coin canvas.
 */
#include <gtest/gtest.h>

#include <memory>

#include "network/content/Rewards.h"
#include "tests/menu/modes/PlayLayoutFixture.h"

using Modules::Shop::Enums::CurrencyType;
using Modules::Shop::Models::Price;

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
// The order is what tables() relies on: a difficulty's position here picks its fee, reward and
// keyboard count.
constexpr ::Difficulty kAll[] = {::Difficulty::VERY_EASY, ::Difficulty::EASY,      ::Difficulty::MEDIUM,
                                 ::Difficulty::HARD,      ::Difficulty::VERY_HARD, ::Difficulty::EXPERT};

class LevelSelection : public PlayLayoutFixture, public ::testing::Test {
 protected:
  LevelSelectionPanelProvider& provider() { return find<LevelSelectionPanelProvider>(); }
  LevelSelectionPanel& picker() { return *provider().GetLevelSelectionPanel(::GameMode::PVP_DIFFICULTY_FREE); }
  LevelSelectionButton& button(::Difficulty d) { return *picker().levelSelectionButtons.at(d); }
  engine::ui::Button& tapTarget(::Difficulty d) { return *button(d).getComponent<engine::ui::Button>(); }
  std::string cost(::Difficulty d) { return button(d).entryCostText->text(); }

  // Every difficulty of mode 7 priced `fees` (coins), paying 10 x its
  // number and playing with 2 + its number keyboards.
  static void tables(std::initializer_list<int> fees, CurrencyType currency = CurrencyType::COIN) {
    // `fees` may hold at most six values, one for each entry of kAll; a shorter list leaves the
    // remaining difficulties as they were. With {0, 50, 100, 150}, the 150 goes to HARD at i = 3,
    // which then pays 30 and plays with "5" keyboards.
    auto& modeFees = MainMenuPanel::GameModeEntranceFees[::GameMode::PVP_DIFFICULTY_FREE];
    auto& wins = MainMenuPanel::GameModeRewards[::GameMode::PVP_DIFFICULTY_FREE]["Win"];
    int i = 0;
    for (const int fee : fees) {
      const auto d = kAll[i];
      modeFees[d] = Price{currency, std::to_string(fee)};
      wins[d] = std::make_shared<CoinReward>(10 * i);
      MainMenuPanel::difficultyGameModeKeys[d] = std::to_string(2 + i);
      ++i;
    }
  }

  // The reward table arrives, then the picker opens.
  void fillAndOpen() {
    // The buttons take their figures from the tables on this call, so tables() has to run before
    // it.
    MainMenuPanel::OnEndGameRewardsFilled();
    picker().ShowLevels();
    t.step();
  }
};

TEST_F(LevelSelection, TheProviderRegistersWithTheMenuAndKnowsOnlyTheDifficultyMode) {
  EXPECT_EQ(menu->levelSelectionPanelProvider, &provider());
  EXPECT_EQ(provider().GetLevelSelectionPanel(::GameMode::PVP_TURN_BASE), nullptr);
  ASSERT_NE(provider().GetLevelSelectionPanel(::GameMode::PVP_DIFFICULTY_FREE), nullptr);
  // The container is checked, not the picker's own object, which stays reachable while closed.
  EXPECT_FALSE(picker().panelContainer->activeSelf()) << "closed until the play request opens it";
}

TEST_F(LevelSelection, EachButtonShowsItsFiguresAndCostsAboveTheBalanceAreRed) {
  // 100 is exactly the MEDIUM fee: a cost equal to the balance can be paid and is not red, while
  // HARD at 150 is.
  wallet(100);
  tables({0, 50, 100, 150, 1000, 100000});
  fillAndOpen();
  struct Case {
    ::Difficulty difficulty;
    const char* cost;
    const char* reward;
    const char* keyboards;
    bool red;
  };
  const Case cases[] = {
      {::Difficulty::VERY_EASY, "0", "0", "2", false}, {::Difficulty::EASY, "50", "10", "3", false},
      {::Difficulty::MEDIUM, "100", "20", "4", false},  {::Difficulty::HARD, "150", "30", "5", true},
      {::Difficulty::VERY_HARD, "1000", "40", "6", true}, {::Difficulty::EXPERT, "100000", "50", "7", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cost);
    LevelSelectionButton& b = button(c.difficulty);
    EXPECT_EQ(b.entryCostText->text(), c.cost);
    EXPECT_EQ(b.winRewardText->text(), c.reward);
    EXPECT_EQ(b.numberOfKeyboardsText->text(), c.keyboards);
    // Comparing the two booleans also catches a payable cost that was painted red.
    EXPECT_EQ(b.entryCostText->color() == kRed, c.red);
  }
}

TEST_F(LevelSelection, AnUnaffordableCostGivesTheToastOfItsCurrencyAndSendsNothing) {
  struct Case {
    CurrencyType currency;
    int coins, keys;
    const char* toast;
  };
  // Keys are judged against keys, not coins.
  const Case cases[] = {{CurrencyType::COIN, 100, 1000, "سکه کافی ندارید!"},
                        {CurrencyType::KEY, 1000, 100, "کلید کافی ندارید!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    wallet(c.coins, c.keys);
    tables({0, 50, 100, 150, 200, 250}, c.currency);
    fillAndOpen();
    const int before = Managers::GameManager::MatchMakeRequestCount();
    tapTarget(::Difficulty::HARD).onClick();
    // Longer than the 0.2 s between an accepted tap and its request, so a request sent late would
    // still be counted.
    t.runFor(0.5);
    EXPECT_EQ(toast(), c.toast);
    EXPECT_EQ(Managers::GameManager::MatchMakeRequestCount(), before);
    // A refused tap must not leave the buttons locked.
    EXPECT_TRUE(tapTarget(::Difficulty::EASY).interactable());
    picker().ClosePanel();
    t.step();
  }
}

TEST_F(LevelSelection, AChosenDifficultyLocksEveryButtonForTwoTenthsThenIsAskedFor) {
  wallet(1000);
  tables({0, 50, 100, 150, 200, 250});
  fillAndOpen();
  Managers::GameManager::ActiveGameMode = ::GameMode::PVP_DIFFICULTY_FREE;
  const int before = Managers::GameManager::MatchMakeRequestCount();
  tapTarget(::Difficulty::MEDIUM).onClick();
  for (const auto d : kAll) EXPECT_FALSE(tapTarget(d).interactable());
  // Stops short of the 0.2 s delay; the 0.1 s further down brings the total to 0.25 s and passes
  // it.
  t.runFor(0.15);
  EXPECT_EQ(Managers::GameManager::MatchMakeRequestCount(), before) << "not before 0.2 s";
  for (const auto d : kAll) EXPECT_FALSE(tapTarget(d).interactable());
  t.runFor(0.1);
  EXPECT_EQ(Managers::GameManager::MatchMakeRequestCount(), before + 1);
  EXPECT_EQ(Managers::GameManager::ActiveDifficulty, ::Difficulty::MEDIUM);
  EXPECT_EQ(Managers::GameManager::ActiveGameMode, ::GameMode::PVP_DIFFICULTY_FREE);
  // The lock ends once the request is made, so the picker can be used again.
  for (const auto d : kAll) EXPECT_TRUE(tapTarget(d).interactable());
  Managers::GameManager::CancelMatchMakeRequest();
}

TEST_F(LevelSelection, ADifficultyATableLacksKeepsItsPlaceholderAndHasNoClick) {
  // Enough for the dearest fee, 250, so a tap that sends nothing below is due to the missing
  // figures and not to the balance.
  wallet(1000);
  tables({0, 50, 100, 150, 200, 250});
  // A reference into the static table, so the later erase of EASY changes what the next fill
  // reads.
  auto& fees = MainMenuPanel::GameModeEntranceFees[::GameMode::PVP_DIFFICULTY_FREE];
  fees.erase(::Difficulty::EXPERT);
  // Three ways to lack a figure: a keyboard count that is no number, a missing reward and a
  // missing fee. One of them is enough to leave the whole button unfilled.
  MainMenuPanel::difficultyGameModeKeys[::Difficulty::HARD] = "many";
  MainMenuPanel::GameModeRewards[::GameMode::PVP_DIFFICULTY_FREE]["Win"].erase(::Difficulty::VERY_HARD);
  fillAndOpen();
  EXPECT_EQ(cost(::Difficulty::MEDIUM), "100") << "the others are still filled";
  const int before = Managers::GameManager::MatchMakeRequestCount();
  for (const auto d : {::Difficulty::HARD, ::Difficulty::VERY_HARD, ::Difficulty::EXPERT}) {
    EXPECT_EQ(cost(d), LevelSelectionButton::kPlaceholder);
    tapTarget(d).onClick();
  }
  t.runFor(0.5);
  EXPECT_EQ(Managers::GameManager::MatchMakeRequestCount(), before);

  // A later table that lacks a difficulty filled before puts it back.
  fees.erase(::Difficulty::EASY);
  // EASY showed "50" and had a click until now. The refill must undo both, or a tap would still
  // ask for a difficulty without a fee.
  MainMenuPanel::OnEndGameRewardsFilled();
  EXPECT_EQ(cost(::Difficulty::EASY), LevelSelectionButton::kPlaceholder);
  tapTarget(::Difficulty::EASY).onClick();
  t.runFor(0.5);
  EXPECT_EQ(Managers::GameManager::MatchMakeRequestCount(), before);
}

TEST_F(LevelSelection, AButtonShownBeforeTheFiguresIsColouredOnceTheyArrive) {
  wallet(100);
  // Opened with no figures yet, so the colour cannot be settled at opening and has to be worked
  // out again when the tables are announced.
  picker().ShowLevels();
  t.runFor(0.2);
  EXPECT_EQ(cost(::Difficulty::HARD), LevelSelectionButton::kPlaceholder);
  EXPECT_NE(button(::Difficulty::HARD).entryCostText->color(), kRed);
  tables({0, 50, 100, 150, 200, 250});
  MainMenuPanel::OnEndGameRewardsFilled();
  t.step();
  EXPECT_EQ(button(::Difficulty::HARD).entryCostText->color(), kRed);
  EXPECT_NE(button(::Difficulty::MEDIUM).entryCostText->color(), kRed);
}

TEST_F(LevelSelection, OpeningRaisesTheCoinCounterAndEveryWayOfClosingPutsItBack) {
  auto& coins = engine::GameObject::create("CoinCanvas", &canvas->gameObject()).addComponent<engine::ui::Canvas>();
  coins.setOverrideSorting(true);
  coins.setSortingOrder(3);
  picker().SetCoinCanvas(&coins);
  // The counts below are relative to this one, so actions already on the stack do not matter.
  const std::size_t actions = back->BackActionCount();
  const auto& own = picker().getComponent<engine::ui::Canvas>()->sortingCanvas();

  enum class Close { Back, Control, Disable };
  for (const Close how : {Close::Back, Close::Control, Close::Disable}) {
    SCOPED_TRACE(static_cast<int>(how));
    picker().ShowLevels();
    picker().ShowLevels();  // a second open neither pushes again nor forgets the order to restore
    EXPECT_TRUE(picker().panelContainer->activeSelf());
    EXPECT_EQ(back->BackActionCount(), actions + 1);
    // One above the canvas the picker is sorted by, which keeps the counter drawn over the open
    // picker.
    EXPECT_EQ(coins.sortingOrder(), own.sortingOrder() + 1);
    switch (how) {
      case Close::Back:
        back->HandleBackButtonPress();
        break;
      case Close::Control:
        picker().ClosePanel();
        break;
      case Close::Disable:
        // Disabling alone has to close the picker. It is enabled again so that the checks below
        // show it does not come back open.
        picker().gameObject().setActive(false);
        picker().gameObject().setActive(true);
        break;
    }
    t.step();
    EXPECT_FALSE(picker().panelContainer->activeSelf());
    EXPECT_EQ(back->BackActionCount(), actions);
    // Had the second ShowLevels() saved the already raised order, closing would restore that value
    // instead of 3.
    EXPECT_EQ(coins.sortingOrder(), 3);
  }
}

TEST_F(LevelSelection, ClosingAClosedPickerTakesNoOneElsesBackAction) {
  int othersRun = 0;
  back->AddBackAction([&othersRun] { ++othersRun; });
  // Nothing was opened, so there is no action of the picker's to remove and the one added above
  // must stay.
  picker().ClosePanel();
  picker().gameObject().setActive(false);  // disabling closes it too
  picker().gameObject().setActive(true);
  t.step();
  ASSERT_EQ(back->BackActionCount(), 1u);

  // Opened after another screen pushed its action, closed after that screen
  // pushed a second one: only the picker's own action goes.
  picker().ShowLevels();
  back->AddBackAction([&othersRun] { othersRun += 10; });
  picker().ClosePanel();
  ASSERT_EQ(back->BackActionCount(), 2u);
  back->HandleBackButtonPress();
  back->HandleBackButtonPress();
  // 10 + 1: both of the other screen's actions ran once. Had the picker removed the newest action
  // instead of its own, the 10 would be missing.
  EXPECT_EQ(othersRun, 11);
}

TEST_F(LevelSelection, EveryControlOfThePlayLayoutIsAtLeastFortyEightUnitsOnThePhone) {
  picker().ShowLevels();
  t.step();
  // 48 units of the 540x960 phone screen are 96 of the 1080x1920 reference.
  for (const auto* button : canvas->gameObject().getComponentsInChildren<engine::ui::Button>(true)) {
    const engine::Rect r = button->transform().worldRect();
    EXPECT_GE(r.width, 96) << button->gameObject().path();
    EXPECT_GE(r.height, 96) << button->gameObject().path();
  }
}

}  // namespace
