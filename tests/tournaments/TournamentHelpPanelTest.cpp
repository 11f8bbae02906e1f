// The help panels: the close lock of the first seconds, the tutorial's
// close action (run by the close button only), the back stack they leave
// behind, and a mode without a panel.
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerPrefsUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/testing/UiTesting.h"
#include "tournaments/TournamentHelpPanel.h"

namespace {

namespace uit = engine::ui::testing;

// Runs the help panel on a manual clock against a real back stack and a preference store of its
// own. The fixture puts one action on the stack before the panel exists, so a count of 1 means the
// help holds nothing and 2 means it has added its own. The tests show a panel, run the clock past
// the two-second lock, close by button or by back, then check the stack, the continue callback and
// the seen flag. The order of show, wait and close matters, because the close button and the
// help's back action become available when the lock ends.
class TournamentHelpPanelTest : public ::testing::Test {
 protected:
  TournamentHelpPanelTest() {
    PlayerPrefsUtility::SetStore(&prefs_);
    TournamentHelpPanel::AddTemplate(engine::Resources::current());
    back_ = &engine::GameObject::create("Back").addComponent<BackButtonHandler>();
    // What the screen below pushed: the help must leave it alone.
    below_ = back_->AddBackAction([this] { ++belowRuns_; });
    help_ = TournamentHelpPanel::Instance();
    t.step();
  }
  // Detaches the static pointer while prefs_ is still alive. Members are destroyed after this
  // body, so without this line the utility would keep the address of a dead store between tests.
  ~TournamentHelpPanelTest() override { PlayerPrefsUtility::SetStore(nullptr); }

  // at() throws for a mode that is not in gameModePanels, so pass a mode that has a panel.
  engine::ui::Button& closeButton(GameMode mode) {
    auto* view = help_->gameModePanels.at(mode)->getComponent<TournamentInfoHandlerView>();
    return *view->closeButton;
  }
  // activeInHierarchy is also false when a parent is hidden, so this tells whether the player can
  // see the panel, not just whether its own switch is on.
  bool panelShown(GameMode mode) { return help_->gameModePanels.at(mode)->activeInHierarchy(); }

  // Declared first, so the engine exists before the constructor body creates objects and is
  // destroyed after the other members.
  engine::testing::TestEngine t;
  engine::PreferenceStore prefs_;
  BackButtonHandler* back_ = nullptr;
  // Kept so that a test can end by removing this action. A true result shows that the help took
  // its own entry off the stack and not this one.
  BackButtonHandler::BackActionId below_ = 0;
  int belowRuns_ = 0;
  TournamentHelpPanel* help_ = nullptr;
};

TEST_F(TournamentHelpPanelTest, TheTutorialHelpClosesOnlyAfterTwoSecondsAndThenContinues) {
  int continued = 0;
  EXPECT_FALSE(TournamentHelpPanel::InfoHasShownAlready(GameMode::PVP_TURN_BASE));
  help_->ShowPanelAsTutorial(GameMode::PVP_TURN_BASE, [&] { ++continued; });
  EXPECT_TRUE(TournamentHelpPanel::InfoHasShownAlready(GameMode::PVP_TURN_BASE));
  EXPECT_TRUE(prefs_.hasKey("PVP_TURN_BASE_GameMode_Info_Seen"));
  t.runFor(0.5);
  EXPECT_FALSE(closeButton(GameMode::PVP_TURN_BASE).interactable());

  // Back in the first seconds does nothing: the help stays, the screen
  // below keeps its action and no exit prompt is asked for.
  uit::pressBack(t);
  t.runFor(1.0);
  EXPECT_TRUE(help_->IsShowing());
  EXPECT_EQ(belowRuns_, 0);
  EXPECT_EQ(back_->BackActionCount(), 1u);

  // 0.5 + 1.0 + 0.6 = 2.1 seconds since the showing, just past the lock. The earlier checks ran
  // inside it.
  t.runFor(0.6);
  ASSERT_TRUE(closeButton(GameMode::PVP_TURN_BASE).interactable());
  // The help's own back action joins the stack when the lock ends: the count was 1 at about 1.5
  // seconds and is 2 now.
  EXPECT_EQ(back_->BackActionCount(), 2u);
  ASSERT_TRUE(uit::click(t, closeButton(GameMode::PVP_TURN_BASE)));
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(help_->IsShowing());
  // Its own back action is gone; the one below is still there.
  EXPECT_EQ(back_->BackActionCount(), 1u);
  EXPECT_TRUE(back_->RemoveBackAction(below_));
}

TEST_F(TournamentHelpPanelTest, ABackCloseDropsTheTutorialActionSoALaterCloseStartsNothing) {
  int continued = 0;
  help_->ShowPanelAsTutorial(GameMode::PVP_TURN_BASE_REAL_REWARD, [&] { ++continued; });
  t.runFor(2.1);
  uit::pressBack(t);
  EXPECT_FALSE(help_->IsShowing());
  EXPECT_EQ(back_->BackActionCount(), 1u);

  // Another help, shown from a leaderboard page and closed with its button.
  help_->ShowPanel(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP);
  EXPECT_TRUE(panelShown(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP));
  EXPECT_FALSE(panelShown(GameMode::PVP_TURN_BASE_REAL_REWARD));
  t.runFor(2.1);
  ASSERT_TRUE(uit::click(t, closeButton(GameMode::PVP_TURN_BASE_KNOCKOUT_CUP)));
  // Two closes have happened since the tutorial showing, one by back and one by another panel's
  // button. Had the back close kept the callback, the button would have run it and this would be
  // 1.
  EXPECT_EQ(continued, 0);
  EXPECT_EQ(belowRuns_, 0);
  EXPECT_EQ(back_->BackActionCount(), 1u);
  EXPECT_TRUE(back_->RemoveBackAction(below_));
}

TEST_F(TournamentHelpPanelTest, APlainShowingDropsATutorialActionLeftOver) {
  int continued = 0;
  help_->ShowPanelAsTutorial(GameMode::PVP_TURN_BASE, [&] { ++continued; });
  // No close comes between the two showings, so it is the second call itself that has to clear the
  // stored callback.
  help_->ShowPanel(GameMode::PVP_TURN_BASE);
  t.runFor(2.1);
  ASSERT_TRUE(uit::click(t, closeButton(GameMode::PVP_TURN_BASE)));
  EXPECT_EQ(continued, 0);
}

TEST_F(TournamentHelpPanelTest, ShowingAgainBeforeClosingPushesOneBackActionAndRemovesNothingElse) {
  help_->ShowPanel(GameMode::PVP_TURN_BASE);
  t.runFor(2.1);
  help_->ShowPanel(GameMode::PVP_DIFFICULTY_FREE);
  // The first showing had pushed its action after 2.1 seconds. Showing again takes that one off
  // and starts a new lock, so the count is back to 1 until the next 2.1 seconds have run. A
  // leftover would make it 2 here and 3 below.
  EXPECT_EQ(back_->BackActionCount(), 1u);
  t.runFor(2.1);
  EXPECT_EQ(back_->BackActionCount(), 2u);
  uit::pressBack(t);
  EXPECT_FALSE(help_->IsShowing());
  EXPECT_TRUE(back_->RemoveBackAction(below_));
}

TEST_F(TournamentHelpPanelTest, AModeWithoutAPanelStoresItsFlagAndContinuesAtOnce) {
  int continued = 0;
  help_->ShowPanelAsTutorial(GameMode::DISABLED, [&] { ++continued; });
  EXPECT_EQ(continued, 1);
  EXPECT_TRUE(TournamentHelpPanel::InfoHasShownAlready(GameMode::DISABLED));
  EXPECT_FALSE(help_->IsShowing());
  // Runs past the two-second lock, so that a back action pushed late for a panel that was not
  // shown would turn up in the count.
  t.runFor(3);
  EXPECT_EQ(back_->BackActionCount(), 1u);
}

TEST_F(TournamentHelpPanelTest, TheRevealReplaysFromTheArrowsStartWithOneBounce) {
  auto* view = help_->gameModePanels.at(GameMode::PVP_TURN_BASE)->getComponent<TournamentInfoHandlerView>();
  // Read before the first showing, while the arrow still rests at its layout position. Every later
  // bound is measured from this value.
  const engine::Vec3 start = view->firstArrow->transform().localPosition();
  help_->ShowPanel(GameMode::PVP_TURN_BASE);
  t.runFor(0.05);
  EXPECT_FLOAT_EQ(view->closeSection->alpha(), 0);
  t.runFor(3.5);
  EXPECT_FLOAT_EQ(view->closeSection->alpha(), 1);
  // The bounce goes down from the start: y stays between start.y - arrowBounceDistance and
  // start.y.
  EXPECT_LE(view->firstArrow->transform().localPosition().y, start.y);
  EXPECT_GE(view->firstArrow->transform().localPosition().y, start.y - view->arrowBounceDistance);
  help_->ClosePanelBackButton();
  help_->ShowPanel(GameMode::PVP_TURN_BASE);
  t.runFor(1.2);  // just after the first arrow reappears
  // The replay has to begin near the original position, within a fifth of the bounce distance.
  // Starting from wherever the first showing left the arrow could miss that.
  EXPECT_NEAR(view->firstArrow->transform().localPosition().y, start.y, view->arrowBounceDistance * 0.2f);
  t.runFor(5);
  // If the first showing's bounce still ran beside the new one, or the start had been read again
  // in mid-bounce, the arrow could sink below one bounce distance. The 0.01 is room for float
  // error.
  EXPECT_GE(view->firstArrow->transform().localPosition().y, start.y - view->arrowBounceDistance - 0.01f);
}

}  // namespace
