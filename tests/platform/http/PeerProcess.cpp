#include "tests/platform/http/PeerProcess.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#ifndef TW_HTTP_TEST_DIR
#error "TW_HTTP_TEST_DIR must name the folder of peer.js"
#endif

namespace platform::http::test {

namespace {

std::string readLine(int fd, std::chrono::milliseconds limit) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (line.empty() || line.back() != '\n') {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd entry{fd, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) <= 0) {
      throw std::runtime_error("the peer did not report its port in time");
    }
    char c;
    if (::read(fd, &c, 1) != 1) throw std::runtime_error("the peer exited before reporting its port");
    line += c;
  }
  return line;
}

}  // namespace

PeerProcess::PeerProcess(const std::vector<std::string>& arguments) {
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
  std::vector<std::string> argv = {"node", std::string(TW_HTTP_TEST_DIR) + "/peer.js", "--port", "0"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  pid_ = ::fork();
  if (pid_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlive a crashed test
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    std::vector<char*> raw;
    for (auto& argument : argv) raw.push_back(argument.data());
    raw.push_back(nullptr);
    ::execvp("node", raw.data());
    std::_Exit(127);
  }
  ::close(out[1]);
  std::string line;
  try {
    line = readLine(out[0], std::chrono::seconds(10));
  } catch (...) {
    ::close(out[0]);
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    throw;
  }
  ::close(out[0]);
  unsigned port = 0;
  unsigned controlPort = 0;
  if (std::sscanf(line.c_str(), "PORT %u CONTROL %u", &port, &controlPort) != 2) {
    throw std::runtime_error("unexpected peer output: " + line);
  }
  port_ = static_cast<std::uint16_t>(port);
  controlPort_ = static_cast<std::uint16_t>(controlPort);
}

PeerProcess::~PeerProcess() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

std::string PeerProcess::url(const std::string& path, const std::string& base) const {
  return base + ":" + std::to_string(port_) + path;
}

std::string PeerProcess::control(const char* method, const char* target) const {
  namespace beast = boost::beast;
  boost::asio::io_context context;
  boost::asio::ip::tcp::socket socket(context);
  socket.connect({boost::asio::ip::make_address("127.0.0.1"), controlPort_});
  beast::http::request<beast::http::string_body> request(beast::http::string_to_verb(method), target, 11);
  request.set(beast::http::field::host, "127.0.0.1");
  request.set(beast::http::field::connection, "close");
  request.prepare_payload();
  beast::http::write(socket, request);
  beast::flat_buffer buffer;
  beast::http::response<beast::http::string_body> response;
  beast::http::read(socket, buffer, response);
  return response.body();
}

nlohmann::json PeerProcess::stats() const { return nlohmann::json::parse(control("GET", "/stats")); }

int PeerProcess::connections() const { return stats()["connections"].get<int>(); }

int PeerProcess::requestsTo(const std::string& url) const {
  auto requests = stats()["requests"];
  return requests.contains(url) ? requests[url].get<int>() : 0;
}

void PeerProcess::reset() const { control("POST", "/reset"); }

}  // namespace platform::http::test
