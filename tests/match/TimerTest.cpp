/*
 * Drives a GameTimer through simulated time in a test engine and checks its countdown, bar,
 * warning, holds and frozen look. Each test steps the engine once before touching the timer, then
 * sets a time, runs to just before or past a boundary, and reads the timer's fields and widgets.
 * Turn length and game mode are statics that outlive a test, so the fixture sets them up front and
 * resets them on teardown.
 */
#include "engine/audio/AudioPlayLog.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Widgets.h"
#include "match/panels/GamePanel.h"
#include "match/timer/GameTimer.h"
#include "match/timer/TimerWidgets.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct TimerFixture : ::testing::Test {
  TimerFixture() {
    Panels::GamePanel::CurrentGameType = GameMode::PVP_TURN_BASE;
    GameTimer::TotalTurnTime = 30;
    GameTimer::shouldPlayWarningSound = true;
    // The batch stays open until the constructor returns, so the threshold below is set while it
    // is still open.
    engine::Engine::LifecycleBatch batch(t.engine());
    timer = &createGameTimer(engine::GameObject::create("Canvas"));
    timer->warningThreshold = 0.2f;
  }
  ~TimerFixture() override {
    GameTimer::TotalTurnTime = -1;
    Panels::GamePanel::CurrentGameType = GameMode::PVP_TURN_BASE;
  }
  // Counts over the whole play log, so a later check for 1 also proves that nothing more was
  // played since.
  int ticks() {
    auto names = engine::AudioPlayLog::current().clipNames();
    return static_cast<int>(std::count(names.begin(), names.end(), "sfx_timerunsout"));
  }
  // Despite the field's name this is the seconds left: it falls as time runs.
  float left() const { return timer->elapsedTimeCache; }

  engine::testing::TestEngine t;
  GameTimer* timer = nullptr;
};

}  // namespace

TEST_F(TimerFixture, TheWarningRunsInTheLastFifthOfTheOwnTurnOnly) {
  t.step();
  timer->PlayerTurn();
  timer->SetTimer(30);
  // A fifth of 30 s is 6 s, so the warning is due 24 s in: 23.9 s is just short, 24.1 s just past.
  t.runFor(23.9);
  EXPECT_FALSE(timer->warning->started());
  EXPECT_EQ(ticks(), 0);
  t.runFor(0.2);
  EXPECT_TRUE(timer->warning->started());
  EXPECT_EQ(ticks(), 1);  // once, not every tick
  t.runFor(1);
  EXPECT_EQ(ticks(), 1);

  timer->OpponentTurn();
  timer->SetTimer(30);
  t.step();
  EXPECT_FALSE(timer->warning->started());
  // One second is left here, well inside the last fifth, yet the opponent's turn stays silent.
  t.runFor(29);
  EXPECT_FALSE(timer->warning->started());
  EXPECT_EQ(ticks(), 1);
}

TEST_F(TimerFixture, TheBarDrainsAfterTheFirstTwoSeconds) {
  t.step();
  timer->SetTimer(30);
  t.runFor(1.5);
  EXPECT_FLOAT_EQ(timer->timerSlider->value(), 1.0f);
  t.runFor(14);
  // The bar is full for 2 s and drains over the other 28: after 15.5 s, 14.5 s are left, giving
  // 14.5 / 28.
  EXPECT_NEAR(timer->timerSlider->value(), 14.5f / 28, 0.01f);
  t.runFor(15);
  EXPECT_FLOAT_EQ(timer->timerSlider->value(), 0.0f);
}

TEST_F(TimerFixture, TheLastSecondsCallRunsOnceAndOnlyOnThePlayersTurn) {
  t.step();
  int calls = 0;
  timer->PlayerTurn();
  timer->SetTimer(5);
  timer->OnLastSeconds = [&] { ++calls; };
  t.runFor(3.4);
  EXPECT_EQ(calls, 0);
  // Moves from 1.6 s left to 1.4 s, across the 1.5 s mark where the call is made.
  t.runFor(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_LE(left(), 1.5f);
  t.runFor(2);
  EXPECT_EQ(calls, 1);

  // Set on the player's turn, the turn passing to the opponent drops it.
  timer->SetTimer(5);
  timer->OnLastSeconds = [&] { ++calls; };
  timer->OpponentTurn();
  t.runFor(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimerFixture, ExtraTimeHoldsTheCountdownAndASecondUseReplacesTheWait) {
  t.step();
  timer->SetTimer(30);
  t.runFor(5);
  timer->IncreaseSubmitCountDown(10);
  const float held = left();
  t.runFor(6);
  timer->IncreaseSubmitCountDown(10);  // restarts the wait
  // 15 s after the first use its 10 s wait would be over; the second has run only 9 s, so the hold
  // stands.
  t.runFor(9);
  EXPECT_FLOAT_EQ(left(), held);
  EXPECT_TRUE(timer->PauseState);
  t.runFor(1.1);
  EXPECT_FALSE(timer->PauseState);
  t.runFor(1);
  EXPECT_NEAR(left(), held - 1.0f, 0.1f);
}

TEST_F(TimerFixture, ANewTurnEndsAPendingExtraTimeHold) {
  t.step();
  timer->SetTimer(30);
  timer->IncreaseSubmitCountDown(10);
  t.runFor(3);
  // The server moves to the next turn while the hold is pending.
  timer->SetTimer(30);
  EXPECT_FALSE(timer->PauseState);
  // 3 s + 8 s is past the 10 s hold, whose end must not disturb the new turn.
  t.runFor(8);  // past the old hold's end
  EXPECT_FALSE(timer->PauseState);
  EXPECT_NEAR(left(), 22.0f, 0.1f);
  // Time away is taken off again.
  timer->ChangeTimeLeft(-10);
  t.step();
  EXPECT_NEAR(left(), 12.0f, 0.1f);
}

TEST_F(TimerFixture, TimeAwayIsTakenOffUnlessPaused) {
  t.step();
  timer->SetTimer(30);
  t.runFor(2);
  timer->ChangeTimeLeft(-20);
  t.step();
  // 30 - 2 run - 20 away = 8; the 5 taken off during the pause below must leave it there.
  EXPECT_NEAR(left(), 8.0f, 0.1f);
  timer->PauseTimerProgress();
  timer->ChangeTimeLeft(-5);
  t.runFor(1);
  EXPECT_NEAR(timer->counter->ElapsedTime, 8.0f, 0.1f);
}

TEST_F(TimerFixture, APausedTimerStaysPausedAcrossTurnsOnlyInTutorials) {
  t.step();
  struct Case {
    GameMode mode;
    bool staysPaused;
  };
  for (Case c : {Case{GameMode::First_GamePlay_TUTORIAL, true}, Case{GameMode::Second_GamePlay_TUTORIAL, true},
                 Case{GameMode::Third_GamePlay_Tutorial, true}, Case{GameMode::PVP_TURN_BASE, false},
                 Case{GameMode::PVP_TURN_BASE_KNOCKOUT_CUP, false}}) {
    Panels::GamePanel::CurrentGameType = c.mode;
    timer->SetTimer(30);
    timer->PauseTimerProgress();
    timer->SetTimer(30);
    t.runFor(1);
    // A running countdown is near 29 after this second and a held one still at 30, so 29.5 tells
    // them apart.
    EXPECT_EQ(timer->counter->ElapsedTime > 29.5f, c.staysPaused) << static_cast<int>(c.mode);
    // Clears the pause so that it cannot carry over into the next case.
    timer->ResumeTimerProgress();
  }
}

TEST_F(TimerFixture, TheFrozenLookComesAfterItsDelayAndGoesWhenKilled) {
  t.step();
  timer->SetTimer(30);
  t.runFor(15);
  timer->ApplyFreezeEffect(0.5f);
  t.runFor(0.4);
  EXPECT_FALSE(timer->freezeEffect->gameObject().activeSelf());
  t.runFor(2);
  EXPECT_TRUE(timer->freezeEffect->gameObject().activeSelf());
  EXPECT_GT(timer->freezeEffect->fill(), 0.3f);
  EXPECT_EQ(timer->handle->color(), timer->freezeColor);
  EXPECT_TRUE(timer->freezeHandle->isPlaying());
  timer->KillFreezeEffect();
  EXPECT_EQ(timer->handle->color(), timer->defaultColor);
  EXPECT_FALSE(timer->freezeHandle->isPlaying());
  EXPECT_TRUE(timer->normalHandle->isPlaying());
  // Colour and handles are back at once, while the overlay object is only expected gone after this
  // wait.
  t.runFor(2.1);
  EXPECT_FALSE(timer->freezeEffect->gameObject().activeSelf());

  // Killed before its delay ends, the freeze never shows.
  timer->ApplyFreezeEffect(1);
  timer->KillFreezeEffect();
  t.runFor(3);
  EXPECT_FALSE(timer->freezeEffect->gameObject().activeSelf());
}

TEST_F(TimerFixture, NoWarningBeforeTheFirstStatus) {
  GameTimer::TotalTurnTime = -1;
  t.step();
  // 3 s would lie inside the last fifth of a 30 s turn; with the turn length at -1 no warning may
  // start.
  timer->SetTimer(3);
  t.runFor(2);
  EXPECT_FALSE(timer->warning->started());
}
