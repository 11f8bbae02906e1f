/*
 * Builds the play layout once per test and gives the tests shortcuts into it. The constructor
 * clears the static tables, registers the alert template before instantiating it, creates the back
 * handler and canvas, then assembles the menu in one lifecycle batch and steps the engine once.
 * Tests derive from it together with ::testing::Test, set balances through wallet and reach
 * components through find.
 */
#pragma once
// The play layout inside a stand-in main menu, on a manual clock, with the
// back stack, the toast and clean process-wide tables.

#include <string>

#include "core/alerts/AlertSystem.h"
#include "core/alerts/AlertSystemTemplate.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "menu/MainMenuPanel.h"
#include "menu/modes/ButtonInfinitScroll.h"
#include "menu/modes/GameModeRewardHint.h"
#include "menu/modes/LevelSelectionPanelProvider.h"
#include "menu/modes/MatchMakeButton.h"
#include "menu/modes/MenuModeLayout.h"
#include "network/ServerAndData/UserData.h"

class PlayLayoutFixture {
 protected:
  PlayLayoutFixture() {
    resetStatics();
    addAlertSystemTemplate(engine::Resources::current());
    engine::Resources::current().instantiate("AlertSystem");
    back = &engine::GameObject::create("Back").addComponent<BackButtonHandler>();
    canvas = &engine::ui::Canvas::createRoot("Canvas");
    {
      // The inner block closes the batch before the first step, with the menu and its layout both
      // in place.
      engine::Engine::LifecycleBatch batch(t.engine());
      auto& root = engine::GameObject::create("MainMenuPanel", &canvas->gameObject());
      root.transform().stretch();
      menu = &root.addComponent<MainMenuPanel>();
      AddPlayLayout(root);
    }
    t.step();
  }
  // These statics outlive the fixture, so they are cleared at both ends.
  ~PlayLayoutFixture() { resetStatics(); }

  static void resetStatics() {
    MainMenuPanel::GameModeEntranceFees.clear();
    MainMenuPanel::GameModeRewards.clear();
    MainMenuPanel::difficultyGameModeKeys.clear();
    ServerAndData::UserData::UserShop.reset();
    Managers::GameManager::ActiveGameMode = ::GameMode::PVP_TURN_BASE;
    Managers::GameManager::ActiveDifficulty = ::Difficulty::VERY_EASY;
    ButtonInfinitScroll::AllowScroll = nullptr;
  }

  // Replaces the whole shop: wallet(10) also sets the keys to 0.
  static void wallet(int coins, int keys = 0) {
    UserShop shop;
    shop.coin = coins;
    shop.key = keys;
    ServerAndData::UserData::UserShop = shop;
  }

  // Empty when there is no alert system, no alert or no message box.
  std::string toast() const {
    const auto* view = AlertSystem::instance() ? AlertSystem::instance()->alertObject.get() : nullptr;
    return view && view->messageBox ? view->messageBox->text() : std::string();
  }

  // Throws when nothing matches, so a test stops there instead of using a null pointer.
  template <class T>
  T& find() const {
    T* found = canvas->gameObject().getComponentInChildren<T>(true);
    if (!found) throw std::runtime_error("no such component in the play layout");
    return *found;
  }

  // Declared first, so the engine exists before the constructor body uses it and is still alive
  // while the destructor resets the statics.
  engine::testing::TestEngine t;
  BackButtonHandler* back = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  MainMenuPanel* menu = nullptr;
};
