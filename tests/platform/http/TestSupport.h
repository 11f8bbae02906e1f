#pragma once
// Helpers shared by the HTTP client's tests against a real peer.

#include "platform/http/Request.h"
#include "platform/net/EventLoop.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::http::test {

// Polls the loop until `done` holds or `limit` passes; returns `done()`.
bool pollUntil(net::EventLoop& loop, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

// Sends the request, waits (bounded) for its completion and checks that the
// callback ran exactly once, also a little after it ran.
Response sendAndWait(net::EventLoop& loop, Request& request);

// A loopback listener that never accepts. With `fillAcceptQueue` its accept
// queue is filled first, so a further connect gets no answer at all (the
// kernel drops its SYN); without, connects succeed but nothing is ever read.
class SilentListener {
 public:
  explicit SilentListener(bool fillAcceptQueue);
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;
  ~SilentListener();
  std::uint16_t port() const { return port_; }

 private:
  int listener_ = -1;
  std::vector<int> fillers_;
  std::uint16_t port_ = 0;
};

// A loopback port that nothing listens on (connections are refused).
std::uint16_t closedPort();

// A fresh folder with a throw-away CA (ca.pem) and the server certificates
// good.pem/good.key (localhost, 127.0.0.1) and other.pem/other.key
// (elsewhere.test). The caller removes it.
std::string makeTestCertificates();

}  // namespace platform::http::test
