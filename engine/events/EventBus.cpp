#include "engine/events/EventBus.h"

namespace engine {

void EventBus::trigger(std::string_view name, std::string_view argument) const {
  auto it = events_.find(name);
  if (it != events_.end()) it->second(argument);
}

void EventBus::clear() {
  // Clearing rather than erasing keeps an event that is being triggered alive.
  for (auto& [name, event] : events_) event.clear();
}

EventBus::NamedEvent& EventBus::eventFor(std::string_view name) {
  auto it = events_.find(name);
  if (it == events_.end()) it = events_.emplace(std::string(name), NamedEvent{}).first;
  return it->second;
}

}  // namespace engine
