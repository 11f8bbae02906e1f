#pragma once
// What the client's tests against the real socket.io server (peer.js)
// share: a recorder of what a socket reported, and a fixture with an event
// loop and quick reconnection settings.

#include "platform/socketio/Manager.h"
#include "tests/platform/socketio/Peer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace platform::socketio::test {

using namespace std::chrono_literals;

// What a socket reported, in order.
struct Recorder {
  explicit Recorder(Manager& manager) {
    Socket& socket = manager.socket();
    socket.onConnect([this] { ++connects; });
    socket.onDisconnect([this](const std::string& reason) { disconnects.push_back(reason); });
    socket.onError([this](const std::string& message) { errors.push_back(message); });
    manager.onReconnectAttempt([this](int attempt) { attempts.push_back(attempt); });
    manager.onReconnect([this](int) { ++reconnects; });
  }
  int connects = 0;
  int reconnects = 0;
  std::vector<std::string> disconnects;
  std::vector<std::string> errors;
  std::vector<int> attempts;
};

class SocketIoClient : public ::testing::Test {
 protected:
  static Options quickOptions(TransportMode mode = TransportMode::WebSocketOnly) {
    Options options;
    options.transports = mode;
    options.timeout = 5s;
    options.reconnectionDelay = 50ms;
    options.reconnectionDelayMax = 100ms;
    options.randomizationFactor = 0;
    return options;
  }

  bool connected(Manager& manager, std::chrono::milliseconds limit = 5s) {
    return pollUntil(loop, [&] { return manager.socket().isOpen(); }, limit);
  }
  // Both sides see the connection.
  void expectConnected(Manager& manager, Peer& peer) {
    ASSERT_TRUE(connected(manager));
    ASSERT_TRUE(peer.waitForEvent(loop, "connection"));
  }
  bool dropped(const Recorder& recorder) {
    return pollUntil(loop, [&] { return !recorder.disconnects.empty(); });
  }

  net::EventLoop loop;
};

}  // namespace platform::socketio::test
