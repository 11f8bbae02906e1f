/*
 * Builds the complete mode-select layout and plays it through as a user would, from the arrival of
 * the mode states to a press of an arrow. Fees, open states and the default mode go into
 * MainMenuPanel's static fields first; the update event then makes the carousel select a card, and
 * the selector and theme follow that selection.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ModesFixture.h"
#include "menu/decor/MainMenuThemeHandler.h"
#include "menu/modes/GameModeSelector.h"
#include "menu/modes/MenuModeLayout.h"

namespace {

using engine::GameObject;
using Layout = modestest::ModesTest;

TEST_F(Layout, TheMenuChoosesAmongTheFivePlayableModesWithItsArrows) {
  passThirdTutorial(true);
  GameObject& menu = GameObject::create("Menu", canvas_);
  menu.transform().stretch();
  AddModeSelectLayout(menu);
  t.step();
  auto* scroll = menu.getComponentInChildren<ButtonInfinitScroll>();
  auto* selector = menu.getComponentInChildren<GameModeSelector>();
  auto* theme = menu.getComponentInChildren<MainMenuThemeHandler>();
  ASSERT_TRUE(scroll && selector && theme);
  std::vector<GameMode> modes;
  for (const auto& card : scroll->scrollableItemsCache()) modes.push_back(card->GameMode());
  // Sorted because the test is about which modes have cards, not about their order in the strip.
  std::sort(modes.begin(), modes.end());
  EXPECT_EQ(modes, (std::vector<GameMode>{GameMode::PVP_TURN_BASE, GameMode::PVP_TURN_BASE_REAL_REWARD,
                                          GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, GameMode::PVP_DIFFICULTY_FREE,
                                          GameMode::DISABLED}));

  using Modules::Shop::Models::Price;
  for (auto [mode, fee] : {std::pair{GameMode::PVP_TURN_BASE, "0"}, {GameMode::PVP_TURN_BASE_REAL_REWARD, "20"},
                           {GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, "0"}, {GameMode::PVP_DIFFICULTY_FREE, "0"},
                           {GameMode::DISABLED, "-1"}}) {
    MainMenuPanel::GameModeEntranceFees[mode][Difficulty::VERY_EASY] = Price{{}, fee};
    // The open state is derived from the fee text: "20" and "0" are open, "-1" starts with a minus
    // and is closed.
    MainMenuPanel::ActiveGameModeState[mode] = fee[0] != '-';
  }
  selector->Init({}, {});
  MainMenuPanel::DefaultGameMode = GameMode::PVP_TURN_BASE;
  // Raised last, once the fees, the states and the default mode are in place, since it starts the
  // selection checked below.
  MainMenuPanel::OnActiveGameModeUpdated(MainMenuPanel::ActiveGameModeState);
  settle(*scroll);
  EXPECT_EQ(Managers::GameManager::ActiveGameMode, GameMode::PVP_TURN_BASE);
  EXPECT_EQ(selector->activeGameModeNameText->text(), "کلاسیک");

  auto* right = menu.findChild("ModeSelect/ModeCarousel/ArrowRight");
  ASSERT_NE(right, nullptr);
  t.runFor(1);  // the emblem's entrance frees the arrows
  // The click is raised directly on the next line, so the button's readiness is asserted
  // separately first.
  ASSERT_TRUE(right->getComponent<engine::ui::Button>()->interactable());
  right->getComponent<engine::ui::Button>()->onClick();
  settle(*scroll);
  // One step to the right of the classic mode lands on the real-reward mode, and the background
  // has changed with it.
  EXPECT_EQ(Managers::GameManager::ActiveGameMode, GameMode::PVP_TURN_BASE_REAL_REWARD);
  EXPECT_EQ(theme->bgImage->sprite()->name, "MenuBackground_RealReward");
  MainMenuPanel::ActiveGameModeState.clear();
}

}  // namespace
