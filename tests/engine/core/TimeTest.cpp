#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace engine {
namespace {

using testing::TestEngine;

TEST(Time, ScaledAndUnscaledClocks) {
  TestEngine t;
  t.step(0.5);
  t.engine().setTimeScale(0);
  t.step(0.5);
  t.engine().setTimeScale(2);
  t.step(0.25);
  const Time& time = t.time();
  EXPECT_EQ(time.frameCount, 3u);
  EXPECT_DOUBLE_EQ(time.unscaledTime, 1.25);
  EXPECT_DOUBLE_EQ(time.time, 1.0);
  EXPECT_DOUBLE_EQ(time.deltaTime, 0.5);
  EXPECT_DOUBLE_EQ(time.unscaledDeltaTime, 0.25);
  EXPECT_DOUBLE_EQ(time.realtimeSinceStartup, 1.25);
}

TEST(Time, LocalTimeUsesTheInjectedZone) {
  TestEngine t;  // Asia/Tehran, UTC+03:30 all year since 2022
  const auto local = t.clock().localNow();
  const auto expected = date::local_days{date::year{2024} / 1 / 1} + std::chrono::hours(3) + std::chrono::minutes(30);
  EXPECT_EQ(local, expected);
  EXPECT_EQ(t.clock().fromLocal(local), t.clock().utcNow());
  EXPECT_FALSE(t.clock().setTimeZone("Not/AZone"));
  t.clock().advance(3600);
  EXPECT_EQ(t.clock().localNow(), expected + std::chrono::hours(1));
}

// The device's zone is the TZ variable's when it names one, as for the C
// library; otherwise the system's setting.
TEST(Time, TheSystemClockTakesItsZoneFromTzWhenItNamesOne) {
  const char* saved = std::getenv("TZ");
  const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
  ::unsetenv("TZ");
  const std::string system = SystemClock().timeZone()->name();
  struct Case {
    const char* tz;
    std::string zone;
  };
  for (const Case& c : {Case{"Asia/Tehran", "Asia/Tehran"}, Case{":Europe/Paris", "Europe/Paris"},
                        Case{"Not/AZone", system}, Case{"/etc/localtime", system}, Case{"", system}}) {
    ::setenv("TZ", c.tz, 1);
    EXPECT_EQ(SystemClock().timeZone()->name(), c.zone) << c.tz;
  }
  if (before) {
    ::setenv("TZ", before->c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
}

TEST(Time, FrameHooksRunInTheirPhaseAndCanBeRemoved) {
  TestEngine t;
  std::vector<std::string> log;
  t.engine().addHook(FramePhase::EndOfFrame, [&] { log.push_back("end"); });
  Engine::HookId net = t.engine().addHook(FramePhase::Network, [&] { log.push_back("network"); });
  t.engine().addHook(FramePhase::Animation, [&] { log.push_back("animation"); });
  t.step();
  t.engine().removeHook(net);
  t.step();
  EXPECT_EQ(log, (std::vector<std::string>{"network", "animation", "end", "animation", "end"}));
}

TEST(Time, HookThatRemovesItselfWhileRunningIsSafe) {
  TestEngine t;
  auto calls = std::make_shared<int>(0);
  Engine::HookId self = 0;
  // The captured state lives in the hook's own function: reading it after
  // removeHook() shows (under AddressSanitizer) whether that function was
  // destroyed in the middle of its call.
  self = t.engine().addHook(FramePhase::Update, [&t, &self, calls] {
    t.engine().removeHook(self);
    ++*calls;
  });
  t.step();
  t.step();
  EXPECT_EQ(*calls, 1);
  EXPECT_EQ(calls.use_count(), 1);  // the removed hook let go of its state at the frame's end
}

}  // namespace
}  // namespace engine
