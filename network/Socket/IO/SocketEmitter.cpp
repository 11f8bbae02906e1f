/*
 * Turns an EventName and an optional body text into one emit on the connection that
 * SocketIOHandler owns. Emit and EmitWithAck go straight through sender(), which decides whether
 * anything can be sent; EmitIfOpen and EmitAsync look at the open state first and then end in
 * Emit. The manager is looked up anew at each send and not stored in the emitter.
 */
#include "network/Socket/IO/SocketEmitter.h"

#include <chrono>
#include <cstdint>

#include "engine/core/Log.h"
#include "network/Common/EnumExtensions.h"
#include "network/Common/GameLinks.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "platform/socketio/Manager.h"

namespace Modules::Network::Socket::IO {

namespace {

bool socketSilenced() { return Common::GameLinks::Get().connectionType() == ConnectionType::Rest; }

bool socketOpen() {
  auto* manager = SocketIOHandler::Manager();
  return manager && manager->socket().isOpen();
}

}  // namespace

SocketEmitter::SocketEmitter(EventName eventName)
    : Event(Common::EnumExtensions::ToEnumString(eventName).value_or(std::string_view())) {}

SocketEmitter& SocketEmitter::SetBody(std::string text) {
  Body = std::move(text);
  return *this;
}

SocketEmitter& SocketEmitter::WithAttempt() {
  AttemptToEmit = true;
  return *this;
}

// The Rest check comes first, so a game that does not use the socket drops its messages without a
// log line, while a nameless event or a missing manager is logged as an error.
platform::socketio::Manager* SocketEmitter::sender() const {
  if (socketSilenced()) return nullptr;
  if (Event.empty()) {
    engine::Log::error("Socket emit refused: the event has no name");
    return nullptr;
  }
  auto* manager = SocketIOHandler::Manager();
  if (!manager) engine::Log::error("Socket emit of '{}' refused: the socket transport has not connected", Event);
  return manager;
}

void SocketEmitter::Emit() {
  if (auto* manager = sender()) manager->socket().emit(Event, Body.value_or(std::string()));
}

void SocketEmitter::EmitIfOpen() {
  if (socketSilenced() || !socketOpen()) return;
  Emit();
}

bool SocketEmitter::EmitWithAck(platform::socketio::AckHandler onAck, double timeoutSeconds) {
  auto* manager = sender();
  if (!manager) return false;
  // Fractions of a millisecond are cut off: 2.5 becomes 2500 ms, 0.0009 becomes 0.
  const auto limit = std::chrono::milliseconds(static_cast<std::int64_t>(timeoutSeconds * 1000));
  manager->socket().timeout(limit).emitWithAck(Event, std::move(onAck), Body.value_or(std::string()));
  return true;
}

engine::Task<void> SocketEmitter::EmitAsync(std::optional<double> timeoutSeconds,
                                            engine::CancellationToken cancellation) {
  // The coroutine keeps its own copy: the emitter is often a temporary.
  return emitWhenOpen(*this, timeoutSeconds, std::move(cancellation));
}

engine::Task<void> SocketEmitter::emitWhenOpen(SocketEmitter emitter, std::optional<double> timeoutSeconds,
                                               engine::CancellationToken cancellation) {
  // Under Rest this must return before the wait, or the caller could hang on a socket that never
  // opens.
  if (socketSilenced()) co_return;
  engine::CancellationSource linked = engine::CancellationSource::linkedTo({cancellation});
  // The linked source ends the wait for either reason, the caller's token or the timeout; without
  // a timeout only the caller's token can.
  if (timeoutSeconds) linked.cancelAfter(*timeoutSeconds);
  engine::Log::info("Try Emitting on socket");
  // Ends with OperationCanceled when the source is cancelled first.
  co_await engine::waitUntilAsync(socketOpen, linked.token());
  emitter.Emit();
  engine::Log::info("Emit completed");
}

}  // namespace Modules::Network::Socket::IO
