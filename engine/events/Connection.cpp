/*
 * Reaches the event core through a weak pointer, so once the core is gone disconnect() does
 * nothing and connected() is false.
 */
#include "engine/events/Connection.h"

namespace engine {

void Connection::disconnect() {
  if (auto core = core_.lock()) core->disconnect(id_);
  core_.reset();
}

bool Connection::connected() const {
  auto core = core_.lock();
  return core && core->connected(id_);
}

bool Connection::belongsTo(const detail::EventCore* core) const {
  return core != nullptr && core_.lock().get() == core;
}

}  // namespace engine
