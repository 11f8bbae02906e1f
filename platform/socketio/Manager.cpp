#include "platform/socketio/Manager.h"

#include "engine/core/Log.h"
#include "platform/net/Tls.h"

#include <boost/asio/post.hpp>

#include <chrono>
#include <random>
#include <stdexcept>

namespace platform::socketio {
namespace {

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
  if (context->path.front() != '/') context->path.insert(0, "/");
  if (context->server.secure()) context->tls = net::makeTlsClientContext({.extraCaFile = options.extraCaFile});
  context->headerHook = options.headers;
  context->query = options.query;
  context->maxIncomingBytes = options.maxIncomingBytes;
  context->connectTimeout = options.timeout;
  return context;
}

SessionSettings sessionSettings(const Options& options) {
  return SessionSettings{
      .connectTimeoutSeconds = seconds(options.timeout),
      .reconnection = options.reconnection,
      .reconnectionAttempts = options.reconnectionAttempts,
      .reconnectionDelaySeconds = seconds(options.reconnectionDelay),
      .reconnectionDelayMaxSeconds = seconds(options.reconnectionDelayMax),
      .randomizationFactor = options.randomizationFactor,
  };
}

// A failing application callback is logged; it must not unwind through the
// event loop.
void runGuarded(const std::function<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    engine::Log::error("Socket.IO: a callback failed: {}", error.what());
  }
}

Backoff::Random randomSource() {
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace

Manager::Manager(net::EventLoop& loop, std::string_view uri, Options options)
    : loop_(loop),
      options_(std::move(options)),
      context_(makeContext(loop, uri, options_)),
      http_(std::make_unique<http::Client>(loop, http::ClientSettings{.extraCaFile = options_.extraCaFile})),
      session_(*this, *this, sessionSettings(options_), steadySeconds, randomSource()),
      link_(context_, *http_, options_.transports, session_),
      socket_(*this),
      timer_(loop.context()) {
  if (options_.autoConnect) session_.open();
}

Manager::~Manager() {
  // Leaves politely (DISCONNECT, close) without calling anyone back.
  *alive_ = false;
  session_.disconnect();
}

void Manager::setQueryParameter(const std::string& name, std::string value) { context_->query[name] = std::move(value); }

void Manager::removeQueryParameter(const std::string& name) { context_->query.erase(name); }

void Manager::setReconnection(bool enabled) { session_.setReconnection(enabled); }

void Manager::scheduleWake(std::optional<double> time) {
  // A wake-up that comes early finds nothing due and asks again, so the
  // timer is only moved when something is due sooner.
  if (!time || (armedAt_ && *armedAt_ <= *time)) return;
  armedAt_ = time;
  timer_.expires_at(std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(*time))));
  timer_.async_wait([this, alive = alive_](const boost::system::error_code& error) {
    if (error || !*alive) return;
    armedAt_.reset();
    session_.onWake();
  });
}

void Manager::deliver(std::function<void()> callback) {
  if (!*alive_) return;
  if (loop_.context().get_executor().running_in_this_thread()) {
    runGuarded(callback);
    return;
  }
  boost::asio::post(loop_.context(), [alive = alive_, callback = std::move(callback)] {
    if (*alive) runGuarded(callback);
  });
}

void Manager::onConnect() {
  deliver([this] { socket_.notifyConnect(); });
}

void Manager::onDisconnect(std::string_view reason) {
  deliver([this, reason = std::string(reason)] { socket_.notifyDisconnect(reason); });
}

void Manager::onError(std::string_view message) {
  deliver([this, message = std::string(message)] { socket_.notifyError(message); });
}

void Manager::onEvent(const std::string& name, const nlohmann::json& args, std::optional<std::int64_t> ackId) {
  // Events only arrive from the event loop.
  if (*alive_) socket_.dispatch(name, args, ackId);
}

void Manager::onReconnectAttempt(int attempt) {
  deliver([this, attempt] {
    if (onReconnectAttempt_) onReconnectAttempt_(attempt);
  });
}

void Manager::onReconnect(int attempts) {
  deliver([this, attempts] {
    if (onReconnect_) onReconnect_(attempts);
  });
}

void Manager::onReconnectFailed() {
  deliver([this] {
    if (onReconnectFailed_) onReconnectFailed_();
  });
}

}  // namespace platform::socketio
