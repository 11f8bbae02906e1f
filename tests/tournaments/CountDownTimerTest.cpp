// The banners' countdown label on the manual clock: days in words, the hand
// over to the clock below one day, the end action, and no drift.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "tournaments/CountDownTimer.h"
#include "tournaments/LeaderboardTimer.h"

namespace {

using namespace std::chrono_literals;

// Puts a timer under a canvas with a days label and three clock labels, which share the parent
// "Clock"; clockShown() reads that parent's active flag. The engine `t` is a member, so it exists
// before the constructor body creates any object.
struct CountDownTimerTest : ::testing::Test {
  CountDownTimerTest() {
    auto& canvas = engine::ui::Canvas::createRoot("Canvas");
    engine::GameObject& root = engine::GameObject::create("Timer", &canvas.gameObject());
    timer = &root.addComponent<CountDownTimer>();
    timer->daysText = &engine::ui::createText(root, "Days");
    engine::GameObject& clock = engine::GameObject::create("Clock", &root);
    timer->hourText = &engine::ui::createText(clock, "Hours");
    timer->minuteText = &engine::ui::createText(clock, "Minutes");
    timer->secondText = &engine::ui::createText(clock, "Seconds");
  }
  // The end action only adds to `finished`, so a test can tell one call from two.
  void start(std::chrono::duration<double> left) {
    timer->startRoutine(timer->StartCountDown(left, [this] { ++finished; }));
  }
  std::string days() const { return timer->daysText->plainText(); }
  std::string clock() const {
    return timer->hourText->plainText() + ":" + timer->minuteText->plainText() + ":" + timer->secondText->plainText();
  }
  bool clockShown() const { return timer->hourText->gameObject().transform().parent()->gameObject().activeSelf(); }

  engine::testing::TestEngine t;
  CountDownTimer* timer = nullptr;
  int finished = 0;
};

}  // namespace

TEST_F(CountDownTimerTest, DaysInWordsThenTheClockThenTheEndActionOnce) {
  start(3 * 24h + 5h);
  EXPECT_EQ(days(), std::string("سه") + CountDownTimer::DaysSuffix);
  EXPECT_FALSE(clockShown());
  // Five hours and one second leave 2 days 23:59:59, so the count of whole days falls to two.
  t.runFor(5 * 3600 + 1, 1.0);
  EXPECT_EQ(days(), std::string("دو") + CountDownTimer::DaysSuffix);
  t.runFor(24 * 3600, 1.0);
  EXPECT_EQ(days(), std::string("یک") + CountDownTimer::DaysSuffix);

  // 1 day 23:59:59 is left here, 172799 s; running 172791 s of it leaves the 8 s checked below.
  t.runFor(2 * 24 * 3600 - 9, 1.0);  // below one whole day: the clock counts
  EXPECT_TRUE(clockShown());
  EXPECT_FALSE(timer->daysText->gameObject().activeSelf());
  EXPECT_EQ(clock(), "00:00:08");
  EXPECT_TRUE(timer->IsTimerRunning());
  EXPECT_EQ(finished, 0);
  t.runFor(12, 1.0);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(timer->IsTimerRunning());
  // More frames after the end must not call the action again.
  t.runFor(5, 1.0);
  EXPECT_EQ(finished, 1);
}

TEST_F(CountDownTimerTest, SecondsCountDownToZeroAndEndOnce) {
  start(12.3s);
  // Part seconds are dropped: 12.3 shows as 12.
  EXPECT_EQ(clock(), "00:00:12");
  t.runFor(1.0);
  EXPECT_EQ(clock(), "00:00:11");
  t.runFor(11.0);
  // 0.3 s is left, so the label already reads zero but the end action has not run.
  EXPECT_EQ(clock(), "00:00:00");
  EXPECT_EQ(finished, 0);
  t.runFor(1.0);
  EXPECT_EQ(finished, 1);

  start(-3s);  // already over: ends on its first step
  // Even an expired countdown calls its action from a step.
  t.step();
  EXPECT_EQ(finished, 2);
}

TEST_F(CountDownTimerTest, APauseDoesNotMakeTheLabelDrift) {
  start(2h);
  t.runFor(1.0);
  t.clock().advance(1800);  // the application was paused: no frames ran
  t.runFor(1.5);
  // 7200 - 1 - 1800 - 1.5 leaves 5397.5 s. A timer that added up frames would miss the pause and
  // show 01:59:57.
  EXPECT_EQ(clock(), "01:29:57");
}

TEST(CountDownTimerWords, OneToThirtyOneOnly) {
  EXPECT_EQ(CountDownTimer::ExtractStringFromNumber(19), "نوزده");
  EXPECT_EQ(CountDownTimer::ExtractStringFromNumber(31), "سی و یک");
  // Zero has no word either, so the lowest number with one is 1.
  for (int outside : {0, 32, 40, -1}) EXPECT_FALSE(CountDownTimer::ExtractStringFromNumber(outside)) << outside;
}

TEST(LeaderboardTimerText, HiddenOnlyWhenNeitherADayNorAnHourIsLeft) {
  const std::pair<double, const char*> cases[] = {
      {2 * 86400 + 30, "2 روز تا پایان"},  // two days and no hours still show
      {2 * 86400 + 5 * 3600, "2 روز و 5 ساعت تا پایان"},
      {5 * 3600 + 10, "5 ساعت تا پایان"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(LeaderboardTimer::RemainderText(seconds), text) << seconds;
  // 3599 s is one second short of a whole hour, and a time already past gives no text either.
  for (double hidden : {3599.0, 0.0, -86400.0}) EXPECT_FALSE(LeaderboardTimer::RemainderText(hidden)) << hidden;
}
