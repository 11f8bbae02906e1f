#include "platform/http/ConnectionPool.h"

#include "platform/net/Tls.h"

#include <algorithm>
#include <charconv>

namespace platform::http {

namespace {

std::optional<std::chrono::seconds> announcedTimeout(const Headers& replyHeaders) {
  auto value = replyHeaders.get("Keep-Alive");
  if (!value) return std::nullopt;
  auto at = value->find("timeout=");
  if (at == std::string_view::npos) return std::nullopt;
  const char* begin = value->data() + at + 8;
  long seconds = 0;
  auto [end, error] = std::from_chars(begin, value->data() + value->size(), seconds);
  if (error != std::errc() || end == begin || seconds < 0) return std::nullopt;
  return std::chrono::seconds(seconds);
}

}  // namespace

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

void ConnectionPool::giveBack(std::shared_ptr<Connection> connection, const Headers& replyHeaders) {
  std::chrono::milliseconds idleFor = settings_.idleTimeout;
  if (auto serverKeeps = announcedTimeout(replyHeaders)) {
    idleFor = std::min<std::chrono::milliseconds>(idleFor, *serverKeeps - std::chrono::seconds(1));
  }
  if (shutDown_ || idleFor.count() <= 0) {
    connection->close();
    return;
  }
  connection->idleTimer().expires_after(idleFor);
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
