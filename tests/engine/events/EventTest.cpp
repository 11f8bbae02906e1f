/*
 * Checks the typed Event: adding handlers as member functions, free functions or lambdas, removing
 * them by identity or by Connection, and invoking them in order. Most handlers write to a Recorder
 * or a vector, and the tests compare that trace. The DuringInvoke tests change the handler list
 * from inside a running handler, which is where the ordering rules matter most. The rest covers
 * exceptions, lifetimes, argument passing and moves.
 */
#include "engine/events/Event.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Records which handler ran, in order.
struct Recorder {
  std::vector<std::string> calls;
  // Drops the event's argument and keeps the name alone. The lambda points back at this Recorder,
  // so the Recorder has to outlive any invocation of it.
  auto handler(std::string name) {
    return [this, name = std::move(name)](int) { calls.push_back(name); };
  }
};

// A handler target with two members of the same signature. onOther stores the negated value, so a
// call to the wrong member would show up as a changed sign.
struct Panel {
  std::vector<int>* seen = nullptr;
  void onShop(int value) { seen->push_back(value); }
  void onOther(int value) { seen->push_back(-value); }
};

// Shared by the whole test program because a plain function carries no state, so a test that
// counts calls has to reset it first.
int freeCalls = 0;
void countFree(int) { ++freeCalls; }

using Names = std::vector<std::string>;

TEST(EventTest, RunsHandlersInOrderAndRemovesByIdentity) {
  std::vector<int> seen;
  Panel a{&seen};
  Panel b{&seen};
  freeCalls = 0;
  Event<int> event;
  event.add(&a, &Panel::onShop);
  // The three ways of adding are mixed on purpose: whichever form added a handler, the later
  // removals must find it by object and member, or by function pointer.
  event += bind(&b, &Panel::onShop);
  event += &countFree;
  event(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 1}));
  EXPECT_EQ(freeCalls, 1);

  EXPECT_FALSE(event.remove(&a, &Panel::onOther)) << "same object, other member: not the handler";
  EXPECT_TRUE(event -= bind(&a, &Panel::onShop));
  EXPECT_TRUE(event -= &countFree);
  seen.clear();
  event(2);
  EXPECT_EQ(seen, (std::vector<int>{2})) << "only b's handler is left";
  EXPECT_EQ(freeCalls, 1);
  EXPECT_TRUE(event.remove(&b, &Panel::onShop)) << "added with bind, removed with add's form";
  EXPECT_TRUE(event.empty());
}

TEST(EventTest, RemovingAnAbsentHandlerDoesNothing) {
  Recorder r;
  std::vector<int> seen;
  Panel panel{&seen};
  Event<int> event;
  EXPECT_FALSE(event.remove(&panel, &Panel::onShop)) << "on an event that never had a handler";
  EXPECT_FALSE(event.remove(Connection{}));

  event += r.handler("kept");
  EXPECT_FALSE(event.remove(&panel, &Panel::onShop));
  EXPECT_FALSE(event -= &countFree);
  Event<int> other;
  // The += yields the Connection, which belongs to the event it was added to. Another event must
  // refuse the token and also leave the handler connected where it is.
  Connection foreign = other += r.handler("other");
  EXPECT_FALSE(event.remove(foreign)) << "a token of another event";
  EXPECT_TRUE(foreign.connected());

  event(0);
  EXPECT_EQ(r.calls, Names{"kept"});
}

TEST(EventTest, DuplicateHandlerRunsTwiceAndRemoveTakesOne) {
  std::vector<int> seen;
  Panel panel{&seen};
  Event<int> event;
  event.add(&panel, &Panel::onShop);
  event.add(&panel, &Panel::onShop);
  event(5);
  EXPECT_EQ(seen.size(), 2u);
  // Each add makes its own entry, so one remove takes the count from 2 to 1 and a second one is
  // needed to empty the event.
  EXPECT_TRUE(event.remove(&panel, &Panel::onShop));
  seen.clear();
  event(5);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_TRUE(event.remove(&panel, &Panel::onShop));
  EXPECT_TRUE(event.empty());
}

TEST(EventTest, LambdaIsRemovedThroughItsConnection) {
  Recorder r;
  Event<int> event;
  // A lambda has no identity to compare, unlike an object with a member, so the Connection
  // returned here is the handle for removing it.
  Connection first = event += r.handler("first");
  Connection second = event.add(r.handler("second"));
  EXPECT_TRUE(first.connected());
  first.disconnect();
  EXPECT_FALSE(first.connected());
  first.disconnect();  // twice is harmless
  event(0);
  EXPECT_EQ(r.calls, Names{"second"});
  EXPECT_TRUE(event.remove(second));
  EXPECT_FALSE(event.remove(second));
  EXPECT_TRUE(event.empty());
}

// Changes to the handler list made by handlers while the event is running.
struct DuringInvoke : ::testing::Test {
  // Members are destroyed in reverse order, so the event and its handlers, which point at r, go
  // before r does.
  Recorder r;
  Event<int> event;
  Connection a, b, c;
};

TEST_F(DuringInvoke, HandlerRemovesItself) {
  a = event += [this](int) {
    r.calls.push_back("a");
    a.disconnect();
  };
  b = event += r.handler("b");
  event(0);
  // The first run gives "a", "b" and the second just "b": a handler that removes itself still
  // finishes, and its neighbour is not skipped.
  event(0);
  EXPECT_EQ(r.calls, (Names{"a", "b", "b"}));
}

TEST_F(DuringInvoke, RemovedLaterHandlerDoesNotRunAndEarlierRemovalIsSafe) {
  a = event += r.handler("a");
  b = event += [this](int) {
    r.calls.push_back("b");
    // The two removals fall on either side of the running handler. Dropping a must not upset the
    // walk through the list, and c must be skipped even though it was present when the invocation
    // began.
    a.disconnect();  // already ran
    c.disconnect();  // not yet run
  };
  c = event += r.handler("c");
  event(0);
  EXPECT_EQ(r.calls, (Names{"a", "b"}));
  r.calls.clear();
  event(0);
  EXPECT_EQ(r.calls, Names{"b"});
}

TEST_F(DuringInvoke, AddedHandlerRunsFromTheNextInvocation) {
  a = event += [this](int) {
    r.calls.push_back("a");
    // A default Connection is not connected, so b is added on the first run and left alone on the
    // second. Without the check each run would add one more "b" handler.
    if (!b.connected()) b = event += r.handler("b");
  };
  event(0);
  EXPECT_EQ(r.calls, Names{"a"});
  event(0);
  EXPECT_EQ(r.calls, (Names{"a", "a", "b"}));
}

TEST_F(DuringInvoke, HandlerAddedAndRemovedInTheSameInvocationNeverRuns) {
  a = event += [this](int) {
    r.calls.push_back("a");
    b = event += r.handler("b");
    EXPECT_TRUE(b.connected());
    EXPECT_FALSE(event.empty());
    b.disconnect();
  };
  event(0);
  event(0);
  EXPECT_EQ(r.calls, (Names{"a", "a"}));
}

TEST_F(DuringInvoke, ClearStopsTheRest) {
  a = event += [this](int) {
    r.calls.push_back("a");
    // This drops the running handler too, yet the lambda goes on to read its captured this on the
    // next line, so the event must keep the closure alive until it returns. The second invocation
    // then finds b alone, giving "a", "b" in total.
    event.clear();
    b = event += r.handler("b");  // added after the clear: kept
  };
  c = event += r.handler("c");
  event(0);
  EXPECT_EQ(r.calls, Names{"a"});
  EXPECT_FALSE(c.connected());
  event(0);
  EXPECT_EQ(r.calls, (Names{"a", "b"}));
}

TEST_F(DuringInvoke, ReentrantInvocationSeesRemovalsOfTheOuterOne) {
  a = event += [this](int depth) {
    r.calls.push_back(fmt::format("a{}", depth));
    // The depth check stops the recursion after one nested run. Traced: a0 starts the inner run,
    // a1 and b1 follow, b1 removes c, and the outer run resumes with b0. c runs at neither depth.
    if (depth == 0) event(1);
  };
  b = event += [this](int depth) {
    r.calls.push_back(fmt::format("b{}", depth));
    if (depth == 1) c.disconnect();
  };
  c = event += [this](int depth) { r.calls.push_back(fmt::format("c{}", depth)); };
  event(0);
  EXPECT_EQ(r.calls, (Names{"a0", "a1", "b1", "b0"}));
}

TEST(EventTest, HandlerThatDestroysTheEventStopsTheInvocation) {
  Recorder r;
  auto event = std::make_unique<Event<int>>();
  Connection later;
  *event += [&](int) {
    r.calls.push_back("destroyer");
    // The event dies while its own call operator is still on the stack, so the invocation may not
    // touch the event's members after this handler returns.
    event.reset();
  };
  later = *event += r.handler("later");
  (*event)(0);
  EXPECT_EQ(r.calls, Names{"destroyer"});
  EXPECT_FALSE(later.connected());
  later.disconnect();
}

TEST(EventTest, ThrowingHandlerIsLoggedAndOthersRun) {
  LogCapture log;
  Recorder r;
  Event<int> event;
  event += [](int) { throw std::runtime_error("shop reply broken"); };
  event += r.handler("after std exception");
  // Thrown as an int, so there is no message to look for. The error count of 2 is what shows that
  // this throw was logged as well.
  event += [](int) { throw 42; };
  event += r.handler("after other throw");
  event(0);
  EXPECT_EQ(r.calls, (Names{"after std exception", "after other throw"}));
  EXPECT_TRUE(log.contains("shop reply broken", LogLevel::Error));
  EXPECT_EQ(log.count(LogLevel::Error), 2u);
}

TEST(EventTest, ScopedConnectionRemovesOnDestruction) {
  Recorder r;
  Event<int> event;
  {
    ScopedConnection scoped = event += r.handler("scoped");
    event(0);
  }
  event(0);
  EXPECT_EQ(r.calls, Names{"scoped"});
  EXPECT_TRUE(event.empty());

  ScopedConnection moved;
  {
    ScopedConnection inner = event += r.handler("moved");
    // inner is destroyed at the end of this block. It must have given up the handler by then, or
    // its destructor would remove what moved now holds.
    moved = std::move(inner);
  }
  EXPECT_TRUE(moved.connected()) << "moving hands over the handler";
  Connection released = moved.release();
  // After release() this has nothing left to remove, which is why released is still connected
  // below.
  moved.reset();
  EXPECT_TRUE(released.connected()) << "release gives up the handler without removing it";
  released.disconnect();

  // Outliving the event is safe.
  ScopedConnection outliving;
  {
    Event<int> shortLived;
    // The event goes first here, so the destructor of outliving later runs with no event behind
    // it.
    outliving = shortLived += r.handler("short");
  }
  EXPECT_FALSE(outliving.connected());
}

TEST(EventTest, ReferenceArgumentsReachHandlers) {
  Event<int&, const std::string&> event;
  event += [](int& total, const std::string& s) { total += static_cast<int>(s.size()); };
  event += [](int& total, const std::string&) { total *= 2; };
  int total = 1;
  // The handlers work on the caller's variable in order: 1 + 3 = 4, then 4 * 2 = 8. The reverse
  // order would give 5.
  event(total, "abc");
  EXPECT_EQ(total, 8);
}

TEST(EventTest, MovedEventKeepsItsHandlers) {
  Recorder r;
  Event<int> source;
  Connection c = source += r.handler("h");
  Event<int> target = std::move(source);
  target(0);
  EXPECT_EQ(r.calls, Names{"h"});
  EXPECT_TRUE(c.connected());
  // The token was issued by source, yet it must act on target after the move: disconnecting it
  // empties target.
  c.disconnect();
  EXPECT_TRUE(target.empty());
}

}  // namespace
}  // namespace engine
