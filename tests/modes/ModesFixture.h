/*
 * SetUp clears the static state, installs the fixture's own preference store and creates a canvas
 * and a tutorial manager that uses the same store. Tests then hang their objects under canvas_ and
 * advance time through t. TearDown clears the static state again, so nothing a test registered
 * reaches the next one.
 */
#pragma once
// A carousel of game-mode cards on a test canvas, on the manual clock, with
// the process-wide hooks of the mode chooser reset around each test.

#include <gtest/gtest.h>

#include <vector>

#include "core/PlayerPrefsUtility.h"
#include "core/managers/GameManager.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "menu/MainMenuPanel.h"
#include "menu/modes/ButtonInfinitScroll.h"
#include "menu/modes/NGameModeButton.h"
#include "network/ServerAndData/UserData.h"
#include "tutorials/TutorialMasterManager.h"

namespace modestest {

class ModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Done before anything is built, so that a test does not depend on what ran earlier in the
    // process.
    resetStatics();
    PlayerPrefsUtility::SetStore(&prefs_);
    canvas_ = &engine::ui::Canvas::createRoot("Canvas").gameObject();
    tutorials_ = &engine::GameObject::create("Tutorials").addComponent<TutorialMasterManager>();
    tutorials_->preferences = &prefs_;
  }
  void TearDown() override {
    // Test handlers may capture locals of the test body, which are gone by now, so they must not
    // stay registered.
    resetStatics();
    // The store is a member of this fixture and dies with it, so the static pointer has to be
    // dropped first.
    PlayerPrefsUtility::SetStore(nullptr);
  }

  // Also usable in the middle of a test, but only before the objects under test are built: it
  // clears the listeners of the shared events, and a component that had already subscribed would
  // no longer hear them.
  static void resetStatics() {
    ButtonInfinitScroll::AllowScroll = nullptr;
    ButtonInfinitScroll::OnItemSelected.clear();
    MainMenuPanel::OnActiveGameModeUpdated.clear();
    MainMenuPanel::onWinStreakParsed.clear();
    MainMenuPanel::GameModeEntranceFees.clear();
    MainMenuPanel::DefaultGameMode = {};
    MainMenuPanel::ActiveGameModeState.clear();
    MainMenuPanel::_shouldShowLevelSelectionPanel = false;
    Managers::GameManager::ActiveGameMode = GameMode::PVP_TURN_BASE;
    ServerAndData::UserData::userTournament.reset();
    ServerAndData::UserData::ActiveTournament.reset();
    ServerAndData::UserData::OnUserTournamentDataUpdate.clear();
  }

  void passThirdTutorial(bool passed) { prefs_.setInt(TutorialMasterManager::ThirdGamePlayTutorialKey, passed); }

  // A carousel whose cards show `modes` in order (card i: 100 wide, 20 apart).
  ButtonInfinitScroll& carousel(const std::vector<GameMode>& modes, int selected = 0, bool withDifficulty = false) {
    // Held until the return, so the strip, its cards and its fields are set up within one batch.
    engine::Engine::LifecycleBatch batch(t.engine());
    engine::GameObject& strip = engine::GameObject::create("Strip", canvas_);
    engine::GameObject& templates = engine::GameObject::create("Templates", &strip);
    // The cards below serve as templates for the carousel and stay inactive under this parent.
    templates.setActive(false);
    background_ = &engine::GameObject::create("Background", &strip);
    foreground_ = &engine::GameObject::create("Foreground", &strip);
    auto& scroll = strip.addComponent<ButtonInfinitScroll>();
    for (GameMode mode : modes) {
      auto& card = engine::GameObject::create("Card", &templates).addComponent<NGameModeButton>();
      card.gameMode = mode;
      card.hasDifficulty = withDifficulty;
      // Added in the order of `modes`, so `selected` is an index into that list.
      scroll.scrollableItems.emplace_back(&card);
    }
    scroll.backgroundContainer = background_;
    scroll.forgroundContainer = foreground_;
    scroll.selectedIndex = selected;
    scroll.scrollDuration = 0.5f;
    for (auto* slot : {&scroll.leftButton, &scroll.rightButton, &scroll.leftIconOverlay, &scroll.rightIconOverlay}) {
      *slot = &engine::ui::createButton(strip, "Arrow");
    }
    return scroll;
  }

  // Runs frames until the running step (and a walk's chained steps) is over.
  void settle(const ButtonInfinitScroll& scroll) {
    // One frame runs before the first check, so a scroll that only starts in that frame is not
    // mistaken for a finished one.
    t.step();
    t.runUntil([&] { return !scroll.isScrolling(); });
    t.step();  // the destroyed card leaves at the end of the frame
  }

  engine::testing::TestEngine t;
  engine::PreferenceStore prefs_;
  engine::GameObject* canvas_ = nullptr;
  // Null until carousel() has been called.
  engine::GameObject* background_ = nullptr;
  engine::GameObject* foreground_ = nullptr;
  TutorialMasterManager* tutorials_ = nullptr;
};

}  // namespace modestest
