#include "engine/events/Event.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine::detail {

std::uint64_t nextCallableSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

void reportHandlerFailure() noexcept {
  try {
    try {
      throw;
    } catch (const std::exception& e) {
      Log::error("Event handler threw: {}", e.what());
    } catch (...) {
      Log::error("Event handler threw a non-standard exception");
    }
  } catch (...) {
    // Logging itself failed (a throwing sink, no memory): the frame goes on.
  }
}

}  // namespace engine::detail
