/*
 * Runs the server script as a child process and talks to it in lines of JSON: commands go to its
 * input, records come back from its output. Each record is stored twice, in a history that keeps
 * everything and in an unread list from which the waits take their matches. pollUntil ties both
 * sides together by reading the peers, testing the condition and running the client's event loop
 * in turn.
 */
#include "tests/platform/socketio/Peer.h"

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform::socketio::test {

namespace {

// Checks for the installed package first, so that a missing setup gives a clear message instead of
// a failed start.
std::vector<std::string> peerArguments(std::vector<std::string> arguments, std::uint16_t port) {
  if (::access(TW_SOCKETIO_TEST_DIR "/../../../devserver/node_modules/socket.io/package.json", R_OK) != 0) {
    throw std::runtime_error("devserver/node_modules has no socket.io: run scripts/setup");
  }
  arguments.insert(arguments.begin(), {"--port", std::to_string(port)});
  return arguments;
}

}  // namespace

Peer::Peer(std::vector<std::string> arguments, std::uint16_t port)
    : process_(TW_SOCKETIO_TEST_DIR "/peer.js", peerArguments(std::move(arguments), port)) {
  // Wait (bounded) for the port it listens on.
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    process_.waitReadable(50ms);
    pump();
    // Records other than "listening" stay unread for later waits.
    for (auto it = unread_.begin(); it != unread_.end(); ++it) {
      if ((*it)["event"] == "listening") {
        port_ = (*it)["port"].get<std::uint16_t>();
        unread_.erase(it);
        return;
      }
    }
  }
  throw std::runtime_error("the peer did not start listening");
}

Peer::~Peer() = default;

std::string Peer::url(const std::string& scheme) const { return scheme + "://127.0.0.1:" + std::to_string(port_); }

// A failed ASSERT returns only from this method; the calling test carries on, marked as failed.
void Peer::command(const nlohmann::json& command) { ASSERT_TRUE(process_.write(command.dump() + "\n")); }

void Peer::pump() {
  for (std::string& line : process_.readAvailableLines()) readLine(std::move(line));
}

void Peer::readLine(std::string line) {
  // Parsing without exceptions lets output that is not JSON be skipped.
  nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
  if (record.is_discarded()) return;
  history_.push_back(record);
  unread_.push_back(std::move(record));
}

std::optional<nlohmann::json> Peer::waitFor(net::EventLoop& loop,
                                            const std::function<bool(const nlohmann::json&)>& match,
                                            std::chrono::milliseconds limit) {
  std::optional<nlohmann::json> found;
  pollUntil(
      loop,
      [&] {
        // Searches from the oldest record and removes just the match, so records passed over
        // remain available to a later wait.
        for (auto it = unread_.begin(); it != unread_.end(); ++it) {
          if (match(*it)) {
            found = std::move(*it);
            unread_.erase(it);
            return true;
          }
        }
        return false;
      },
      limit, {this});
  return found;
}

std::optional<nlohmann::json> Peer::waitForEvent(net::EventLoop& loop, const std::string& event,
                                                 std::chrono::milliseconds limit) {
  return waitFor(loop, [&](const nlohmann::json& r) { return r.value("event", "") == event; }, limit);
}

void Peer::kill() { process_.stop(); }

void Peer::freeze() { process_.signal(SIGSTOP); }

void Peer::thaw() { process_.signal(SIGCONT); }

bool pollUntil(net::EventLoop& loop, const std::function<bool()>& done, std::chrono::milliseconds limit,
               std::vector<Peer*> peers) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (true) {
    for (Peer* peer : peers) peer->pump();
    // Tested before the deadline, so the condition is checked at least once, even with a limit of
    // zero.
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    loop.pollFor(2);
  }
}

}  // namespace platform::socketio::test
