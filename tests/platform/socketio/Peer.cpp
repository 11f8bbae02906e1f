#include "tests/platform/socketio/Peer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdexcept>

extern char** environ;

namespace platform::socketio::test {

namespace {

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

Peer::Peer(std::vector<std::string> arguments, std::uint16_t port) {
  if (::access(TW_SOCKETIO_TEST_DIR "/../../../devserver/node_modules/socket.io/package.json", R_OK) != 0) {
    throw std::runtime_error("devserver/node_modules has no socket.io: run scripts/setup");
  }
  int in[2];
  int out[2];
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  std::vector<std::string> argv = {"node", TW_SOCKETIO_TEST_DIR "/peer.js", "--port", std::to_string(port)};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> raw;
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  int spawned = posix_spawnp(&pid_, "node", &actions, nullptr, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  input_ = in[1];
  output_ = out[0];
  if (spawned != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start node");
  }
  ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);

  // Wait (bounded) for the port it listens on.
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd fd{output_, POLLIN, 0};
    ::poll(&fd, 1, 50);
    pump();
    for (auto it = unread_.begin(); it != unread_.end(); ++it) {
      if ((*it)["event"] == "listening") {
        port_ = (*it)["port"].get<std::uint16_t>();
        unread_.erase(it);
        return;
      }
    }
  }
  kill();
  throw std::runtime_error("the peer did not start listening");
}

Peer::~Peer() { kill(); }

std::string Peer::url(const std::string& scheme) const { return scheme + "://127.0.0.1:" + std::to_string(port_); }

void Peer::command(const nlohmann::json& command) {
  std::string line = command.dump() + "\n";
  ASSERT_EQ(::write(input_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
}

void Peer::pump() {
  if (output_ < 0) return;
  char buffer[65536];
  while (true) {
    ssize_t n = ::read(output_, buffer, sizeof buffer);
    if (n <= 0) break;
    partial_.append(buffer, static_cast<std::size_t>(n));
  }
  std::size_t end;
  while ((end = partial_.find('\n')) != std::string::npos) {
    readLine(partial_.substr(0, end));
    partial_.erase(0, end + 1);
  }
}

void Peer::readLine(std::string line) {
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

void Peer::kill() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  closeFd(input_);
  closeFd(output_);
}

void Peer::freeze() { ::kill(pid_, SIGSTOP); }

void Peer::thaw() { ::kill(pid_, SIGCONT); }

bool pollUntil(net::EventLoop& loop, const std::function<bool()>& done, std::chrono::milliseconds limit,
               std::vector<Peer*> peers) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (true) {
    for (Peer* peer : peers) peer->pump();
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    loop.pollFor(2);
  }
}

}  // namespace platform::socketio::test
