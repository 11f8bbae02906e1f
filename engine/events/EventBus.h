#pragma once
// Events addressed by name, for code that cannot hold a reference to the
// event's owner (a screen announces itself; the tutorials listen).
//
//   Connection c = EventBus::current().subscribe("GamePanelStartEvent", [](std::string_view) { ... });
//   EventBus::current().trigger("GamePanelStartEvent");
//
// The application's bus is a module of the engine: it goes with the engine,
// and with it every subscription (a test's engine leaves none behind).
//
// Delivery is synchronous: trigger() calls every handler subscribed to the
// name at that moment, in subscription order, before it returns. A trigger
// with no subscriber is lost. The argument is a text the handler must copy if
// it keeps it. Subscribing and unsubscribing inside a handler follow Event's
// rules; a handler that throws is logged and the others still run.

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/events/Event.h"

namespace engine {

class EventBus final : public EngineModule {
 public:
  using NamedEvent = Event<std::string_view>;

  EventBus() = default;
  explicit EventBus(Engine&) {}

  // The application's bus: the current engine's.
  static EventBus& current() { return Engine::current().module<EventBus>(); }

  template <typename F>
  Connection subscribe(std::string_view name, F&& handler) {
    return eventFor(name).add(std::forward<F>(handler));
  }
  void unsubscribe(Connection& connection) { connection.disconnect(); }

  void trigger(std::string_view name, std::string_view argument = {}) const;

  // Removes every subscription.
  void clear();

 private:
  NamedEvent& eventFor(std::string_view name);

  std::map<std::string, NamedEvent, std::less<>> events_;
};

}  // namespace engine
