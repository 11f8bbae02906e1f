// Invoking an event in steady state must not touch the heap: the frame loop
// invokes events every frame. This executable counts every global allocation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "engine/events/Event.h"
#include "engine/events/EventBus.h"

namespace {
std::size_t allocations = 0;
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
  const std::size_t before = allocations;
  for (int frame = 0; frame < 100; ++frame) {
    event(text);
    bus.trigger("GamePanelStartEvent");
  }
  EXPECT_EQ(allocations - before, 0u);
  EXPECT_GT(listener.total, 0u);

  event += [bigCapture](const std::string&) {};
  EXPECT_GT(allocations, before) << "the counter sees allocations (adding a lambda allocates)";
}

}  // namespace
}  // namespace engine
