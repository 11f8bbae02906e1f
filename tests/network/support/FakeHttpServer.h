#pragma once
// An in-process HTTP server on the engine's event loop, for the REST
// transport's tests: it records every request and answers each with what
// the test's responder returns (by default an envelope of status 200 whose
// "eventName" is the last path segment). Loopback only; keep-alive.

#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/EventLoop.h"

namespace network::test {

struct ReceivedRequest {
  std::string method;
  std::string target;  // path and query
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  std::string path() const { return target.substr(0, target.find('?')); }
  // The value of the first header of that name (any letter case), or "".
  std::string header(const std::string& name) const;
  std::vector<std::string> headersNamed(const std::string& name) const;
};

struct FakeReply {
  int status = 200;
  std::string body;
  // Closes the connection without an answer.
  bool drop = false;
};

class FakeHttpServer {
 public:
  using Responder = std::function<FakeReply(const ReceivedRequest&)>;

  explicit FakeHttpServer(platform::net::EventLoop& loop);
  ~FakeHttpServer();
  FakeHttpServer(const FakeHttpServer&) = delete;
  FakeHttpServer& operator=(const FakeHttpServer&) = delete;

  std::uint16_t port() const { return port_; }
  void respond(Responder responder) { *responder_ = std::move(responder); }
  const std::vector<ReceivedRequest>& requests() const { return *received_; }
  // Requests whose path ends with "/<endpoint>".
  int countOf(const std::string& endpoint) const;
  void clear() { received_->clear(); }

  // {"statusCode": status, "eventName": name, "response": <response as JSON text>}.
  static std::string envelope(int status, const std::string& eventName, const std::string& responseJson);

 private:
  void accept();

  boost::asio::ip::tcp::acceptor acceptor_;
  std::uint16_t port_ = 0;
  std::shared_ptr<Responder> responder_;
  std::shared_ptr<std::vector<ReceivedRequest>> received_;
};

}  // namespace network::test
