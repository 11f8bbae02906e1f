// Invoking an event in steady state must not touch the heap: the frame loop
// invokes events every frame. This executable counts every global allocation.
#include <gtest/gtest.h>

#include <string>

#include "engine/events/Event.h"
#include "engine/events/EventBus.h"
#include "engine/testing/AllocationCounter.h"


namespace engine {
namespace {

struct Listener {
  std::size_t total = 0;
  void onText(const std::string& text) { total += text.size(); }
};
void onTextFree(const std::string&) {}

TEST(EventAllocationTest, SteadyStateInvocationAllocatesNothing) {
  Listener listener;
  Event<std::string> event;
  event.add(&listener, &Listener::onText);
  event += &onTextFree;
  std::string bigCapture(200, 'x');
  event += [bigCapture, &listener](const std::string&) { listener.total += bigCapture.size(); };
  Connection once;
  once = event += [&once](const std::string&) { once.disconnect(); };
  event("warm-up");  // the self-removal is settled when this invocation ends

  EventBus bus;
  bus.subscribe("GamePanelStartEvent", [&listener](std::string_view) { ++listener.total; });

  const std::string text = "a text longer than the small-string buffer of the library";
  const std::size_t before = engine::testing::allocationCount();
  for (int frame = 0; frame < 100; ++frame) {
    event(text);
    bus.trigger("GamePanelStartEvent");
  }
  EXPECT_EQ(engine::testing::allocationCount() - before, 0u);
  EXPECT_GT(listener.total, 0u);

  event += [bigCapture](const std::string&) {};
  EXPECT_GT(engine::testing::allocationCount(), before) << "the counter sees allocations (adding a lambda allocates)";
}

}  // namespace
}  // namespace engine
