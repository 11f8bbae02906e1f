/*
 * Shows toasts through AlertSystem on a simulated clock and checks their text, colour, fade and
 * rise. The fixture has to instantiate the template before it can take toast from the instance. It
 * then fixes the duration at 2 s and the rise at 100, and the times and distances in the tests are
 * worked out from those two values.
 */
#include "core/alerts/AlertSystem.h"
#include "core/alerts/AlertSystemTemplate.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

class AlertSystemTest : public ::testing::Test {
 protected:
  AlertSystemTest() {
    addAlertSystemTemplate(engine::Resources::current());
    engine::Resources::current().instantiate("AlertSystem");
    toast = AlertSystem::instance()->alertObject.get();
    toast->animationDuration = 2;
    toast->yMoveOffset = 100;
  }
  float alpha() const { return toast->canvasGroup->alpha(); }
  float y() const { return toast->transform().localPosition().y; }

  engine::testing::TestEngine t;
  AlertAnimator* toast = nullptr;
};

TEST_F(AlertSystemTest, StaysVisibleForThirtyPercentThenFadesWhileRising) {
  AlertSystem::ShowAlert("سکه کافی ندارید!", 0, "FFFFFF");
  EXPECT_EQ(toast->messageBox->text(), "سکه کافی ندارید!");
  EXPECT_EQ(toast->messageBox->color(), engine::Color::white());
  const float start = y();
  // Thirty percent of 2 s is 0.6 s, so 0.58 s is just before the fade. The next checks fall at
  // 1.28 s, in mid-fade, and at 2.08 s, after the end.
  t.runFor(0.58);
  EXPECT_FLOAT_EQ(alpha(), 1);
  t.runFor(0.7);
  EXPECT_GT(alpha(), 0);
  EXPECT_LT(alpha(), 1);
  t.runFor(0.8);
  EXPECT_EQ(alpha(), 0);
  EXPECT_NEAR(y() - start, 100, 0.01);
}

TEST_F(AlertSystemTest, ANewToastReplacesTheRunningOne) {
  AlertSystem::ShowAlert("سکه کافی ندارید!", 0, "FFFFFF");
  t.runFor(0.1);
  AlertSystem::ShowAlert("کلید کافی ندارید!", 200, "FF0000");
  // Read after the second call, so that the rise is measured from where the second toast starts.
  const float start = y();
  EXPECT_EQ(toast->messageBox->text(), "کلید کافی ندارید!");
  EXPECT_EQ(toast->messageBox->color(), (engine::Color{1, 0, 0, 1}));
  t.runFor(0.55);  // the first toast's fade would have begun by now
  EXPECT_FLOAT_EQ(alpha(), 1);
  t.runFor(1.6);
  EXPECT_EQ(alpha(), 0);
  EXPECT_NEAR(y() - start, 100, 0.01);  // only the second move ran
}

TEST_F(AlertSystemTest, OneHostForTheApp) {
  AlertSystem* first = AlertSystem::instance();
  engine::Ref<engine::GameObject> second = engine::Resources::current().instantiate("AlertSystem");
  // The duplicate is gone after a frame, and the reference to it then tests false.
  t.step();
  EXPECT_EQ(AlertSystem::instance(), first);
  EXPECT_FALSE(second);
}
