#pragma once
// Kept-alive connections of one client, grouped by origin. Idle connections
// are closed after the client's idle time-out, and are checked for a peer
// close before they are handed out again.

#include "platform/http/Client.h"
#include "platform/http/Connection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace platform::http {

class ConnectionPool : public std::enable_shared_from_this<ConnectionPool> {
 public:
  ConnectionPool(boost::asio::io_context& context, ClientSettings settings);
  ConnectionPool(const ConnectionPool&) = delete;
  ConnectionPool& operator=(const ConnectionPool&) = delete;
  ~ConnectionPool();

  boost::asio::io_context& context() { return context_; }

  // An idle connection to the URI's origin that still looks usable, or null.
  std::shared_ptr<Connection> takeIdle(const Uri& uri);
  // A new, not yet connected connection to the URI's origin.
  std::shared_ptr<Connection> open(const Uri& uri);
  // Keeps a connection whose reply allowed keep-alive for the next request,
  // for the idle time-out or, when the reply announced a shorter one in
  // "Keep-Alive: timeout=N", a second less than the server keeps it: a
  // request sent just as the server closes could not be repeated if it is
  // a POST.
  void giveBack(std::shared_ptr<Connection> connection, const Headers& replyHeaders);
  // Closes every idle connection and keeps no more.
  void shutdown();
  std::size_t idleCount() const;
  // Requests sent and not yet done (a reply, an error or a cancel).
  std::size_t inFlight() const { return inFlight_; }
  void exchangeStarted() { ++inFlight_; }
  void exchangeEnded() { --inFlight_; }

 private:
  void expire(const std::shared_ptr<Connection>& connection);

  boost::asio::io_context& context_;
  ClientSettings settings_;
  std::shared_ptr<boost::asio::ssl::context> tls_;  // made on the first https request
  std::map<std::string, std::vector<std::shared_ptr<Connection>>> idle_;
  bool shutDown_ = false;
  std::size_t inFlight_ = 0;
};

}  // namespace platform::http
