#pragma once
// The HTTP client: keeps alive connections per origin (scheme, host, port)
// for the requests made through it. It has no thread: all I/O runs on the
// program's event loop, and every request's completion is delivered from
// EventLoop::poll() on the main thread.
//
// The event loop must outlive the client and its requests. Requests may
// outlive the client: they then fail when sent.

#include "platform/net/EventLoop.h"

#include <chrono>
#include <memory>
#include <string>

namespace platform::http {

class ConnectionPool;

struct ClientSettings {
  // PEM file of one more trusted certificate authority (a local test
  // server's CA). The system store is always trusted.
  std::string extraCaFile;
  // A kept-alive connection unused for this long is closed.
  std::chrono::milliseconds idleTimeout{std::chrono::seconds(30)};
};

class Client {
 public:
  explicit Client(net::EventLoop& loop, ClientSettings settings = {});
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  // Closes the idle connections; requests in flight still complete.
  ~Client();

  net::EventLoop& loop() { return loop_; }
  // Kept-alive connections waiting for a request (all origins).
  std::size_t idleConnections() const;
  // Requests sent through this client that are not done yet.
  std::size_t requestsInFlight() const;

  // For Request: the shared state that in-flight requests hold on to.
  const std::shared_ptr<ConnectionPool>& pool() const { return pool_; }

 private:
  net::EventLoop& loop_;
  std::shared_ptr<ConnectionPool> pool_;
};

}  // namespace platform::http
