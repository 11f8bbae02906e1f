#pragma once
// One Engine.IO connection at a time for a session: opens it on the first
// transport, reads the handshake, and upgrades from polling to a WebSocket
// the way the official client does (probe "2probe" / "3probe" on the new
// socket, let polling finish what it has in flight, send "5", switch),
// keeping the session unaware of which transport carries its packets.
// Internal to the client.

#include "platform/http/Client.h"
#include "platform/socketio/Options.h"
#include "platform/socketio/Session.h"
#include "platform/socketio/Transport.h"

#include <memory>
#include <vector>

namespace platform::socketio {

class EngineLink final : private Transport::Listener {
 public:
  EngineLink(std::shared_ptr<TransportContext> context, http::Client& http, TransportMode mode, Session& session);
  EngineLink(const EngineLink&) = delete;
  EngineLink& operator=(const EngineLink&) = delete;
  ~EngineLink();

  void open();
  void send(std::vector<EnginePacket> packets);
  // Ends the current connection politely; nothing more is reported for it.
  void close();
  // "polling" or "websocket" while a connection exists, else empty.
  std::string_view transportName() const;
  // A connection closed politely is still writing what it was given.
  bool closing() const;

 private:
  enum class State { Idle, Handshake, Open, Probing, Pausing };

  void onTransportOpen(Transport& transport) override;
  void onTransportPackets(Transport& transport, std::vector<EnginePacket>& packets) override;
  void onTransportPaused(Transport& transport) override;
  void onTransportClosed(Transport& transport, std::string_view reason, std::string_view detail) override;

  std::shared_ptr<Transport> makeTransport(bool websocket);
  void onProbePackets(std::vector<EnginePacket>& packets);
  void dropProbe(std::string_view why);
  void retire(std::shared_ptr<Transport> transport, bool politely);

  std::shared_ptr<TransportContext> context_;
  http::Client& http_;
  TransportMode mode_;
  Session& session_;
  State state_ = State::Idle;
  std::string sid_;
  std::shared_ptr<Transport> active_;
  std::shared_ptr<Transport> probe_;
  // Packets sent while polling pauses for the switch.
  std::vector<EnginePacket> held_;
  // Transports finishing their close (a polling close packet in flight).
  std::vector<std::shared_ptr<Transport>> closing_;
};

}  // namespace platform::socketio
