#pragma once
// A Socket.IO client connection manager for one server URI: owns the
// connection (Engine.IO 4 over HTTP long-polling and/or WebSocket, TLS for
// https/wss), its reconnection, and the default namespace's Socket.
//
//   net::EventLoop loop;
//   Options options;
//   options.autoConnect = false;
//   options.query["userId"] = "NewUser";
//   options.headers = [](http::Headers& h) { h.set("gameversion", "1.4.2"); };
//   Manager manager(loop, "https://game.example:3000", options);
//   manager.socket().on("SignUp", [](const json::Tree& args) { ... });
//   manager.socket().open();
//   // every frame: loop.poll();
//
// Everything runs on the event loop's thread; every callback comes from
// EventLoop::poll(), after the call that caused it has returned, in the
// order the events happened (see Socket.h). The loop must outlive the
// manager; a callback may destroy the manager.

#include "platform/http/Client.h"
#include "platform/http/Uri.h"
#include "platform/net/EventLoop.h"
#include "platform/socketio/EngineLink.h"
#include "platform/socketio/Options.h"
#include "platform/socketio/Session.h"
#include "platform/socketio/Socket.h"

#include <boost/asio/steady_timer.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::socketio {

class Manager final : private SessionLink, private SessionListener {
 public:
  // `uri`: http, https, ws or wss, a host and an optional port; a path other
  // than "/" is refused (only the default namespace is supported) and a
  // query is added to the options' parameters. Throws std::invalid_argument
  // for a URI it cannot use.
  Manager(net::EventLoop& loop, std::string_view uri, Options options = {});
  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;
  ~Manager();

  Socket& socket() { return socket_; }
  const Options& options() const { return options_; }

  // Extra query parameters; changes apply from the next request on, later
  // handshakes included (so a value changed in onDisconnect or
  // onReconnectAttempt reaches the next reconnection's handshake).
  void setQueryParameter(const std::string& name, std::string value);
  void removeQueryParameter(const std::string& name);
  const QueryParameters& queryParameters() const { return context_->query; }

  // May change at any time; turning it off cancels a pending attempt.
  void setReconnection(bool enabled);
  bool reconnection() const { return session_.reconnection(); }

  // Reconnection reports: each attempt as it starts (numbered from 1), the
  // success after attempts, and giving up after reconnectionAttempts.
  void onReconnectAttempt(std::function<void(int attempt)> handler) { onReconnectAttempt_ = std::move(handler); }
  void onReconnect(std::function<void(int attempts)> handler) { onReconnect_ = std::move(handler); }
  void onReconnectFailed(std::function<void()> handler) { onReconnectFailed_ = std::move(handler); }

  // "polling" or "websocket" while a connection exists, else empty.
  std::string_view transportName() const { return link_.transportName(); }
  // After Socket::disconnect(): the closed connection is still writing what
  // was emitted before it (and the namespace's DISCONNECT). The event loop
  // must be polled for it to end.
  bool flushing() const { return link_.closing(); }

 private:
  friend class Socket;

  // SessionLink
  void openLink() override { link_.open(); }
  void sendPackets(std::vector<EnginePacket> packets) override { link_.send(std::move(packets)); }
  void closeLink() override { link_.close(); }
  void scheduleWake(std::optional<double> time) override;
  // SessionListener
  void onConnect() override;
  void onDisconnect(std::string_view reason) override;
  void onError(std::string_view message) override;
  void onEvent(std::string name, json::Tree args, std::optional<std::int64_t> ackId) override;
  void onAckOutcome(AckHandler handler, AckOutcome outcome) override;
  void onReconnectAttempt(int attempt) override;
  void onReconnect(int attempts) override;
  void onReconnectFailed() override;

  // A callback waiting for the event loop.
  struct Delivery {
    enum class Kind { Connect, Disconnect, Error, Event, Ack, ReconnectAttempt, Reconnect, ReconnectFailed };
    Kind kind;
    // The disconnect reason, error message or event name.
    std::string text{};
    // The event's arguments.
    json::Tree args{};
    std::optional<std::int64_t> ackId{};
    // The attempt number or count.
    int number = 0;
    AckHandler handler{};
    AckOutcome outcome{};
  };
  // Queues a callback; the queue is run from the event loop, so that no
  // callback runs inside the call that caused it, and in order.
  void deliver(Delivery delivery);
  void runDeliveries();
  void run(Delivery& delivery);

  net::EventLoop& loop_;
  Options options_;
  std::shared_ptr<TransportContext> context_;
  std::unique_ptr<http::Client> http_;
  Session session_;
  EngineLink link_;
  Socket socket_;
  boost::asio::steady_timer timer_;
  std::optional<double> armedAt_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<Delivery> deliveries_;
  // The batch being run, kept for its capacity.
  std::vector<Delivery> running_;
  bool deliveryPosted_ = false;
  std::function<void(int)> onReconnectAttempt_;
  std::function<void(int)> onReconnect_;
  std::function<void()> onReconnectFailed_;
};

}  // namespace platform::socketio
