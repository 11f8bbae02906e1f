#include "items/Timer.h"

#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

TEST(Timer, LabelsTable) {
  struct Case {
    double seconds;
    bool showDay, onlyDay, digits, persian;
    const char* text;
  };
  const Case cases[] = {
      {3725, false, false, false, false, "01:02:05"},
      {3725, false, false, false, true, "05:02:01"},
      {0.4, false, false, false, false, "00:00:00"},
      {-3, false, false, false, false, "00:00:00"},
      {2 * 86400 + 3 * 3600, false, false, false, false, "51:00:00"},
      {2 * 86400 + 3 * 3600, true, false, false, false, "دو روز 03:00:00"},
      {2 * 86400 + 3 * 3600, true, true, false, false, "دو روز"},
      {19 * 86400, false, true, false, true, "نوزده روز"},
      {2 * 86400, false, true, true, false, "2 روز"},
      {75 * 86400, false, true, false, false, "75 روز"},  // beyond the words: digits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Timer::Format(c.seconds, c.showDay, c.onlyDay, c.digits, c.persian), c.text) << c.seconds;
  }
}

TEST(Timer, CountsDownToItsEndDateAndRunsEveryFinishedAction) {
  engine::testing::TestEngine t;
  auto& canvas = engine::ui::Canvas::createRoot("Canvas");
  engine::ui::Text& label = engine::ui::createText(canvas.gameObject(), "Timer");
  auto& timer = label.gameObject().addComponent<Timer>();
  label.gameObject().setActive(false);
  int finished = 0;
  timer.OnCounterFinished([&] { ++finished; });
  timer.OnCounterFinished([&] { ++finished; });

  timer.InitCounter(t.clock().utcNow() + std::chrono::minutes(2), false, std::nullopt, false, false);
  EXPECT_TRUE(label.gameObject().activeSelf());
  EXPECT_EQ(label.plainText(), "00:02:00");
  t.runFor(1.5);
  EXPECT_EQ(label.plainText(), "58:01:00");  // the display language is Persian
  t.runFor(119);
  EXPECT_EQ(finished, 2);
  t.runFor(2);
  EXPECT_EQ(finished, 2);

  // A countdown to a start counts down too, its days "until the start".
  timer.InitCounter(t.clock().utcNow() + std::chrono::hours(75), true, true, true, false);
  EXPECT_TRUE(timer.IsInitialized());
  EXPECT_EQ(label.plainText(), "سه روز تا شروع");
  timer.StopCounterAndHide();  // hidden without its finished actions
  EXPECT_FALSE(label.gameObject().activeSelf());
  t.runFor(1);
  EXPECT_EQ(finished, 2);
}
