#pragma once
// The one way to send a message on the socket: one emitter per message.
//
//   SocketEmitter(EventName::GetShopCategory).SetBody(R"({"Category":2})").Emit();
//   co_await SocketEmitter(EventName::PurchaseShopItem).SetBody(body).EmitAsync();
//
// The message carries exactly one argument, the body text (the empty text
// when there is none). With the transport choice Rest nothing is sent.
// Replies come back through SocketIOHandler's slots; an acknowledged emit
// also hears its own reply (the server answers the acknowledgement with the
// same envelope it emits).

#include <optional>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "platform/socketio/Ack.h"
#include "network/Socket/IO/EventName.h"

namespace platform::socketio {
class Manager;
}

namespace Modules::Network::Socket::IO {

class SocketEmitter {
 public:
  // An EventName that names no member gets no wire name and is never sent.
  explicit SocketEmitter(EventName eventName);

  SocketEmitter& SetBody(std::string text);
  // Has no effect on sending.
  SocketEmitter& WithAttempt();

  // Sends at once; does not wait for, or check, an open socket.
  void Emit();
  // Sends only while the socket is open: nothing is kept for a later
  // connection. For a question asked again on a timer, whose buffered
  // copies would all go out at once on reconnection.
  void EmitIfOpen();
  // Sends at once asking for an acknowledgement; `onAck` hears its one
  // outcome, within `timeoutSeconds` (real time) of now. False, with
  // nothing sent and `onAck` not called, when nothing can be sent (the
  // transport choice Rest, no event name, no connection manager).
  bool EmitWithAck(platform::socketio::AckHandler onAck, double timeoutSeconds);
  // Waits (checked once a frame) for an open socket, then sends. Ends with
  // engine::OperationCanceled, sending nothing, when `cancellation` is
  // cancelled or `timeoutSeconds` (real time) pass first.
  engine::Task<void> EmitAsync(std::optional<double> timeoutSeconds = std::nullopt,
                               engine::CancellationToken cancellation = {});

  std::string Event;
  std::optional<std::string> Body;
  bool AttemptToEmit = false;

 private:
  // The manager to send through; none (logged when it is an error) when
  // nothing can be sent.
  platform::socketio::Manager* sender() const;
  static engine::Task<void> emitWhenOpen(SocketEmitter emitter, std::optional<double> timeoutSeconds,
                                         engine::CancellationToken cancellation);
};

}  // namespace Modules::Network::Socket::IO
