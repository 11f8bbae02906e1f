#include "platform/socketio/Socket.h"

#include "platform/socketio/Manager.h"

namespace platform::socketio {

void Socket::on(const std::string& event, EventHandler handler) {
  if (!handler) return;
  listeners_[event].push_back(std::make_shared<EventHandler>(std::move(handler)));
}

void Socket::off(const std::string& event) { listeners_.erase(event); }

bool Socket::isOpen() const { return manager_.session_.connected(); }

void Socket::send(std::string_view event, nlohmann::json args, AckHandler onAck) {
  manager_.session_.emit(event, std::move(args), std::move(onAck));
}

void Socket::ack(std::int64_t id, nlohmann::json args) { manager_.session_.ack(id, std::move(args)); }

void Socket::open() { manager_.session_.open(); }

void Socket::disconnect() { manager_.session_.disconnect(); }

void Socket::dispatch(const std::string& event, const nlohmann::json& args, std::optional<std::int64_t> ackId) {
  auto found = listeners_.find(event);
  if (found == listeners_.end()) return;
  // A copy: listeners may add or remove listeners while they run.
  std::vector<std::shared_ptr<EventHandler>> listeners = found->second;
  const std::optional<std::int64_t> outer = dispatchingAckId_;
  dispatchingAckId_ = ackId;
  for (const std::shared_ptr<EventHandler>& listener : listeners) {
    try {
      (*listener)(args);
    } catch (const std::exception& error) {
      engine::Log::error("Socket.IO: a listener of '{}' failed: {}", event, error.what());
    }
  }
  dispatchingAckId_ = outer;
}

void Socket::notifyConnect() {
  if (auto handler = onConnect_) handler();
}

void Socket::notifyDisconnect(const std::string& reason) {
  if (auto handler = onDisconnect_) handler(reason);
}

void Socket::notifyError(const std::string& message) {
  if (auto handler = onError_) handler(message);
}

}  // namespace platform::socketio
