#pragma once
// Runs tests/platform/socketio/peer.js (a bare socket.io server) for one
// test: JSON commands go to its stdin, the JSON lines it prints are read
// while the test polls its event loop. Killed when the object goes.

#include "platform/net/EventLoop.h"
#include "tests/support/NodeProcess.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::socketio::test {

using namespace std::chrono_literals;

class Peer {
 public:
  // `port` 0 picks a free one; restarting on the same port passes it.
  explicit Peer(std::vector<std::string> arguments = {}, std::uint16_t port = 0);
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;
  ~Peer();

  std::uint16_t port() const { return port_; }
  std::string url(const std::string& scheme = "http") const;

  void command(const nlohmann::json& command);
  // Reads what the peer printed so far (non-blocking).
  void pump();
  // Takes the first unread line that matches, polling `loop` meanwhile;
  // nothing after `limit`.
  std::optional<nlohmann::json> waitFor(net::EventLoop& loop, const std::function<bool(const nlohmann::json&)>& match,
                                        std::chrono::milliseconds limit = 5s);
  std::optional<nlohmann::json> waitForEvent(net::EventLoop& loop, const std::string& event,
                                             std::chrono::milliseconds limit = 5s);
  // Every line read so far, taken or not.
  const std::vector<nlohmann::json>& history() const { return history_; }

  void kill();
  void freeze();
  void thaw();

 private:
  void readLine(std::string line);

  tests::NodeProcess process_;
  std::uint16_t port_ = 0;
  std::deque<nlohmann::json> unread_;
  std::vector<nlohmann::json> history_;
};

// Polls the loop (and the peers) until `done` holds or `limit` passes.
bool pollUntil(net::EventLoop& loop, const std::function<bool()>& done, std::chrono::milliseconds limit = 5s,
               std::vector<Peer*> peers = {});

}  // namespace platform::socketio::test
