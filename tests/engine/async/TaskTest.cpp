#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <optional>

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
  CancellationToken child;
  {
    CancellationSource linked = CancellationSource::linkedTo({parent.token()});
    child = linked.token();
  }
  parent.cancel();  // must not reach the released child
  EXPECT_TRUE(child.canBeCanceled());
  EXPECT_FALSE(child.isCancellationRequested());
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

// Awaits `task` and says how the wait ended.
Task<void> awaitAndRecord(Task<int> task, std::vector<std::string>& log) {
  try {
    log.push_back("value " + std::to_string(co_await task));
  } catch (const TaskAbandoned&) {
    log.push_back("abandoned");
  }
}

Task<int> forward(Task<int> task) { co_return co_await task; }

TEST(Task, AbandonedSourceResumesItsAwaitersWithACancellation) {
  TestEngine t;
  std::vector<std::string> log;
  std::optional<TaskCompletionSource<int>> source(std::in_place);
  TaskCompletionSource<int> copy = *source;
  Task<void> recorded = awaitAndRecord(source->task(), log);
  Task<int> forwarded = forward(source->task());
  source.reset();
  EXPECT_TRUE(log.empty());  // a copy still holds the source
  copy = TaskCompletionSource<int>();  // the last copy goes without completing
  EXPECT_EQ(log, std::vector<std::string>{"abandoned"});
  EXPECT_TRUE(recorded.isSucceeded());
  ASSERT_TRUE(forwarded.isCompleted());
  EXPECT_TRUE(forwarded.isCanceled());
  EXPECT_THROW(forwarded.result(), TaskAbandoned);
  // Completed before it went: nothing changes.
  TaskCompletionSource<int> done;
  Task<int> kept = done.task();
  done.setResult(5);
  { TaskCompletionSource<int> dropped = std::move(done); }
  EXPECT_EQ(kept.result(), 5);
}

TEST(Task, WaitsLeftWhenTheEngineGoesEndWithoutLeaking) {
  std::vector<std::string> log;
  Task<int> waiting;
  Task<void> condition;
  {
    TestEngine t;
    waiting = answerAfter(60, {}, log);
    condition = waitUntilAsync([] { return false; });
    t.step();
  }
  EXPECT_TRUE(waiting.isCanceled());
  EXPECT_TRUE(condition.isCanceled());
  EXPECT_EQ(log, std::vector<std::string>{"begin"});
}

class Fetcher : public Behaviour {
 public:
  // A member coroutine: resuming it after the object went would touch freed memory.
  Task<int> fetch(Task<int> answer) {
    const int value = co_await answer;
    received = value;
    co_return value;
  }
  int received = 0;
};

TEST(Task, BoundTaskIsCancelledWithItsOwnerAndNeverResumesIntoIt) {
  TestEngine t;
  auto& object = GameObject::create("Fetcher");
  auto& fetcher = object.addComponent<Fetcher>();
  TaskCompletionSource<int> answer, plain, early;
  Task<int> bound = fetcher.fetch(answer.task()).bindTo(fetcher);
  Task<int> boundSource = plain.task().bindTo(fetcher);
  Task<int> finished = fetcher.fetch(early.task()).bindTo(fetcher);
  early.setResult(1);
  EXPECT_EQ(fetcher.received, 1);

  destroy(object);
  t.step();
  EXPECT_TRUE(bound.isCanceled());
  EXPECT_TRUE(boundSource.isCanceled());
  EXPECT_EQ(finished.result(), 1);
  answer.setResult(7);  // must not resume into the destroyed Fetcher
  EXPECT_TRUE(bound.isCanceled());
}

}  // namespace
}  // namespace engine
