/*
 * Launches the Node peer, learns its traffic and control ports from the first line it prints, and
 * builds test URLs on the traffic port. The counters are not cached: stats() fetches a new
 * snapshot through control(), and both connections() and requestsTo() go through stats().
 * control() is a blocking exchange on its own io_context, so it never runs the event loop of the
 * client being tested.
 */
#include "tests/platform/http/PeerProcess.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <signal.h>

#include <cstdio>
#include <stdexcept>

#ifndef TW_HTTP_TEST_DIR
#error "TW_HTTP_TEST_DIR must name the folder of peer.js"
#endif

namespace platform::http::test {

PeerProcess::PeerProcess(const std::vector<std::string>& arguments)
    : process_(TW_HTTP_TEST_DIR "/peer.js", [&] {
        std::vector<std::string> all = {"--port", "0"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return all;
      }()) {
  // Waiting for this line means url() is usable as soon as the constructor returns.
  const std::string line = process_.readLine(std::chrono::seconds(10));
  unsigned port = 0;
  unsigned controlPort = 0;
  // "PORT 40001 CONTROL 40002" converts both numbers and passes; a line with only the first
  // converts one and throws.
  if (std::sscanf(line.c_str(), "PORT %u CONTROL %u", &port, &controlPort) != 2) {
    throw std::runtime_error("unexpected peer output: " + line);
  }
  port_ = static_cast<std::uint16_t>(port);
  controlPort_ = static_cast<std::uint16_t>(controlPort);
}

PeerProcess::~PeerProcess() { process_.stop(SIGTERM); }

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
  // Gives the bodiless POST a Content-Length of 0.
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
  // A URL never requested has no entry, and get<int>() on the null that [] would create throws.
  return requests.contains(url) ? requests[url].get<int>() : 0;
}

void PeerProcess::reset() const { control("POST", "/reset"); }

}  // namespace platform::http::test
