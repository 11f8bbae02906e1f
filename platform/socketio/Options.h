#pragma once
// Settings of a Socket.IO connection manager.

#include "platform/http/Headers.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <string>

namespace platform::socketio {

// Runs before every HTTP request of the connection (polling handshake,
// every poll and post, and the WebSocket upgrade) to set its headers.
using HeaderHook = std::function<void(http::Headers& headers)>;
// Extra query parameters of every request, by name.
using QueryParameters = std::map<std::string, std::string>;

enum class TransportMode {
  // HTTP long-polling first, then an upgrade to a WebSocket when the server
  // offers one (what the official client does); stays on polling otherwise.
  PollingThenWebSocket,
  WebSocketOnly,
};

struct Options {
  // Engine.IO endpoint on the server.
  std::string path = "/socket.io/";
  QueryParameters query;
  HeaderHook headers;
  // Connect as soon as the manager exists; off: on Socket::open().
  bool autoConnect = true;
  // From the start of an attempt to the namespace's answer.
  std::chrono::milliseconds timeout{20000};
  // How long an acknowledged emit waits for its answer before it gets a
  // time-out (Socket::timeout(ms) sets one emit's own); zero: no limit, the
  // outcome comes with the answer or the end of the connection.
  std::chrono::milliseconds ackTimeout{0};
  bool reconnection = true;
  int reconnectionAttempts = std::numeric_limits<int>::max();
  // The first wait; it doubles per attempt up to the maximum, spread by the
  // randomisation factor (see Backoff).
  std::chrono::milliseconds reconnectionDelay{1000};
  std::chrono::milliseconds reconnectionDelayMax{5000};
  double randomizationFactor = 0.5;
  TransportMode transports = TransportMode::PollingThenWebSocket;
  // PEM file of one more CA to trust for https/wss besides the system store.
  std::string extraCaFile;
  // Largest WebSocket message or polling body accepted from the server;
  // anything larger is an error that resets the connection.
  std::size_t maxIncomingBytes = 16 * 1024 * 1024;
  // What may wait for a connection (see Socket.h): beyond either bound a new
  // emit is refused. 1 MiB holds at least one message of the largest size a
  // server accepts by default.
  std::size_t maxBufferedMessages = 100;
  std::size_t maxBufferedBytes = 1024 * 1024;
};

}  // namespace platform::socketio
