#include "platform/http/ConnectionPool.h"

#include "platform/net/Tls.h"

#include <algorithm>

namespace platform::http {

ConnectionPool::ConnectionPool(boost::asio::io_context& context, ClientSettings settings)
    : context_(context), settings_(std::move(settings)) {}

ConnectionPool::~ConnectionPool() { shutdown(); }

std::shared_ptr<Connection> ConnectionPool::takeIdle(const Uri& uri) {
  auto found = idle_.find(uri.origin());
  if (found == idle_.end()) return nullptr;
  auto& connections = found->second;
  while (!connections.empty()) {
    auto connection = std::move(connections.back());
    connections.pop_back();
    connection->idleTimer().cancel();
    if (connection->reusable()) return connection;
    connection->close();
  }
  return nullptr;
}

std::shared_ptr<Connection> ConnectionPool::open(const Uri& uri) {
  if (uri.secure() && !tls_) tls_ = net::makeTlsClientContext({settings_.extraCaFile});
  return std::make_shared<Connection>(context_, uri, uri.secure() ? tls_ : nullptr);
}

void ConnectionPool::giveBack(std::shared_ptr<Connection> connection) {
  if (shutDown_) {
    connection->close();
    return;
  }
  connection->idleTimer().expires_after(settings_.idleTimeout);
  connection->idleTimer().async_wait(
      [weakPool = weak_from_this(), weakConnection = std::weak_ptr(connection)](const boost::system::error_code& error) {
        if (error) return;
        auto pool = weakPool.lock();
        auto connection = weakConnection.lock();
        if (pool && connection) pool->expire(connection);
      });
  idle_[connection->origin()].push_back(std::move(connection));
}

void ConnectionPool::expire(const std::shared_ptr<Connection>& connection) {
  auto found = idle_.find(connection->origin());
  if (found == idle_.end()) return;
  auto& connections = found->second;
  // A time-out that fired just as the connection was taken must not close it.
  auto position = std::find(connections.begin(), connections.end(), connection);
  if (position == connections.end()) return;
  connections.erase(position);
  connection->close();
}

void ConnectionPool::shutdown() {
  shutDown_ = true;
  for (auto& [origin, connections] : idle_) {
    for (auto& connection : connections) connection->close();
  }
  idle_.clear();
}

std::size_t ConnectionPool::idleCount() const {
  std::size_t count = 0;
  for (const auto& [origin, connections] : idle_) count += connections.size();
  return count;
}

}  // namespace platform::http
