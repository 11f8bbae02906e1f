/*
 * Tests two small widgets frame by frame: an indicator for a bad connection, which pulses while
 * active and exists once, and a label that counts towards a number. The indicator is created from
 * a template and watched through its alpha and the log. The counter keeps its value apart from the
 * label: Value sets both, while UpdateText runs a count from the stored value and changes just the
 * text.
 */
#include "core/connection/NumberCounter.h"
#include "core/connection/PoorInternetConnection.h"
#include "core/connection/PoorInternetConnectionTemplate.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Modules::NumberCounter;
using Modules::PoorInternetConnection;

namespace {

// Counts the log entries that contain the analytics event, wherever it stands in the message.
int warnings(const engine::LogCapture& log) {
  int n = 0;
  for (const auto& e : log.entries()) {
    if (e.message.find("Design event: Sessions:Connection_Issues:Connection_Warning") != std::string::npos) ++n;
  }
  return n;
}

}  // namespace

TEST(PoorInternetConnection, PulsesWhileActiveAndReportsEveryActivation) {
  engine::testing::TestEngine t;
  // The template is registered before the first Instance() call, which must then return an
  // indicator.
  addPoorInternetConnectionTemplate(engine::Resources::current());
  PoorInternetConnection* indicator = PoorInternetConnection::Instance();
  ASSERT_NE(indicator, nullptr);
  t.step();
  EXPECT_FALSE(indicator->background->activeSelf());

  engine::LogCapture log;
  indicator->Deactivate();  // while off: nothing
  indicator->Activate();
  // Activating again while active still logs a warning but must not start a second pulse.
  indicator->Activate();
  EXPECT_EQ(warnings(log), 2);
  EXPECT_TRUE(indicator->IsActive());
  EXPECT_TRUE(indicator->background->activeSelf());

  // One pulse: the alpha goes 0 -> 1 in 0.5 s and back, and a second pulse
  // would have made it run twice as fast.
  auto& group = *indicator->internetConnectionCanvasGroup;
  // After 0.25 s the alpha is near 0.5 on its way up, and at 0.75 s near 0.5 on its way down. At
  // double speed it would already be at 1 after 0.25 s, outside the range.
  t.runFor(0.25);
  EXPECT_GT(group.alpha(), 0.3f);
  EXPECT_LT(group.alpha(), 0.7f);
  t.runFor(0.5);
  EXPECT_GT(group.alpha(), 0.3f);
  EXPECT_LT(group.alpha(), 0.7f);

  indicator->Deactivate();
  EXPECT_FALSE(indicator->IsActive());
  EXPECT_FALSE(indicator->background->activeSelf());
  // A pulse still running would have moved the alpha away from 0 by now.
  t.runFor(0.3);
  EXPECT_EQ(group.alpha(), 0.0f);

  // The app-wide template loaded later does not make a second indicator.
  engine::Ref<engine::GameObject> later = engine::Resources::current().instantiate("PoorInternetConnection");
  // The duplicate is gone after this frame, so the reference to it tests false.
  t.step();
  EXPECT_FALSE(later);
  EXPECT_EQ(PoorInternetConnection::Instance(), indicator);
}

class NumberCounterTest : public ::testing::Test {
 protected:
  NumberCounterTest() {
    auto& canvas = engine::ui::Canvas::createRoot("Canvas");
    label = &engine::ui::createText(canvas.gameObject(), "Coins");
    counter = &label->gameObject().addComponent<NumberCounter>();
    label->setText("");
  }
  // Starts the count and collects every label text it shows.
  std::vector<std::string> countOver(int target, double seconds) {
    // An empty label matches the empty last text below, so the first number shown counts as a
    // change.
    label->setText("");
    counter->UpdateText(target);
    std::vector<std::string> shown;
    std::string last;
    // Catches a text that UpdateText writes at once, before any frame has run.
    if (label->text() != last) shown.push_back(last = label->text());
    for (double at = 0; at < seconds; at += engine::testing::TestEngine::kFrame) {
      t.step();
      if (label->text() != last) shown.push_back(last = label->text());
    }
    return shown;
  }
  engine::testing::TestEngine t;
  engine::ui::Text* label = nullptr;
  NumberCounter* counter = nullptr;
};

TEST_F(NumberCounterTest, ValueShowsPlainDigits) {
  counter->Value(500);
  EXPECT_EQ(label->text(), "500");
  counter->Value(0);
  EXPECT_EQ(label->text(), "0");
  EXPECT_EQ(counter->Value(), 0);
  counter->Value(1234567);
  EXPECT_EQ(label->text(), "1234567");
}

TEST_F(NumberCounterTest, CountsUpAndDownInRoundedSteps) {
  counter->Value(0);
  std::vector<std::string> up = countOver(100, 1.0);
  // 100 is covered in 25 steps of 4: 4, 8 and so on up to 100.
  ASSERT_EQ(up.size(), 25u);
  EXPECT_EQ(up.front(), "4");
  EXPECT_EQ(up[1], "8");
  EXPECT_EQ(up.back(), "100");
  EXPECT_EQ(counter->Value(), 0);  // the count changes only the label

  // The count starts from the stored value, which is still 0 after the first count, so it has to
  // be set to 100 for a count down.
  counter->Value(100);
  std::vector<std::string> down = countOver(7, 1.0);
  ASSERT_GE(down.size(), 3u);
  // 93 over 25 steps is 3.72, which rounds to 4: 96, 92 and on to 8. Another 4 would pass the
  // target, so the last text is 7 itself.
  EXPECT_EQ(down.front(), "96");
  EXPECT_EQ(down[down.size() - 2], "8");
  EXPECT_EQ(down.back(), "7");
}

TEST_F(NumberCounterTest, ANewCountReplacesTheRunningOneAndDeactivationStopsIt) {
  counter->Value(0);
  counter->UpdateText(3000);
  t.runFor(0.2);
  counter->UpdateText(0);  // counts down from the value, 0: nothing to show
  const std::string frozen = label->text();
  t.runFor(0.5);
  // If the first count were still running, the label would have climbed on towards 3000.
  EXPECT_EQ(label->text(), frozen);

  counter->UpdateText(3000);
  t.runFor(0.1);
  label->gameObject().setActive(false);
  const std::string stopped = label->text();
  // Activating the object again must not resume the count.
  label->gameObject().setActive(true);
  t.runFor(1);
  EXPECT_EQ(label->text(), stopped);
}

TEST(NumberCounterFormat, GroupsThousandsLikeArabicSaudi) {
  // N0 puts the Arabic thousands separator, U+066C, between groups of three and keeps the minus
  // sign in front; D writes plain digits. The escape takes exactly four hex digits, so the 234
  // after it is ordinary text.
  EXPECT_EQ(NumberCounter::FormatNumber(100, "N0"), "100");
  EXPECT_EQ(NumberCounter::FormatNumber(1234, "N0"), "1\u066C234");
  EXPECT_EQ(NumberCounter::FormatNumber(-1234567, "N0"), "-1\u066C234\u066C567");
  EXPECT_EQ(NumberCounter::FormatNumber(1234, "D"), "1234");
}
