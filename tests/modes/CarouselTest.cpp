/*
 * Checks an endless strip of game mode cards by stepping it and comparing the selected index, the
 * clones on the strip, their parents and the number of engine objects. The tests build a carousel
 * through the fixture, step once to let it settle in, start a movement and then wait for it to end
 * before they look. Selection reports, the scroll permission hook and the menu's mode updates are
 * static and outlive any one carousel, so tests that build several destroy each before the next.
 * The last test covers the controller that enables buttons by tutorial progress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "ModesFixture.h"
#include "menu/modes/GameModeAccessController.h"

namespace {

using modestest::ModesTest;
using Carousel = ModesTest;

// The position in this list is also the card's logical index, which the expected numbers in the
// tests rely on.
const std::vector<GameMode> kFourModes{GameMode::PVP_TURN_BASE, GameMode::PVP_TURN_BASE_REAL_REWARD,
                                       GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, GameMode::PVP_DIFFICULTY_FREE};

// Counts the object itself and everything under it, so one leaked child anywhere on the carousel
// changes the total.
std::size_t objectsBelow(const engine::GameObject& o) {
  std::size_t n = 1;
  for (const auto& child : o.children()) n += objectsBelow(*child);
  return n;
}

// The clones on the strip and their logical indexes, left to right.
std::vector<int> strip(const ButtonInfinitScroll& scroll) {
  // An empty slot is written as -1, which no card has as its index, so it shows up in the
  // comparison.
  std::vector<int> out;
  for (const auto& card : scroll.scrollableItemsCache()) out.push_back(card ? card->LogicalIndex : -1);
  return out;
}

// Every clone on the strip under one of the containers, one pitch apart.
// With three or more modes the clone at the centre shows the selection and
// is the one highlighted, in front. (With one or two, the clone chosen at a
// step's start is the one that leaves: nothing is highlighted at rest.)
void expectRestingStrip(const ButtonInfinitScroll& scroll, const engine::GameObject& fg, const engine::GameObject& bg,
                        std::size_t clones, bool highlighted) {
  // The failed assertions here leave this helper and not the test that called it. The sum of the
  // two containers must equal the length of the cache, so a clone that left the strip but kept its
  // parent is found.
  const auto& cache = scroll.scrollableItemsCache();
  ASSERT_EQ(cache.size(), clones);
  EXPECT_EQ(fg.childCount() + bg.childCount(), clones);
  for (std::size_t i = 1; i < cache.size(); ++i) {
    EXPECT_NEAR(cache[i]->transform().localPosition().x - cache[i - 1]->transform().localPosition().x, 120, 0.01);
  }
  // What follows needs a highlighted clone: exactly one in the foreground, carrying the selected
  // index and standing at zero.
  if (!highlighted) return;
  ASSERT_EQ(fg.childCount(), 1u);
  auto* centre = fg.child(0)->getComponent<NGameModeButton>();
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->LogicalIndex, scroll.selectedIndex);
  EXPECT_TRUE(centre->highlighted());
  EXPECT_NEAR(centre->transform().localPosition().x, 0, 0.01);
}

TEST_F(Carousel, StepsKeepTheSameClonesAndLeakNoObjects) {
  struct Case {
    std::size_t modes;
    int selected;
    std::vector<int> seed;  // the strip at rest before any step
  };
  // Short lists are repeated to fill three places, so two modes with 0 selected give 1, 0, 1 with
  // the selection in the middle. Four modes with 2 selected need no repeats, and the strip then
  // stands at -240, -120, 0 and 120.
  const Case cases[] = {
      {1, 0, {0, 0, 0}}, {2, 0, {1, 0, 1}}, {2, 1, {0, 1, 0}}, {4, 2, {0, 1, 2, 3}}, {5, 0, {0, 1, 2, 3, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.modes << " modes, selection " << c.selected);
    // The list has four modes, so the copy is cut at four and the fifth is appended.
    std::vector<GameMode> modes(kFourModes.begin(), kFourModes.begin() + std::min<std::size_t>(c.modes, 4));
    if (c.modes == 5) modes.push_back(GameMode::DISABLED);
    ButtonInfinitScroll& scroll = carousel(modes, c.selected);
    t.step();
    EXPECT_EQ(strip(scroll), c.seed);
    // Before the first step the centre is highlighted even with one or two modes. After a step
    // that holds from three modes up, which is why the later call passes a condition.
    expectRestingStrip(scroll, *foreground_, *background_, c.seed.size(), true);
    // The baseline for the leak check, taken after the strip is seeded.
    const std::size_t objects = objectsBelow(scroll.gameObject());

    const int n = static_cast<int>(c.modes);
    int expected = c.selected;
    // Five steps forward and five back, in an order that crosses the ends both ways. With four
    // modes from 2 the selection runs 3, 0, 1, 0, 1, 0, 3, 2, 1 and ends on 2.
    for (bool forward : {true, true, true, false, true, false, false, false, false, true}) {
      forward ? scroll.ScrollNext() : scroll.ScrollPrevious();
      EXPECT_EQ(scroll.scrollableItemsCache().size(), c.seed.size() + 1);  // one clone comes in first
      settle(scroll);
      // Adding n before subtracting keeps the value from going negative: with four modes, 0 steps
      // back to 3.
      expected = forward ? (expected + 1) % n : (expected + n - 1) % n;
      EXPECT_EQ(scroll.selectedIndex, expected);
      expectRestingStrip(scroll, *foreground_, *background_, c.seed.size(), c.modes >= 3);
      EXPECT_EQ(objectsBelow(scroll.gameObject()), objects);
    }
    t.engine().destroy(scroll.gameObject());
    t.step();
  }
}

TEST_F(Carousel, EndlessScrollHoldsTheSameNumberOfClones) {
  ButtonInfinitScroll& scroll = carousel(kFourModes, 1);
  t.step();
  const std::size_t objects = objectsBelow(scroll.gameObject());
  // The selection moves as soon as the scroll starts, so the first check in the loop already
  // expects 2. Twelve steps are three full rounds of the four modes.
  scroll.StartInfiniteScroll();
  for (int step = 1; step <= 12; ++step) {
    // Each step moves the selection at its start; one clone more meanwhile.
    ASSERT_EQ(scroll.selectedIndex, (1 + step) % 4) << step;
    EXPECT_EQ(scroll.scrollableItemsCache().size(), 5u) << step;
    EXPECT_LE(objectsBelow(scroll.gameObject()), objects + 1) << step;
    // Waiting for the index to change catches the start of the next step, the moment at which a
    // fifth clone is on the strip.
    const int before = scroll.selectedIndex;
    ASSERT_TRUE(t.runUntil([&] { return scroll.selectedIndex != before; }, 120)) << step;
  }
  EXPECT_TRUE(scroll.isScrolling());
}

TEST_F(Carousel, ReportsTheSelectedTemplateOncePerMovingCardAndIgnoresAStepDuringAStep) {
  ButtonInfinitScroll& scroll = carousel(kFourModes, 0, true);
  t.step();
  std::vector<GameModeData> reports;
  ButtonInfinitScroll::OnItemSelected += [&](const IBISScrollableItemData& data) {
    reports.push_back(dynamic_cast<const GameModeData&>(data));
  };
  scroll.ScrollNext();
  // Both calls come while the first step is running.
  scroll.ScrollNext();  // dropped: a step runs
  scroll.ScrollPrevious();
  settle(scroll);
  EXPECT_EQ(scroll.selectedIndex, 1);
  // The final index alone would prove nothing, since a next and a previous carried out later would
  // also end on 1. Their extra reports would push the count past five.
  ASSERT_EQ(reports.size(), 5u);  // four clones and the one that came in
  for (const GameModeData& r : reports) {
    EXPECT_EQ(r.GameMode, GameMode::PVP_TURN_BASE_REAL_REWARD);
    EXPECT_TRUE(r.HasDifficulty);
    EXPECT_FALSE(r.IsLocked);
  }
}

TEST_F(Carousel, ScrollToItemTakesTheShorterWayAndReportsTheDestination) {
  struct Case {
    int from;
    GameMode to;
    std::vector<int> path;  // the selection each step reports, then the destination
  };
  // With four modes, index 2 is two steps from 0 in either direction, and the walk goes back
  // through 3. From 1 to 3 is a tie as well and goes through 0.
  const Case cases[] = {
      {0, GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, {3, 2}},  // a tie goes backward
      {0, GameMode::PVP_TURN_BASE_REAL_REWARD, {1}},
      {1, GameMode::PVP_DIFFICULTY_FREE, {0, 3}},
      {2, GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, {2}},  // already there: one report at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " to mode " << static_cast<int>(c.to));
    ButtonInfinitScroll& scroll = carousel(kFourModes, c.from);
    t.step();
    std::vector<int> path;
    // Counts every report, while the path keeps one entry for a run of equal ones. A walk of two
    // steps gives 2 * 5 + 1 = 11 reports and one step gives 6.
    int reports = 0;
    auto connection = ButtonInfinitScroll::OnItemSelected += [&](const IBISScrollableItemData& data) {
      const GameMode mode = dynamic_cast<const GameModeData&>(data).GameMode;
      const int index = static_cast<int>(std::find(kFourModes.begin(), kFourModes.end(), mode) - kFourModes.begin());
      if (path.empty() || path.back() != index) path.push_back(index);
      ++reports;
    };
    EXPECT_TRUE(scroll.ScrollToItem(c.to));
    // Taken before any time passes. A walk has reported nothing yet, while a card that is already
    // selected is reported within the call.
    const int immediate = reports;
    settle(scroll);
    EXPECT_EQ(path, c.path);
    EXPECT_EQ(scroll.selectedIndex, c.path.back());
    // Five cards move per step, then the walk's own report.
    EXPECT_EQ(reports, c.from == c.path.back() ? 1 : 5 * static_cast<int>(c.path.size()) + 1);
    EXPECT_EQ(immediate, c.from == c.path.back() ? 1 : 0);
    // The event is static, so the listener has to go before the variables it refers to do.
    ButtonInfinitScroll::OnItemSelected.remove(connection);
    t.engine().destroy(scroll.gameObject());
    t.step();
  }
}

TEST_F(Carousel, AModeNoCardHasIsLoggedAndChangesNothing) {
  ButtonInfinitScroll& scroll = carousel({GameMode::PVP_TURN_BASE, GameMode::PVP_TURN_BASE_REAL_REWARD}, 1);
  t.step();
  int reports = 0;
  ButtonInfinitScroll::OnItemSelected += [&](const IBISScrollableItemData&) { ++reports; };
  engine::LogCapture log;
  EXPECT_FALSE(scroll.ScrollToItem(GameMode::PVP_DIFFICULTY_FREE));
  // The first fee reply of a menu whose server named no default mode.
  MainMenuPanel::DefaultGameMode = {};
  // The update names one mode and sets no default to walk to. It has to pass without an error or a
  // movement.
  MainMenuPanel::OnActiveGameModeUpdated({{GameMode::PVP_TURN_BASE, true}});
  t.runFor(1);
  EXPECT_EQ(reports, 0);
  EXPECT_FALSE(scroll.isScrolling());
  EXPECT_EQ(scroll.selectedIndex, 1);
  EXPECT_TRUE(log.contains("Game Mode not matched.", engine::LogLevel::Warning));
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);  // nothing escaped into the event
  // The activity update still locked the displayed clones.
  for (const auto& card : scroll.scrollableItemsCache()) {
    // A mode that the update does not mention counts as locked, so the real reward card locks
    // though nothing said so.
    EXPECT_EQ(card->IsLocked(), card->GameMode() != GameMode::PVP_TURN_BASE);
  }
}

TEST_F(Carousel, ActivityUpdateLocksClonesAndWalksToTheDefaultModeOncePerEnabling) {
  ButtonInfinitScroll& scroll = carousel(kFourModes, 0);
  t.step();
  MainMenuPanel::DefaultGameMode = GameMode::PVP_TURN_BASE_REAL_REWARD;
  MainMenuPanel::OnActiveGameModeUpdated({{GameMode::PVP_TURN_BASE, true},
                                          {GameMode::PVP_TURN_BASE_REAL_REWARD, true},
                                          {GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, false},
                                          {GameMode::PVP_DIFFICULTY_FREE, true}});
  settle(scroll);
  EXPECT_EQ(scroll.selectedIndex, 1);
  // The walk to the default happens once and is then spent, so a new default has no effect at
  // first.
  MainMenuPanel::DefaultGameMode = GameMode::PVP_DIFFICULTY_FREE;
  MainMenuPanel::OnActiveGameModeUpdated({});  // not listened to again until re-enabled
  t.runFor(1);
  EXPECT_EQ(scroll.selectedIndex, 1);
  // Switching the object off and on arms the walk again. The empty update that follows is enough
  // to start it, because the destination comes from the default mode and not from the list.
  scroll.gameObject().setActive(false);
  scroll.gameObject().setActive(true);
  MainMenuPanel::OnActiveGameModeUpdated({});
  settle(scroll);
  EXPECT_EQ(scroll.selectedIndex, 3);
}

TEST_F(Carousel, AllowScrollFreezesAndFreesTheFourButtonsFromTheFirstCapturedScale) {
  ButtonInfinitScroll& scroll = carousel(kFourModes, 0);
  // A starting scale other than 1 shows that the buttons shrink relative to their own size and
  // return to it.
  scroll.rightButton->transform().setLocalScale({2, 2, 1});
  t.step();
  ASSERT_TRUE(ButtonInfinitScroll::AllowScroll);
  ButtonInfinitScroll::AllowScroll(false);
  t.runFor(0.05);
  // This call lands while the buttons are still shrinking. Capturing the scale again here would
  // take a half-shrunk size as the full one, and the buttons would never grow back.
  ButtonInfinitScroll::AllowScroll(false);  // the scale is captured once, at the first call
  t.runFor(0.3);
  for (auto* b : {scroll.rightButton.get(), scroll.leftButton.get(), scroll.leftIconOverlay.get(),
                  scroll.rightIconOverlay.get()}) {
    EXPECT_FALSE(b->interactable());
  }
  // The factor is 0.85, so 2 becomes 1.7 here and 1 becomes 0.85 on the left button.
  EXPECT_NEAR(scroll.rightButton->transform().localScale().x, 1.7, 1e-4);
  EXPECT_NEAR(scroll.leftButton->transform().localScale().x, 0.85, 1e-4);
  ButtonInfinitScroll::AllowScroll(true);
  t.runFor(0.3);
  EXPECT_TRUE(scroll.leftIconOverlay->interactable());
  EXPECT_NEAR(scroll.rightButton->transform().localScale().x, 2, 1e-4);
  EXPECT_NEAR(scroll.leftButton->transform().localScale().x, 1, 1e-4);

  // The hook of a carousel that is gone does nothing.
  t.engine().destroy(scroll.gameObject());
  t.step();
  ButtonInfinitScroll::AllowScroll(false);
  t.step();
}

TEST_F(Carousel, AccessControllerGatesTheButtonsOnTheThirdTutorial) {
  for (bool passed : {false, true}) {
    passThirdTutorial(passed);
    auto& go = engine::GameObject::create("Access", canvas_);
    // Kept inactive until the button list is filled, so the controller finds its buttons when it
    // is first enabled.
    go.setActive(false);
    auto& access = go.addComponent<GameModeAccessController>();
    auto& button = engine::ui::createButton(go, "Arrow");
    access.buttons = {&button};
    // Starts the button in the opposite state, so the expectation holds only if the controller
    // changed it.
    button.setInteractable(!passed);
    go.setActive(true);
    EXPECT_EQ(button.interactable(), passed);
  }
}

}  // namespace
