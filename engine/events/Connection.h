#pragma once
// The token that Event::add returns. It names one added handler and can remove
// it later; it never keeps the event alive and does nothing once the event is
// gone, so it is safe to keep in objects that outlive the event (or not).

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

namespace detail {

// What a connection needs of an event, whatever its argument types.
class EventCore {
 public:
  virtual ~EventCore() = default;
  virtual void disconnect(std::uint64_t id) = 0;
  virtual bool connected(std::uint64_t id) const = 0;
};

}  // namespace detail

class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::EventCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}

  // Removes the handler; nothing happens when it, or its event, is already gone.
  void disconnect();
  bool connected() const;

  bool belongsTo(const detail::EventCore* core) const;
  std::uint64_t id() const { return id_; }

 private:
  std::weak_ptr<detail::EventCore> core_;
  std::uint64_t id_ = 0;
};

// Removes its handler when destroyed. Move-only.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection connection) : connection_(std::move(connection)) {}  // NOLINT: `ScopedConnection c = event.add(...)`
  ~ScopedConnection() { connection_.disconnect(); }
  ScopedConnection(ScopedConnection&& other) noexcept : connection_(other.release()) {}
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;

  // Disconnects the handler held so far and holds `connection` instead.
  void reset(Connection connection = {}) {
    connection_.disconnect();
    connection_ = std::move(connection);
  }
  // Stops managing the handler without removing it.
  Connection release() { return std::exchange(connection_, Connection{}); }

  bool connected() const { return connection_.connected(); }

 private:
  Connection connection_;
};

}  // namespace engine
