#pragma once
// The protocol state of one Socket.IO client connection to the default
// namespace, with no I/O and no clock of its own: Engine.IO handshake and
// liveness (the server pings; no ping within pingInterval + pingTimeout
// means the connection is dead), the Socket.IO CONNECT exchange, events and
// acknowledgements, messages emitted while not connected, and reconnection
// with back-off. Time comes from an injected clock and the random spread of
// the back-off from an injected source, so every timing rule can be driven
// by hand.
//
// The session talks to the network through SessionLink and reports to its
// owner through SessionListener, acknowledgement outcomes included: it never
// calls application code itself. Listener calls may re-enter the session
// (a handler that disconnects, emits or acknowledges).

#include "json/Tree.h"
#include "platform/socketio/Ack.h"
#include "platform/socketio/Backoff.h"
#include "platform/socketio/EnginePacket.h"
#include "platform/socketio/SocketPacket.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform::socketio {

// Disconnect reasons, as the official JavaScript client names them.
namespace reason {
inline constexpr std::string_view kServerDisconnect = "io server disconnect";
inline constexpr std::string_view kClientDisconnect = "io client disconnect";
inline constexpr std::string_view kTransportClose = "transport close";
inline constexpr std::string_view kTransportError = "transport error";
inline constexpr std::string_view kPingTimeout = "ping timeout";
inline constexpr std::string_view kParseError = "parse error";
}  // namespace reason

// The network side. None of these calls back into the session before it
// returns.
class SessionLink {
 public:
  // Starts a new Engine.IO connection; the result comes back through
  // Session::onLinkOpen / onLinkClosed.
  virtual void openLink() = 0;
  virtual void sendPackets(std::vector<EnginePacket> packets) = 0;
  // Ends the connection; nothing more is reported for it.
  virtual void closeLink() = 0;
  // Asks for Session::onWake at (or soon after) this clock time; nothing:
  // no wake-up needed.
  virtual void scheduleWake(std::optional<double> time) = 0;

 protected:
  ~SessionLink() = default;
};

class SessionListener {
 public:
  virtual void onConnect() = 0;
  virtual void onDisconnect(std::string_view reason) = 0;
  // A connection attempt failed, or the server refused the namespace.
  virtual void onError(std::string_view message) = 0;
  // `args` is the event's argument list (a JSON array, without the name).
  virtual void onEvent(std::string name, json::Tree args, std::optional<std::int64_t> ackId) = 0;
  // What became of an acknowledged emit: `handler` is the one given to
  // Session::emit, to be called with `outcome`. Exactly once per such emit,
  // unless the session is destroyed first.
  virtual void onAckOutcome(AckHandler handler, AckOutcome outcome) = 0;
  // Attempt numbers start at 1.
  virtual void onReconnectAttempt(int attempt) = 0;
  virtual void onReconnect(int attempts) = 0;
  virtual void onReconnectFailed() = 0;

 protected:
  ~SessionListener() = default;
};

struct SessionSettings {
  // From the start of an attempt to the namespace's CONNECT answer.
  double connectTimeoutSeconds = 20;
  bool reconnection = true;
  int reconnectionAttempts = std::numeric_limits<int>::max();
  double reconnectionDelaySeconds = 1;
  double reconnectionDelayMaxSeconds = 5;
  double randomizationFactor = 0.5;
  // Bounds of what waits for a connection (see emit()).
  std::size_t maxBufferedMessages = 100;
  std::size_t maxBufferedBytes = 1024 * 1024;
};

class Session {
 public:
  // Seconds on a monotonic clock.
  using Clock = std::function<double()>;

  enum class Phase {
    Idle,           // not connected and not trying to
    Opening,        // waiting for the Engine.IO open packet
    Joining,        // CONNECT sent, waiting for the namespace's answer
    Connected,
    WaitingToRetry  // a reconnection attempt is due at a set time
  };

  Session(SessionLink& link, SessionListener& listener, SessionSettings settings, Clock clock, Backoff::Random random);

  Phase phase() const { return phase_; }
  bool connected() const { return phase_ == Phase::Connected; }

  // Connects unless already connected or on the way.
  void open();
  // Leaves the namespace (when connected) and stops reconnecting.
  void disconnect();
  // Off: a pending reconnection is cancelled and no new one starts; on:
  // later drops reconnect again.
  void setReconnection(bool enabled);
  bool reconnection() const { return settings_.reconnection; }

  // Sends an EVENT with the name and the arguments (a JSON array). While not
  // connected it is kept and sent, in order, right after the next connect,
  // as long as the buffer stays within its bounds (messages and bytes); a
  // message beyond them is refused, not an older one dropped, so that what
  // the server finally gets is always the start of what was emitted, in
  // order, with no gap that later messages would silently build on. Once
  // reconnection has given up nothing is kept: what waits is dropped and
  // new emits are refused until open().
  // With `onAck` the server is asked to acknowledge, and the listener gets
  // the outcome: the answer; an error when the connection it went out on
  // ends first, or when it is refused or dropped here (too large, buffer
  // full, reconnection given up); a time-out after `timeoutSeconds` from
  // now, when given, whether it was sent by then or still waits for a
  // connection (then it is not sent at all).
  void emit(std::string_view name, json::Tree args, AckHandler onAck = {},
            std::optional<double> timeoutSeconds = std::nullopt);
  // Answers an event that asked for an acknowledgement. Dropped while not
  // connected (the id belongs to the connection it came on).
  void ack(std::int64_t id, json::Tree args);
  std::size_t bufferedCount() const { return sendBuffer_.size(); }
  std::size_t bufferedBytes() const { return bufferedBytes_; }
  // Acknowledged emits still waiting for their outcome.
  std::size_t pendingAckCount() const { return acks_.size(); }

  // From the link.
  void onLinkOpen(const OpenInfo& info);
  void onLinkPacket(EnginePacket packet);
  void onLinkClosed(std::string_view reason, std::string_view detail);
  // From the owner's timer (see SessionLink::scheduleWake).
  void onWake();

  // When the next timed step is due, if any.
  std::optional<double> nextDeadline() const;

 private:
  struct PendingAck {
    AckHandler handler;
    bool sent = false;
    std::optional<double> deadline;
  };

  void startAttempt();
  void onSocketPacket(SocketPacket packet);
  void onConnected(const SocketPacket& packet);
  void onEvent(SocketPacket& packet);
  void onAck(SocketPacket& packet);
  // Ends the connection because of `why`: the link is closed, the listener
  // told (disconnect when it was connected, error while it was joining), and
  // a reconnection scheduled when allowed.
  void drop(std::string_view why, std::string_view errorText, bool allowReconnect);
  void scheduleReconnect();
  // False (logged, and its acknowledgement told) when the packet is larger
  // than the server accepts.
  bool send(const SocketPacket& packet);
  void sendEngine(EnginePacketType type);
  // Gives the pending acknowledgement `id` its outcome.
  void settle(std::int64_t id, AckOutcome outcome);
  // The acknowledgements awaited on the connection that just ended get an
  // error; those of emits still buffered wait for the next connection.
  void failSentAcks();
  void expireAcks(double now);
  // Keeps an emit for the next connection, or refuses it (bounds, given up).
  void buffer(SocketPacket packet);
  // Reconnection gave up: nothing that waits will ever be sent.
  void dropBuffered();
  // The outcome of an emit that is not sent, when it asked for one.
  void refuse(const SocketPacket& packet, std::string why);
  void protocolError(std::string_view what);
  void rearm();

  SessionLink& link_;
  SessionListener& listener_;
  SessionSettings settings_;
  Clock clock_;
  Backoff backoff_;

  Phase phase_ = Phase::Idle;
  // An explicit disconnect or the server's: no reconnection until open().
  bool stopped_ = false;
  // The current attempt is a reconnection.
  bool reconnecting_ = false;
  std::optional<double> connectDeadline_;
  std::optional<double> pingDeadline_;
  std::optional<double> retryAt_;
  OpenInfo info_;

  BinaryAssembler assembler_;
  struct Buffered {
    SocketPacket packet;
    std::size_t bytes = 0;
  };
  std::deque<Buffered> sendBuffer_;
  std::size_t bufferedBytes_ = 0;
  // Reconnection used up its attempts: emits are refused until open().
  bool gaveUp_ = false;
  // Once one emit was refused for the bounds, later ones are too until the
  // buffer is sent, so that none overtakes it.
  bool refusing_ = false;
  std::int64_t nextAckId_ = 0;
  std::map<std::int64_t, PendingAck> acks_;
  // (deadline, id) of the acknowledgements with a time-out, soonest first.
  std::set<std::pair<double, std::int64_t>> ackDeadlines_;
};

}  // namespace platform::socketio
