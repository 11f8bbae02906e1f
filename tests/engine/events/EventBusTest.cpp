/*
 * Exercises the string-keyed event bus with handlers that append to one shared list, so an
 * expectation checks both who ran and in what order. The fixture tests own a plain EventBus. The
 * last test goes through EventBus::current() while a TestEngine is alive and checks that
 * subscriptions end with that engine.
 */
#include "engine/events/EventBus.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct EventBusTest : ::testing::Test {
  EventBus bus;
  std::vector<std::string> calls;
  // The handler logs who:arg, so a trigger without an argument leaves a bare "first:". It captures
  // this and must not run after the fixture is gone.
  auto record(std::string who) {
    return [this, who = std::move(who)](std::string_view arg) { calls.push_back(who + ":" + std::string(arg)); };
  }
};

TEST_F(EventBusTest, TriggerReachesOnlyHandlersOfThatName) {
  bus.subscribe("GamePanelStartEvent", record("first"));
  bus.subscribe("GamePanelStartEvent", record("again"));
  bus.subscribe("MainMenuPanelStartEvent", record("menu"));
  bus.trigger("GamePanelStartEvent");
  bus.trigger("NobodyListens", "lost");
  bus.trigger("MainMenuPanelStartEvent", "x");
  EXPECT_EQ(calls, (std::vector<std::string>{"first:", "again:", "menu:x"}));
}

TEST_F(EventBusTest, TriggerBeforeSubscribeIsLost) {
  bus.trigger("GamePanelStartEvent");
  bus.subscribe("GamePanelStartEvent", record("late"));
  EXPECT_TRUE(calls.empty());
  bus.trigger("GamePanelStartEvent");
  EXPECT_EQ(calls, std::vector<std::string>{"late:"});
}

TEST_F(EventBusTest, UnsubscribeStopsDelivery) {
  Connection c = bus.subscribe("E", record("h"));
  bus.subscribe("E", record("other"));
  bus.unsubscribe(c);
  bus.unsubscribe(c);  // twice is harmless
  bus.trigger("E");
  EXPECT_EQ(calls, std::vector<std::string>{"other:"});

  bus.clear();
  bus.trigger("E");
  // The list was not cleared, so a size still at 1 means clear() silenced "other".
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventBusTest, HandlersMaySubscribeAndClearWhileTriggered) {
  bus.subscribe("E", [this](std::string_view) {
    calls.push_back("outer");
    bus.subscribe("E", record("added"));     // runs from the next trigger
    bus.subscribe("Fresh", record("fresh"));  // a new name while "E" is running
    // This nested trigger runs at once, inside the run of "E", which puts "fresh:now" directly
    // after "outer".
    bus.trigger("Fresh", "now");
  });
  bus.trigger("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"outer", "fresh:now"}));

  calls.clear();
  bus.subscribe("G", [this](std::string_view) { bus.clear(); });
  // Sits behind the clearing handler in the same trigger, so it must be skipped although it was
  // subscribed when "G" started.
  bus.subscribe("G", record("after clear"));
  bus.trigger("G");
  EXPECT_TRUE(calls.empty());
}

TEST(EventBusOfTheEngine, IsOneBusPerEngineAndGoesWithIt) {
  int hits = 0;
  // Declared outside the block so that the token outlives the bus it came from.
  Connection kept;
  {
    testing::TestEngine t;
    EventBus& bus = EventBus::current();
    EXPECT_EQ(&bus, &EventBus::current());
    kept = bus.subscribe("GamePanelStartForThirdGamePlayTutorialEvent", [&hits](std::string_view) { ++hits; });
    EventBus::current().trigger("GamePanelStartForThirdGamePlayTutorialEvent");
    EXPECT_EQ(hits, 1);
  }
  EXPECT_FALSE(kept.connected());
  kept.disconnect();  // its bus is gone: nothing happens
  testing::TestEngine next;
  EventBus::current().trigger("GamePanelStartForThirdGamePlayTutorialEvent");
  EXPECT_EQ(hits, 1);  // no subscription outlived the first engine
}

}  // namespace
}  // namespace engine
