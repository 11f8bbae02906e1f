/*
 * Tests a timer that counts down or up by frame time and tells its listeners each new value, and
 * the helper that turns small numbers into Persian words. A count is started by code, or by the
 * counter itself when it is enabled with a type and a time set; it can be paused, resumed and
 * stopped. Tests attach a recorder before starting, run the engine for some seconds and compare
 * the events with the final state.
 */
#include "core/countdown/Counter.h"
#include "core/countdown/TimerHelpers.h"
#include "core/localization/LocalizationController.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

#include <vector>

using OtherClient::Counter;
using OtherClient::CounterState;
using OtherClient::CounterType;

namespace {

// Collects what a counter reports. The listeners capture this object's address, so it must stay in
// place for as long as the counter can fire.
struct Recorder {
  std::vector<float> values;
  int stops = 0;
  int pauses = 0;
  void listen(Counter& c) {
    c.OnCounterUpdated += [this](float v) { values.push_back(v); };
    c.OnCounterStopped += [this] { ++stops; };
    c.OnCounterPause += [this] { ++pauses; };
  }
};

}  // namespace

TEST(Counter, CountsDownToZeroAndStopsOnce) {
  engine::testing::TestEngine t;
  auto& counter = engine::GameObject::create("Counter").addComponent<Counter>();
  Recorder r;
  r.listen(counter);
  counter.StartCountDown(3);
  // The half second beyond the end would reveal a second stop or further updates.
  t.runFor(3.5);
  ASSERT_GE(r.values.size(), 2u);
  for (std::size_t i = 1; i < r.values.size(); ++i) EXPECT_LT(r.values[i], r.values[i - 1]);
  // Frames need not land exactly on zero, so the last reported value may be slightly negative. The
  // one before it is still positive, so just one update reaches the end.
  EXPECT_LE(r.values.back(), 0.0f);
  EXPECT_GT(r.values[r.values.size() - 2], 0.0f);
  // The stored time is set to exactly 0, whatever the last update reported.
  EXPECT_EQ(counter.ElapsedTime, 0.0f);
  EXPECT_EQ(counter.CounterCurrentState, CounterState::Stop);
  EXPECT_EQ(r.stops, 1);
}

TEST(Counter, AListenerThatRestartsOnTheLastStepKeepsItRunning) {
  engine::testing::TestEngine t;
  auto& counter = engine::GameObject::create("Counter").addComponent<Counter>();
  Recorder r;
  r.listen(counter);
  bool restarted = false;
  // The restart happens inside the update that would end the count, so the counter has to notice
  // it after calling its listeners instead of stopping. The flag limits this to one restart.
  counter.OnCounterUpdated += [&](float v) {
    if (v <= 0 && !restarted) {
      restarted = true;
      counter.StartCountDown(10);
    }
  };
  counter.StartCountDown(1);
  t.runFor(2);
  EXPECT_TRUE(restarted);
  EXPECT_EQ(r.stops, 0);
  EXPECT_EQ(counter.CounterCurrentState, CounterState::CountingDown);
  // One second of the two went on the first count, so the new one stands at 10 - 1 = 9.
  EXPECT_NEAR(counter.ElapsedTime, 9, 0.1);
}

TEST(Counter, PauseHoldsTheValueAndStopEndsACountUpAtItsLimit) {
  engine::testing::TestEngine t;
  auto& counter = engine::GameObject::create("Counter").addComponent<Counter>();
  Recorder r;
  r.listen(counter);
  counter.StartCountDown(5);
  t.runFor(1);
  counter.Pause();
  const float held = counter.ElapsedTime;
  t.runFor(1);
  EXPECT_EQ(counter.ElapsedTime, held);
  counter.Resume();
  t.runFor(1);
  // 5 less one second before the pause and one after it; the paused second does not count.
  EXPECT_NEAR(counter.ElapsedTime, 3, 0.05);
  // Calling Pause() holds the time without raising OnCounterPause.
  EXPECT_EQ(r.pauses, 0);

  counter.StartCountUp(5);  // counts on from 5 without a limit
  t.runFor(1);
  EXPECT_NEAR(counter.ElapsedTime, 6, 0.05);
  counter.Stop();
  EXPECT_EQ(counter.ElapsedTime, 0.0f);  // the limit of a count-up
  // Switching from the running countdown to a count-up raised no stop event; the one counted here
  // comes from Stop().
  EXPECT_EQ(r.stops, 1);

  // A counter added by code and not started stops on its first frame.
  auto& idle = engine::GameObject::create("Idle").addComponent<Counter>();
  Recorder idleR;
  idleR.listen(idle);
  t.step();
  EXPECT_EQ(idle.CounterCurrentState, CounterState::Stop);
  EXPECT_EQ(idleR.stops, 1);
}

TEST(Counter, CountUpLabelsTable) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Fractions are dropped, and seconds do not roll over into minutes: 123 reads 00:123.
  const Case cases[] = {{7, "00:07"}, {42.9f, "00:42"}, {123, "00:123"}, {0, "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(Counter::FormatCountUp(c.seconds), c.text) << c.seconds;
}

// A counter placed in a screen starts itself and shows its value; enabling it
// again does not add its display listeners again.
TEST(Counter, AnEditorCountdownShowsItsValueWithOneSetOfDisplayListeners) {
  engine::testing::TestEngine t;
  auto& canvas = engine::ui::Canvas::createRoot("Canvas");
  engine::ui::Text& label = engine::ui::createText(canvas.gameObject(), "Label");
  engine::ui::Image& fill = engine::ui::createImage(canvas.gameObject(), "Fill");
  engine::GameObject* host = nullptr;
  Counter* counter = nullptr;
  {
    // The fields are filled while the batch is open, so the counter starts with them already set.
    engine::Engine::LifecycleBatch batch(t.engine());
    host = &engine::GameObject::create("Timer");
    counter = &host->addComponent<Counter>();
    counter->timerTMPText = &label;
    counter->counterImage = &fill;
    counter->timer = 10;
    counter->counterType = CounterType::InitialCountDown;
  }
  t.runFor(2.5);
  // 10 - 2.5 leaves 7.5: the label drops the fraction and the image is filled to 7.5 / 10.
  EXPECT_EQ(label.text(), "7");
  EXPECT_NEAR(fill.fillAmount(), 0.75, 0.01);

  // A later listener overwrites the label; if enabling added the displays
  // again they would run after it and write the label back.
  counter->OnCounterUpdated += [&](float) { label.setText("later"); };
  host->setActive(false);
  host->setActive(true);
  t.step();
  EXPECT_EQ(label.text(), "later");
  EXPECT_NEAR(counter->ElapsedTime, 10 - engine::testing::TestEngine::kFrame, 0.001);  // restarted on enable

  // A count-up display reads the same in English and in Persian.
  Modules::Notification::LocalizationController::Instance();
  t.step();
  auto& locales = engine::LocalizationSettings::current().localization();
  // The assertions on the locale code pin down what the indexes mean here: 0 is not Persian and 1
  // is.
  ASSERT_TRUE(locales.selectLocale(0));
  ASSERT_EQ(locales.selectedLocale()->code.find("fa"), std::string::npos);
  counter->counterType = CounterType::InitialCountUp;
  // The new type takes effect when the counter is enabled again, and it then counts up from timer,
  // which is 10.
  host->setActive(false);
  host->setActive(true);
  // The extra 0.05 s keeps the value clear of a whole second: 11.05 reads 11, and one second later
  // 12.05 reads 12. The "later" listener is still attached, so the count-up display must write
  // after it.
  t.runFor(1.05);
  EXPECT_EQ(label.text(), "00:11");
  EXPECT_NEAR(fill.fillAmount(), 0.0, 0.001);  // (10 - 11) / 10, clamped
  ASSERT_TRUE(locales.selectLocale(1));
  ASSERT_NE(locales.selectedLocale()->code.find("fa"), std::string::npos);
  t.runFor(1.0);
  EXPECT_EQ(label.text(), "00:12");
}

TEST(TimerHelpers, PersianNumberWordsTable) {
  using Helpers::Time::Extensions::TimerHelpers;
  // Above twenty, tens and units are joined by the Persian word for "and", as in 21, 45 and 59.
  const std::pair<int, const char*> cases[] = {
      {1, "یک"},           {9, "نه"},           {10, "ده"},           {11, "یازده"},
      {15, "پانزده"},      {18, "هجده"},        {19, "نوزده"},        {20, "بیست"},
      {21, "بیست و یک"},   {30, "سی"},          {45, "چهل و پنج"},    {50, "پنجاه"},
      {59, "پنجاه و نه"},  {60, "شصت"},
  };
  for (const auto& [n, word] : cases) EXPECT_EQ(TimerHelpers::ConvertTimeNumbersToPersianString(n), word) << n;
  // Just 1 to 60 have words; zero, negative and larger numbers give an empty result.
  for (int outside : {0, -1, 61, 100}) EXPECT_FALSE(TimerHelpers::ConvertTimeNumbersToPersianString(outside)) << outside;
  EXPECT_EQ(TimerHelpers::timeNumberToStringDictionary().size(), 60u);
}
