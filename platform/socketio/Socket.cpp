/*
 * Passes the game's emits, acknowledgements and connection calls on to the manager's session, and
 * runs the game's callbacks when the manager delivers something. The socket keeps no connection
 * state of its own: whether it is open, and what becomes of an emit, is the session's business.
 * Its own state is the callbacks and the acknowledgement id of the event being dispatched.
 */
#include "platform/socketio/Socket.h"

#include "engine/core/Engine.h"
#include "platform/socketio/Manager.h"

namespace platform::socketio {

void Socket::on(const std::string& event, EventHandler handler) {
  if (!handler) return;
  // Held by shared pointer so that dispatch() can copy the list cheaply, and a listener removed by
  // off() while it runs stays alive until it returns.
  listeners_[event].push_back(std::make_shared<EventHandler>(std::move(handler)));
}

void Socket::off(const std::string& event) { listeners_.erase(event); }

bool Socket::isOpen() const { return manager_.session_.connected(); }

void Socket::send(std::string_view event, json::Tree args, AckHandler onAck,
                  std::optional<std::chrono::milliseconds> limit) {
  std::optional<double> seconds;
  // A limit without a handler is ignored, as no one would get the outcome. With one, 1500 ms
  // becomes 1.5.
  if (onAck && limit) seconds = std::chrono::duration<double>(*limit).count();
  manager_.session_.emit(event, std::move(args), std::move(onAck), seconds);
}

std::optional<std::chrono::milliseconds> Socket::defaultAckTimeout() const {
  const std::chrono::milliseconds limit = manager_.options().ackTimeout;
  // Zero or less means that acknowledgements never time out.
  if (limit <= std::chrono::milliseconds::zero()) return std::nullopt;
  return limit;
}

void Socket::ack(std::int64_t id, json::Tree args) { manager_.session_.ack(id, std::move(args)); }

void Socket::open() { manager_.session_.open(); }

void Socket::disconnect() { manager_.session_.disconnect(); }

void Socket::dispatch(const std::string& event, const json::Tree& args, std::optional<std::int64_t> ackId) {
  auto found = listeners_.find(event);
  if (found == listeners_.end()) return;
  // A copy: listeners may add or remove listeners while they run.
  std::vector<std::shared_ptr<EventHandler>> listeners = found->second;
  // A listener may destroy the manager, and this socket with it.
  const std::shared_ptr<bool> alive = manager_.alive_;
  // Put back at the end, so a dispatch nested in a listener leaves the outer event's id in place.
  const std::optional<std::int64_t> outer = dispatchingAckId_;
  dispatchingAckId_ = ackId;
  const std::string what = "Socket.IO listener of \"" + event + "\"";
  for (const std::shared_ptr<EventHandler>& listener : listeners) {
    engine::Engine::guarded(what, nullptr, [&] { (*listener)(args); });
    // Leaves before the id is restored, as that member went with the socket.
    if (!*alive) return;
  }
  dispatchingAckId_ = outer;
}

void Socket::notifyConnect() {
  // Runs a copy, so a callback may replace or clear its own handler while running.
  if (auto handler = onConnect_) engine::Engine::guarded("Socket.IO connect callback", nullptr, handler);
}

void Socket::notifyDisconnect(const std::string& reason) {
  if (auto handler = onDisconnect_) {
    engine::Engine::guarded("Socket.IO disconnect callback", nullptr, [&] { handler(reason); });
  }
}

void Socket::notifyError(const std::string& message) {
  if (auto handler = onError_) engine::Engine::guarded("Socket.IO error callback", nullptr, [&] { handler(message); });
}

}  // namespace platform::socketio
