/*
 * Checks the coroutines that behaviours host: when each kind of wait resumes, how routines nest,
 * and what ends them. A routine runs to its first wait inside startRoutine, and stepping the test
 * engine then resumes it. The routines report through logs or counters held by reference, so those
 * must outlive the routine. GameObject::create takes no engine, so each test makes its TestEngine
 * first.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::TestEngine;

class Host : public Behaviour {};

// The wait and the tag are taken by value and so live in the coroutine's own frame across the
// suspension; log is a reference to the caller's vector.
Routine record(std::vector<std::string>& log, WaitAwaiter wait, std::string tag) {
  log.push_back(tag + ":begin");
  co_await std::move(wait);
  log.push_back(tag + ":end");
}

struct WaitCase {
  const char* name;
  WaitAwaiter (*make)();
  double timeScale;
  int framesBeforeResume;  // at 60 frames per second
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class RoutineWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeAfterTheExpectedFrames) {
  const WaitCase& c = GetParam();
  TestEngine t;
  auto& host = GameObject::create("Host").addComponent<Host>();
  t.engine().setTimeScale(c.timeScale);
  std::vector<std::string> log;
  host.startRoutine(record(log, c.make(), "r"));
  ASSERT_EQ(log.size(), 1u);  // ran to its first wait at once
  int frames = 0;
  // The limit ends the loop for a wait that never resumes. The case frozen at time scale 0 expects
  // exactly 200, which there means "still waiting".
  while (log.size() == 1 && frames < 200) {
    t.step();
    ++frames;
  }
  EXPECT_EQ(frames, c.framesBeforeResume) << c.name;
}

// At 60 frames per second, 0.5 s takes 30 frames. At time scale 2 each frame counts for 1/30 s, so
// 15 are enough.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutineWaits,
    ::testing::Values(WaitCase{"next frame", [] { return nextFrame(); }, 1, 1},
                      WaitCase{"half a second", [] { return waitSeconds(0.5); }, 1, 30},
                      WaitCase{"half a second at double speed", [] { return waitSeconds(0.5); }, 2, 15},
                      WaitCase{"real half second ignores the time scale", [] { return waitRealSeconds(0.5); }, 0,
                               30},
                      WaitCase{"scaled wait frozen at time scale 0", [] { return waitSeconds(0.5); }, 0, 200},
                      WaitCase{"end of frame", [] { return endOfFrame(); }, 1, 1}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "next frame"
      // becomes "next_frame".
      std::string n = info.param.name;
      for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST(Routine, WaitUntilChecksOnceAFrame) {
  TestEngine t;
  auto& host = GameObject::create("Host").addComponent<Host>();
  int checks = 0;
  bool open = false;
  std::vector<std::string> log;
  host.startRoutine(record(log, waitUntil([&] { ++checks; return open; }), "r"));
  t.step();
  t.step();
  // Starting the routine makes no check of its own: two steps, two checks.
  EXPECT_EQ(checks, 2);
  open = true;
  t.step();
  EXPECT_EQ(log.back(), "r:end");
}

Routine nested(std::vector<std::string>& log) {
  log.push_back("outer:begin");
  co_await record(log, waitSeconds(0.1), "inner");
  log.push_back("outer:end");
}

TEST(Routine, AwaitsANestedRoutine) {
  TestEngine t;
  auto& host = GameObject::create("Host").addComponent<Host>();
  std::vector<std::string> log;
  host.startRoutine(nested(log));
  t.runFor(0.2);
  EXPECT_THAT(log, ::testing::ElementsAre("outer:begin", "inner:begin", "inner:end", "outer:end"));
}

// The nested wait of 0.1 s would be over well within the 0.5 s run, so a missing "inner:end" shows
// that the inner routine ended along with the outer one.
TEST(Routine, EndsWhenHostIsDisabledDeactivatedOrDestroyed) {
  for (int way = 0; way < 3; ++way) {
    TestEngine t;
    auto& go = GameObject::create("Host");
    auto& host = go.addComponent<Host>();
    std::vector<std::string> log;
    RoutineHandle h = host.startRoutine(nested(log));
    ASSERT_TRUE(h.running());
    if (way == 0) host.setEnabled(false);
    if (way == 1) go.setActive(false);
    if (way == 2) destroy(go);
    t.runFor(0.5);
    EXPECT_FALSE(h.running()) << way;
    EXPECT_THAT(log, ::testing::ElementsAre("outer:begin", "inner:begin")) << way;
  }
}

Routine counter(int& n) {
  // The first increment happens inside startRoutine, so after k steps the count is k + 1.
  while (true) {
    ++n;
    co_await nextFrame();
  }
}

TEST(Routine, StopOneLeavesTheOthers) {
  TestEngine t;
  auto& host = GameObject::create("Host").addComponent<Host>();
  int a = 0, b = 0;
  RoutineHandle ha = host.startRoutine(counter(a));
  host.startRoutine(counter(b));
  t.step();
  host.stopRoutine(ha);
  t.step();
  t.step();
  // a gets 1 at the start and 1 from the single step before the stop; b gets 1 and then 3 steps,
  // making 4.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 4);
  host.stopAllRoutines();
  t.step();
  EXPECT_EQ(b, 4);
}

Routine selfDestroying(GameObject& go, int& after) {
  co_await nextFrame();
  // The destroy call returns and the body goes on to its next wait; after rises only if the
  // routine is resumed once more.
  destroy(go);
  co_await nextFrame();
  ++after;
}

Routine thrower() {
  co_await nextFrame();
  throw std::runtime_error("routine failed");
}

TEST(Routine, ThrowingRoutineIsLoggedAndEndsAlone) {
  TestEngine t;
  LogCapture logs;
  auto& host = GameObject::create("Host").addComponent<Host>();
  int n = 0;
  RoutineHandle bad = host.startRoutine(thrower());
  host.startRoutine(counter(n));
  t.runFor(0.1);
  EXPECT_FALSE(bad.running());
  // 0.1 s is about six frames, plus the increment at the start. Had the exception ended this
  // routine too, n would have stopped at about 2.
  EXPECT_GT(n, 5);
  EXPECT_TRUE(logs.contains("routine failed", LogLevel::Error));
}

TEST(Routine, HostDestroyingItselfFromItsRoutineIsSafe) {
  TestEngine t;
  auto& go = GameObject::create("Host");
  auto& host = go.addComponent<Host>();
  int after = 0;
  host.startRoutine(selfDestroying(go, after));
  t.runFor(0.2);
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(t.engine().roots().empty());
}

TEST(Routine, InactiveHostCannotStartRoutines) {
  TestEngine t;
  LogCapture logs;
  auto& go = GameObject::create("Host");
  auto& host = go.addComponent<Host>();
  go.setActive(false);
  int n = 0;
  EXPECT_FALSE(host.startRoutine(counter(n)).running());
  // Refused before its body runs at all, not merely stopped at the first wait.
  EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace engine
