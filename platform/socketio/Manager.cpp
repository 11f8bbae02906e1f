/*
 * Connects the session's decisions to the event loop: the session calls in through the two private
 * interfaces, its packets go on to the link, and its reports wait in one queue that the loop
 * empties a batch per turn. A single timer serves all of the session's deadlines. Handlers given
 * to the loop or the timer hold a share of the alive flag, so one that runs after the manager is
 * gone does nothing.
 */
#include "platform/socketio/Manager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/net/Tls.h"

#include <boost/asio/post.hpp>

#include <chrono>
#include <random>
#include <stdexcept>

namespace platform::socketio {
namespace {

// The epoch has to stay that of steady_clock, because scheduleWake() turns these seconds back into
// a steady_clock time point.
double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double seconds(std::chrono::milliseconds duration) { return static_cast<double>(duration.count()) / 1000.0; }

http::Uri parseServerUri(std::string_view text) {
  std::string normalized(text);
  // The WebSocket schemes name the same server; the connection starts the
  // same way whichever is given.
  if (normalized.rfind("ws://", 0) == 0) normalized.replace(0, 2, "http");
  if (normalized.rfind("wss://", 0) == 0) normalized.replace(0, 3, "https");
  std::string error;
  std::optional<http::Uri> uri = http::Uri::parse(normalized, &error);
  if (!uri) throw std::invalid_argument("invalid Socket.IO server URI '" + std::string(text) + "': " + error);
  if (uri->target != "/") {
    throw std::invalid_argument("Socket.IO server URI '" + std::string(text) +
                                "' has a path or query; only the default namespace is supported and query "
                                "parameters go in the options");
  }
  return *uri;
}

std::shared_ptr<TransportContext> makeContext(net::EventLoop& loop, std::string_view uri, const Options& options) {
  auto context = std::make_shared<TransportContext>(TransportContext{.io = loop.context(), .server = parseServerUri(uri)});
  context->path = options.path.empty() ? "/" : options.path;
  // The line above has ruled out an empty path, so front() has a character to read; "socket.io/"
  // becomes "/socket.io/".
  if (context->path.front() != '/') context->path.insert(0, "/");
  if (context->server.secure()) context->tls = net::makeTlsClientContext({.extraCaFile = options.extraCaFile});
  context->headerHook = options.headers;
  context->query = options.query;
  context->maxIncomingBytes = options.maxIncomingBytes;
  context->connectTimeout = options.timeout;
  return context;
}

// Durations become seconds, the unit of the session's clock: 5000 ms is passed as 5.0. The
// acknowledgement time-out is not among them, since Session::emit() takes one per message.
SessionSettings sessionSettings(const Options& options) {
  return SessionSettings{
      .connectTimeoutSeconds = seconds(options.timeout),
      .reconnection = options.reconnection,
      .reconnectionAttempts = options.reconnectionAttempts,
      .reconnectionDelaySeconds = seconds(options.reconnectionDelay),
      .reconnectionDelayMaxSeconds = seconds(options.reconnectionDelayMax),
      .randomizationFactor = options.randomizationFactor,
      .maxBufferedMessages = options.maxBufferedMessages,
      .maxBufferedBytes = options.maxBufferedBytes,
  };
}

// Draws from 0 up to, but not including, 1. The generator sits behind a shared pointer so that
// copies of the function continue one sequence instead of each repeating it.
Backoff::Random randomSource() {
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace

// Members are built in the order the header declares them, and the initialisers rely on it:
// context_ reads options_ after the move, and link_ takes session_. The session receives *this
// before link_ exists, so its constructor may store the reference but not call through it.
Manager::Manager(net::EventLoop& loop, std::string_view uri, Options options)
    : loop_(loop),
      options_(std::move(options)),
      context_(makeContext(loop, uri, options_)),
      http_(std::make_unique<http::Client>(loop, http::ClientSettings{.extraCaFile = options_.extraCaFile})),
      session_(*this, *this, sessionSettings(options_), steadySeconds, randomSource()),
      link_(context_, *http_, options_.transports, session_),
      socket_(*this),
      timer_(loop.context()) {
  // Opening reaches link_ and the timer at once, so it has to wait until all members exist.
  if (options_.autoConnect) session_.open();
}

Manager::~Manager() {
  // Leaves politely (DISCONNECT, close) without calling anyone back.
  *alive_ = false;
  // The flag is cleared first because disconnect() may report a disconnection and failed
  // acknowledgements, which deliver() then discards.
  session_.disconnect();
}

// Changes the context shared with the link, not options_, so options() still returns the
// parameters given at construction.
void Manager::setQueryParameter(const std::string& name, std::string value) { context_->query[name] = std::move(value); }

void Manager::removeQueryParameter(const std::string& name) { context_->query.erase(name); }

void Manager::setReconnection(bool enabled) { session_.setReconnection(enabled); }

// Times are seconds of steadySeconds(). With the timer set for 10, a request for 15 changes
// nothing: the wake at 10 makes the session ask again, and 15 is set then. No time at all leaves a
// running timer alone for the same reason.
void Manager::scheduleWake(std::optional<double> time) {
  // A wake-up that comes early finds nothing due and asks again, so the
  // timer is only moved when something is due sooner.
  if (!time || (armedAt_ && *armedAt_ <= *time)) return;
  armedAt_ = time;
  // Moving the expiry cancels the earlier wait, whose handler then gets an error and returns
  // without touching the new armedAt_.
  timer_.expires_at(std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(*time))));
  timer_.async_wait([this, alive = alive_](const boost::system::error_code& error) {
    if (error || !*alive) return;
    // Cleared before onWake(), which asks for the next wake: a time left here would already be
    // past, so every later request would be turned away and the timer would never run again.
    armedAt_.reset();
    session_.onWake();
  });
}

void Manager::deliver(Delivery delivery) {
  if (!*alive_) return;
  deliveries_.push_back(std::move(delivery));
  if (deliveryPosted_) return;
  deliveryPosted_ = true;
  boost::asio::post(loop_.context(), [this, alive = alive_] {
    if (*alive) runDeliveries();
  });
}

void Manager::runDeliveries() {
  // A copy of its own, because a callback that destroys the manager takes alive_ with it, and the
  // flag is still read after that.
  const std::shared_ptr<bool> alive = alive_;
  // Those queued meanwhile wait for the next turn of the loop, so that
  // callbacks that keep causing callbacks cannot hold the loop.
  std::vector<Delivery> batch = std::move(running_);
  // The batch is a local variable so that it survives a callback destroying the manager. It starts
  // as the emptied vector of the last run, whose storage passes to deliveries_ in the swap.
  batch.swap(deliveries_);
  for (Delivery& next : batch) {
    run(next);
    // A callback may have destroyed the manager.
    if (!*alive) return;
  }
  batch.clear();
  running_ = std::move(batch);
  // Held true during the whole batch, so deliver() only queues meanwhile and no second run can
  // start inside a callback. If A's callback causes B, B is found below and posted for the next
  // turn.
  deliveryPosted_ = false;
  if (!deliveries_.empty()) {
    deliveryPosted_ = true;
    boost::asio::post(loop_.context(), [this, alive] {
      if (*alive) runDeliveries();
    });
  }
}

void Manager::run(Delivery& delivery) {
  using Kind = Delivery::Kind;
  switch (delivery.kind) {
    case Kind::Connect: socket_.notifyConnect(); return;
    case Kind::Disconnect: socket_.notifyDisconnect(delivery.text); return;
    case Kind::Error: socket_.notifyError(delivery.text); return;
    case Kind::Event: socket_.dispatch(delivery.text, delivery.args, delivery.ackId); return;
    case Kind::Ack:
      engine::Engine::guarded("Socket.IO acknowledgement callback", nullptr,
                              [&] { delivery.handler(delivery.outcome); });
      return;
    case Kind::ReconnectAttempt:
      // Works on a copy, so the callback may replace its own handler or destroy the manager while
      // it runs.
      if (auto handler = onReconnectAttempt_) {
        engine::Engine::guarded("Socket.IO reconnect attempt callback", nullptr, [&] { handler(delivery.number); });
      }
      return;
    case Kind::Reconnect:
      if (auto handler = onReconnect_) {
        engine::Engine::guarded("Socket.IO reconnect callback", nullptr, [&] { handler(delivery.number); });
      }
      return;
    case Kind::ReconnectFailed:
      if (auto handler = onReconnectFailed_) engine::Engine::guarded("Socket.IO reconnect failed callback", nullptr, handler);
      return;
  }
}

void Manager::onConnect() { deliver({.kind = Delivery::Kind::Connect}); }

// The text is copied because the view need not outlive this call, while the delivery runs later.
void Manager::onDisconnect(std::string_view reason) {
  deliver({.kind = Delivery::Kind::Disconnect, .text = std::string(reason)});
}

void Manager::onError(std::string_view message) {
  deliver({.kind = Delivery::Kind::Error, .text = std::string(message)});
}

void Manager::onEvent(std::string name, json::Tree args, std::optional<std::int64_t> ackId) {
  deliver({.kind = Delivery::Kind::Event, .text = std::move(name), .args = std::move(args), .ackId = ackId});
}

void Manager::onAckOutcome(AckHandler handler, AckOutcome outcome) {
  // Keeps empty handlers out of the queue, since run() calls the handler without checking it.
  if (!handler) return;
  deliver({.kind = Delivery::Kind::Ack, .handler = std::move(handler), .outcome = std::move(outcome)});
}

void Manager::onReconnectAttempt(int attempt) {
  deliver({.kind = Delivery::Kind::ReconnectAttempt, .number = attempt});
}

void Manager::onReconnect(int attempts) { deliver({.kind = Delivery::Kind::Reconnect, .number = attempts}); }

void Manager::onReconnectFailed() { deliver({.kind = Delivery::Kind::ReconnectFailed}); }

}  // namespace platform::socketio
