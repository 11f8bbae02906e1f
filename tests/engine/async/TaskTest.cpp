#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::TestEngine;

Task<int> answerAfter(double seconds, CancellationToken token, std::vector<std::string>& log) {
  log.push_back("begin");
  co_await delay(seconds, token);
  log.push_back("after delay");
  co_return 42;
}

Task<int> chained(std::vector<std::string>& log) {
  const int v = co_await answerAfter(0.5, {}, log);
  co_return v + 1;
}

TEST(Task, DelayCompletesInTheFrameItsTimeIsReached) {
  std::vector<std::string> log;
  TestEngine t;
  Task<int> task = chained(log);
  EXPECT_EQ(log, std::vector<std::string>{"begin"});  // started at once
  t.runFor(29.0 / 60.0);
  EXPECT_FALSE(task.isCompleted());
  t.step();
  ASSERT_TRUE(task.isCompleted());
  EXPECT_EQ(task.result(), 43);
}

TEST(Task, RealDelayIgnoresTheTimeScaleAndScaledDelayFreezes) {
  TestEngine t;
  t.engine().setTimeScale(0);
  Task<void> real = delay(0.2);
  Task<void> scaled = delay(0.2, {}, true);
  t.runFor(1.0);
  EXPECT_TRUE(real.isSucceeded());
  EXPECT_FALSE(scaled.isCompleted());
  t.engine().setTimeScale(1);
  t.runFor(0.25);
  EXPECT_TRUE(scaled.isSucceeded());
}

TEST(Task, CancellationReachesTheAwaiterAsAnError) {
  std::vector<std::string> log;
  TestEngine t;
  CancellationSource source;
  Task<int> task = answerAfter(5, source.token(), log);
  t.runFor(0.1);
  source.cancel();
  ASSERT_TRUE(task.isCompleted());
  EXPECT_TRUE(task.isCanceled());
  EXPECT_THROW(task.result(), OperationCanceled);
  EXPECT_EQ(log, std::vector<std::string>{"begin"});
}

TEST(Task, LinkedSourceFollowsItsParentsAndCancelAfterUsesTheTimer) {
  TestEngine t;
  CancellationSource parent;
  CancellationSource linked = CancellationSource::linkedTo({parent.token(), CancellationToken{}});
  EXPECT_FALSE(linked.isCancellationRequested());
  parent.cancel();
  EXPECT_TRUE(linked.isCancellationRequested());

  CancellationSource timed;
  timed.cancelAfter(5);
  Task<void> waiting = waitUntilAsync([] { return false; }, timed.token());
  t.runFor(4.9);
  EXPECT_FALSE(waiting.isCompleted());
  t.runFor(0.2);
  EXPECT_TRUE(waiting.isCanceled());
}

TEST(Task, ReleasedLinkedSourceNoLongerListens) {
  TestEngine t;
  CancellationSource parent;
  {
    CancellationSource linked = CancellationSource::linkedTo({parent.token()});
  }
  parent.cancel();  // must not touch the released child
  SUCCEED();
}

TEST(Task, WaitUntilChecksOncePerFrame) {
  TestEngine t;
  int checks = 0;
  bool open = false;
  Task<void> task = waitUntilAsync([&] {
    ++checks;
    return open;
  });
  t.step();
  t.step();
  open = true;
  t.step();
  EXPECT_TRUE(task.isSucceeded());
  EXPECT_EQ(checks, 3);
}

TEST(Task, TimeoutFailsASlowTaskButNotAFastOne) {
  TestEngine t;
  TaskCompletionSource<std::string> slow, fast;
  Task<std::string> a = withTimeout(slow.task(), 1.0);
  Task<std::string> b = withTimeout(fast.task(), 1.0);
  fast.setResult("ok");
  t.runFor(1.1);
  EXPECT_THROW(a.result(), TimeoutError);
  EXPECT_EQ(b.result(), "ok");
  slow.setResult("late");  // ignored by the timed-out wrapper
  EXPECT_THROW(a.result(), TimeoutError);
}

Task<void> failing() {
  co_await nextFrameAsync();
  throw std::runtime_error("disk on fire");
}

TEST(Task, UnobservedFailureIsLogged) {
  LogCapture logs;
  TestEngine t;
  failing();
  t.step();
  t.step();
  EXPECT_TRUE(logs.contains("disk on fire", LogLevel::Error));
}

TEST(Task, ThenRunsOnCompletionOrAtOnce) {
  TestEngine t;
  TaskCompletionSource<int> tcs;
  int seen = 0;
  tcs.task().then([&](Task<int>& task) { seen = task.result(); });
  EXPECT_EQ(seen, 0);
  tcs.setResult(7);
  EXPECT_EQ(seen, 7);
  tcs.task().then([&](Task<int>& task) { seen = task.result() * 2; });
  EXPECT_EQ(seen, 14);
}

}  // namespace
}  // namespace engine
