#pragma once
// Events addressed by name, for code that cannot hold a reference to the
// event's owner (a screen announces itself; the tutorials listen).
//
//   Connection c = EventBus::global().subscribe("GamePanelStartEvent", [](std::string_view) { ... });
//   EventBus::global().trigger("GamePanelStartEvent");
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

#include "engine/events/Event.h"

namespace engine {

class EventBus {
 public:
  using NamedEvent = Event<std::string_view>;

  // The application's bus.
  static EventBus& global();

  template <typename F>
  Connection subscribe(std::string_view name, F&& handler) {
    return eventFor(name).add(std::forward<F>(handler));
  }
  void unsubscribe(Connection& connection) { connection.disconnect(); }

  void trigger(std::string_view name, std::string_view argument = {}) const;

  // Removes every subscription (tests reset the global bus with it).
  void clear();

 private:
  NamedEvent& eventFor(std::string_view name);

  std::map<std::string, NamedEvent, std::less<>> events_;
};

}  // namespace engine
