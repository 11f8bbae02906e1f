/*
 * Tests the static event bus: counted triggers, posts delivered by frame, typed globals and named
 * locks. A trigger is polled with Consume, while a post waits for the next step of the engine and
 * then goes to the subscribers of its name. What a handler returns decides whether a message
 * counts as consumed, and so whether it is queued again or its fallback runs.
 */
#include "core/events/EventBus.h"

#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using Modules::EventBus;
using Modules::EventInfo;

class EventBusTest : public ::testing::Test {
 protected:
  // The bus is static and outlives a test, so each one starts it afresh.
  void SetUp() override { EventBus::Initialize(); }
  engine::testing::TestEngine t;
};

TEST_F(EventBusTest, TriggerFiresOnTheNthConsume) {
  EventBus::Trigger("t", 2);
  EXPECT_FALSE(EventBus::Consume("t"));
  EXPECT_TRUE(EventBus::Consume("t"));
  EXPECT_FALSE(EventBus::Consume("t"));

  EventBus::Trigger("kept");
  // The last argument, false, leaves the trigger in place, so it can be consumed again.
  EXPECT_TRUE(EventBus::Consume("kept", false, false));
  EXPECT_TRUE(EventBus::Consume("kept", false, false));
}

TEST_F(EventBusTest, ConsumeAfterFrameCountWaitsForTheNextFrame) {
  t.step();
  EventBus::Trigger("t");
  // Asked in the frame of the trigger, so the answer is no until a step has passed.
  EXPECT_FALSE(EventBus::Consume("t", true));
  t.step();
  EXPECT_TRUE(EventBus::Consume("t", true));
}

TEST_F(EventBusTest, PostsAreDeliveredOnTheNextFrameToEverySubscriber) {
  int a = 0, b = 0;
  int dummyA = 0, dummyB = 0;
  EXPECT_TRUE(EventBus::Subscribe(&dummyA, "hit", [&](const EventInfo& info) {
    a += std::any_cast<int>(info.at(0));
    return true;
  }));
  EXPECT_TRUE(EventBus::Subscribe(&dummyB, "hit", [&](const EventInfo&) {
    ++b;
    // Returning false does not stop delivery to others, and one handler that returns true is
    // enough to keep the fallback from running.
    return false;
  }));
  // The same subscriber cannot take the same event twice, so the first handler stays.
  EXPECT_FALSE(EventBus::Subscribe(&dummyA, "hit", [](const EventInfo&) { return true; }));
  bool fallback = false;
  EventBus::Post("hit", {5}, false, [&] { fallback = true; });
  EXPECT_EQ(a, 0);
  t.step();
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(fallback);

  EventBus::UnSubscribe(&dummyA);
  EventBus::Post("hit", {5});
  t.step();
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 2);
}

TEST_F(EventBusTest, UnconsumedMessagesQueueOrRunTheirFallbackOnce) {
  int offered = 0;
  int subscriber = 0;
  EventBus::Subscribe(&subscriber, "queued", [&](const EventInfo&) {
    ++offered;
    // Refuses twice and accepts the third offer. Five steps leave two spare frames in which a
    // wrong fourth offer would be counted.
    return offered == 3;
  });
  EventBus::Post("queued", {}, true);
  int fallbacks = 0;
  EventBus::Post("lost", {}, false, [&] { ++fallbacks; });
  for (int i = 0; i < 5; ++i) t.step();
  EXPECT_EQ(offered, 3);
  EXPECT_EQ(fallbacks, 1);
}

TEST_F(EventBusTest, GlobalsAndLocks) {
  EventBus::SetGlobal("coins", std::int32_t{7});
  EventBus::SetGlobal("name", std::string("ali"));
  EXPECT_EQ(EventBus::GetGlobalInt("coins", 0), 7);
  EXPECT_EQ(EventBus::GetGlobalString("name", ""), "ali");
  // The stored value is a 32-bit integer, so asking for a long gives the fallback 9 and not a
  // widened 7.
  EXPECT_EQ(EventBus::GetGlobalLong("coins", 9), 9);
  EXPECT_TRUE(EventBus::GetGlobalBool("missing", true));
  EXPECT_THROW(EventBus::GetGlobal("missing"), std::out_of_range);

  std::vector<std::thread> threads;
  std::atomic<int> won{0};
  for (int i = 0; i < 8; ++i) threads.emplace_back([&] { won += EventBus::Lock("shared") ? 1 : 0; });
  // Joined before the count is read, so all eight attempts are in: exactly one may win.
  for (auto& th : threads) th.join();
  EXPECT_EQ(won.load(), 1);
  EXPECT_TRUE(EventBus::HasLock("shared"));
  EventBus::Unlock("shared");
  // Unlocking a name that is not held must do nothing.
  EventBus::Unlock("never locked");
  EXPECT_FALSE(EventBus::HasLock("shared"));
}

}  // namespace
