#pragma once
// One Engine.IO transport of a connection (HTTP long-polling or WebSocket),
// and what all transports of a manager share. Internal to the client.
//
// A transport reports to its listener from the event loop only, never from
// inside its own calls. close() and abort() detach the listener: nothing is
// reported afterwards.

#include "platform/http/Headers.h"
#include "platform/http/Uri.h"
#include "platform/socketio/EnginePacket.h"
#include "platform/socketio/Options.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::socketio {

// Shared by a manager and its transports (which may finish closing after
// the manager is gone).
struct TransportContext {
  boost::asio::io_context& io;
  // http or https, host and port of the server.
  http::Uri server;
  std::string path{};
  // For https/wss; null for plain connections.
  std::shared_ptr<boost::asio::ssl::context> tls{};
  HeaderHook headerHook{};
  // Read at every request, so changes apply to the next one.
  QueryParameters query{};
  std::size_t maxIncomingBytes = 0;
  // Limit for setting up one connection (TCP, TLS, WebSocket handshake).
  std::chrono::milliseconds connectTimeout{20000};

  // The request target: the path, the extra query parameters, then EIO=4,
  // the transport's name and the session id once there is one.
  std::string target(std::string_view transport, std::string_view sid) const;
  // The headers the hook sets for one request.
  http::Headers headers() const;
};

class Transport {
 public:
  class Listener {
   public:
    // The WebSocket handshake completed (polling has no such step).
    virtual void onTransportOpen(Transport& transport) = 0;
    virtual void onTransportPackets(Transport& transport, std::vector<EnginePacket>& packets) = 0;
    // Polling only: no request is in flight any more after pause().
    virtual void onTransportPaused(Transport& transport) = 0;
    // `reason` is one of the session's reason texts.
    virtual void onTransportClosed(Transport& transport, std::string_view reason, std::string_view detail) = 0;

   protected:
    ~Listener() = default;
  };

  virtual ~Transport() = default;
  virtual std::string_view name() const = 0;
  void setListener(Listener* listener) { listener_ = listener; }

  // Starts the transport; `sid` is empty for a new connection's handshake.
  virtual void open(std::string sid) = 0;
  // Polling: the handshake's session id and the server's payload limit,
  // used from the next request on.
  virtual void setSession(std::string sid, std::size_t maxPayload) = 0;
  virtual void send(std::vector<EnginePacket> packets) = 0;
  // Polling: finishes the requests in flight and starts no new ones, then
  // reports onTransportPaused; resume() goes on polling.
  virtual void pause() {}
  virtual void resume() {}
  // Sends what is queued, then ends the transport politely.
  virtual void close() = 0;
  // Drops the connection(s) at once.
  virtual void abort() = 0;
  // Nothing in flight any more after close() or abort().
  virtual bool finished() const = 0;

 protected:
  Listener* listener_ = nullptr;
};

std::shared_ptr<Transport> makeWebSocketTransport(std::shared_ptr<TransportContext> context);

}  // namespace platform::socketio
