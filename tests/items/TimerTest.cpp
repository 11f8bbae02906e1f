#include "items/Timer.h"

#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "core/localization/LocalizationController.h"
#include "items/DailyRewardsUtilities.h"

#include <gtest/gtest.h>

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 86400;
const std::string kEnd = Timer::OnlyShowDayText;
const std::string kStart = Timer::OnlyShowDayTextComingSoon;

}  // namespace

TEST(Timer, TextsTable) {
  struct Case {
    double seconds;
    Timer::TextOptions options;  // showDay, onlyDay, comingSoon, digits, secondsWithDay
    std::string text;
  };
  const Case cases[] = {
      // A day or more left: the day mode whatever showDay says.
      {kDay + 3 * kHour, {false, false, false, true, false}, "01" + kEnd},
      {kDay + 3 * kHour, {false, false, false, false, false}, "یک" + kEnd},
      {3 * kDay, {true, false, true, false, false}, "سه" + kStart},
      // Hours left: hh:mm, with seconds only when asked.
      {3 * kHour + 5 * 60 + 9, {}, "03:05"},
      {3 * kHour + 5 * 60 + 9, {false, false, false, false, true}, "03:05:09"},
      // Less than an hour: mm:ss.
      {4 * 60 + 7, {}, "04:07"},
      // The day mode forced with less than a day left.
      {5 * kHour, {true, true, false, false, false}, kEnd},
      {5 * kHour, {true, true, false, true, false}, "00" + kEnd},
      // Forcing needs showDay too.
      {5 * kHour, {false, true, false, false, false}, "05:00"},
      // No number word above sixty.
      {75 * kDay, {}, kEnd},
      // A date already past: the distance, as a positive clock.
      {-65, {}, "01:05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Timer::TextFor(c.seconds, c.options), c.text) << c.seconds;
  }
}

TEST(Timer, RestartsKeepOneUpdateAndEveryFinishActionRunsOnce) {
  engine::testing::TestEngine t;
  auto& canvas = engine::ui::Canvas::createRoot("Canvas");
  engine::ui::Text& label = engine::ui::createText(canvas.gameObject(), "Timer");
  auto& timer = label.gameObject().addComponent<Timer>();
  label.gameObject().setActive(false);
  int finished = 0;
  timer.OnCounterFinished([&] { ++finished; });
  timer.OnCounterFinished([&] { ++finished; });
  // The clock's pieces run in reverse when the tests find the Persian texts.
  int updates = 0;
  const auto now = t.clock().utcNow();
  timer.InitCounter(now + std::chrono::minutes(2), false, std::nullopt, false, false);
  timer.InitCounter(now + std::chrono::minutes(2), false, std::nullopt, false, false);
  EXPECT_TRUE(label.gameObject().activeSelf());
  EXPECT_EQ(label.plainText(), "02:00");
  ASSERT_TRUE(timer.Counter);
  timer.Counter->OnCounterUpdated += [&](float) { ++updates; };
  label.setText("");
  t.step(1.5);
  EXPECT_EQ(label.plainText(), "01:58");
  EXPECT_EQ(updates, 1);
  t.runFor(119);
  EXPECT_EQ(finished, 2) << "one run per registration";
  t.runFor(2);
  EXPECT_EQ(finished, 2);

  // Hidden before the end: no finish actions.
  timer.InitCounter(t.clock().utcNow() + std::chrono::hours(75), true, true, true, false);
  EXPECT_TRUE(timer.IsInitialized());
  EXPECT_EQ(label.plainText(), "سه" + kStart);
  timer.StopCounterAndHide();
  EXPECT_FALSE(label.gameObject().activeSelf());
  t.runFor(1);
  EXPECT_EQ(finished, 2);

  // A date already past ends on the next frame.
  timer.InitCounter(t.clock().utcNow() - std::chrono::seconds(30), false, std::nullopt, false, false);
  EXPECT_EQ(label.plainText(), "00:30");
  t.step(0.1);
  EXPECT_EQ(finished, 4);
}

TEST(OrdinalConverter, WordsTable) {
  const std::pair<int, const char*> cases[] = {
      {1, "First"},        {9, "Ninth"},        {10, "Tenth"},     {12, "Twelfth"},   {19, "Nineteenth"},
      {20, "Twentieth"},   {23, "Twenty-third"}, {41, "Forty-first"}, {90, "Ninetieth"}, {99, "Ninety-ninth"},
      {0, "0"},            {100, "100"},        {-4, "-4"},
  };
  for (const auto& [number, words] : cases) {
    EXPECT_EQ(DailyRewardsUtilities::OrdinalConverter::ToOrdinalWords(number), words) << number;
  }
}
