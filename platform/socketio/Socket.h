#pragma once
// The default namespace ("/") of a Manager's connection: what the game
// listens to and emits on.
//
// Callbacks (connect, disconnect, error, events, acknowledgements) run from
// EventLoop::poll() on the main thread, in the order their events happened,
// and never from inside a call made on this socket or its manager: a
// listener that calls disconnect() gets onDisconnect after it returns. A
// callback that throws (anything) is logged and the others still run.
//
// Emitting while not connected: the message is kept and sent, in order,
// right after the next connect (as the official client does), within the
// bounds of Options::maxBufferedMessages and maxBufferedBytes. A message
// beyond them is refused, and so is every later one until the buffer is
// sent. Once reconnection has given up, what waits is dropped and nothing
// more is kept until open(). A message larger than the server accepts is
// not sent either. A refused or dropped message's acknowledgement fails
// (AckOutcome::Status::NotSent).
//
// Acknowledgements: every emitWithAck gets exactly one outcome (AckOutcome):
// the server's answer; an error when the connection it went out on ends
// before the answer; a time-out when one is set (Options::ackTimeout, or
// timeout(ms) for one emit); an error when it is refused or dropped here
// (see above). An answer that comes after the time-out
// is logged and ignored. A message still waiting for a connection keeps
// waiting (until its time-out, if any) when a connection ends. Destroying
// the manager calls no one back.
//
//   socket.on<SignUpReply>("SignUp", [](const SignUpReply& reply) { ... });
//   socket.timeout(5s).emitWithAck("GetUserShop", [](const AckOutcome& outcome) {
//     if (!outcome.answered()) return engine::Log::warning("no shop: {}", outcome.error);
//     ... outcome.args[0] ...
//   }, requestText);

#include "engine/core/Log.h"
#include "json/Json.h"
#include "platform/socketio/Ack.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::socketio {

class Manager;

class Socket {
 public:
  // `args` is the event's argument list, a JSON array.
  using EventHandler = std::function<void(const json::Tree& args)>;

  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  // Adds a listener for one event name; listeners of a name run in the
  // order they were added.
  void on(const std::string& event, EventHandler handler);
  // A listener that takes the event's first argument as a T, read by the
  // JSON layer's rules (json::fromTree: letter case of member names
  // ignored, the settings' converters). A first argument that is text holding
  // JSON, as this game's server sends its replies, is read as that JSON
  // (json::read) when T is a record, a list or a map. An event without
  // arguments, or whose first argument does not read as a T, is logged and
  // not handed to the listener.
  template <class T, class Handler>
  void on(const std::string& event, Handler handler, json::ReadSettings settings = {});
  // Removes every listener of that name.
  void off(const std::string& event);

  // One handler each; an empty function removes it.
  void onConnect(std::function<void()> handler) { onConnect_ = std::move(handler); }
  void onDisconnect(std::function<void(const std::string& reason)> handler) { onDisconnect_ = std::move(handler); }
  // A connection attempt failed or the server refused the namespace.
  void onError(std::function<void(const std::string& message)> handler) { onError_ = std::move(handler); }

  // Connected to the namespace: emits go out now.
  bool isOpen() const;

  // Sends the event with exactly the arguments given (none, one or more;
  // each converted to JSON by nlohmann's rules).
  template <class... Args>
  void emit(std::string_view event, Args&&... args) {
    send(event, toArgs(std::forward<Args>(args)...), {}, std::nullopt);
  }
  // The same, asking the server to acknowledge; `onAck` gets the outcome
  // (see above), with the manager's Options::ackTimeout.
  template <class... Args>
  void emitWithAck(std::string_view event, AckHandler onAck, Args&&... args) {
    send(event, toArgs(std::forward<Args>(args)...), std::move(onAck), defaultAckTimeout());
  }

  // An acknowledged emit with a time-out of its own, counted from the emit:
  //   socket.timeout(std::chrono::seconds(5)).emitWithAck("Ping", onAck, text);
  class TimedEmit {
   public:
    template <class... Args>
    void emitWithAck(std::string_view event, AckHandler onAck, Args&&... args) {
      socket_.send(event, toArgs(std::forward<Args>(args)...), std::move(onAck), limit_);
    }

   private:
    friend class Socket;
    TimedEmit(Socket& socket, std::chrono::milliseconds limit) : socket_(socket), limit_(limit) {}
    Socket& socket_;
    std::chrono::milliseconds limit_;
  };
  TimedEmit timeout(std::chrono::milliseconds limit) { return TimedEmit(*this, limit); }

  // While a listener runs: the acknowledgement id the event asked for, if
  // it asked. Nothing outside listeners.
  std::optional<std::int64_t> dispatchingAckId() const { return dispatchingAckId_; }
  // Answers the event with that acknowledgement id (no arguments unless
  // given).
  void ack(std::int64_t id, json::Tree args = json::Tree::array());

  // Connects (unless connected or on the way); cancels a disconnect().
  void open();
  // Leaves the namespace and closes the connection; no reconnection until
  // open(). The disconnect callback gets "io client disconnect".
  void disconnect();

 private:
  friend class Manager;
  explicit Socket(Manager& manager) : manager_(manager) {}

  template <class... Args>
  static json::Tree toArgs(Args&&... args) {
    json::Tree list = json::Tree::array();
    // Room for the event name, which goes in front.
    list.get_ref<json::Tree::array_t&>().reserve(sizeof...(Args) + 1);
    (list.push_back(json::Tree(std::forward<Args>(args))), ...);
    return list;
  }
  void send(std::string_view event, json::Tree args, AckHandler onAck, std::optional<std::chrono::milliseconds> limit);
  std::optional<std::chrono::milliseconds> defaultAckTimeout() const;

  // From the manager's deliveries.
  void dispatch(const std::string& event, const json::Tree& args, std::optional<std::int64_t> ackId);
  void notifyConnect();
  void notifyDisconnect(const std::string& reason);
  void notifyError(const std::string& message);

  Manager& manager_;
  std::map<std::string, std::vector<std::shared_ptr<EventHandler>>, std::less<>> listeners_;
  std::function<void()> onConnect_;
  std::function<void(const std::string&)> onDisconnect_;
  std::function<void(const std::string&)> onError_;
  std::optional<std::int64_t> dispatchingAckId_;
};

template <class T, class Handler>
void Socket::on(const std::string& event, Handler handler, json::ReadSettings settings) {
  on(event, [event, handler = std::move(handler), settings = std::move(settings)](const json::Tree& args) {
    if (args.empty()) {
      engine::Log::error("Socket.IO: event '{}' came without an argument", event);
      return;
    }
    constexpr bool kStructured = json::Record<T> || json::IsVector<T>::value || json::IsMap<T>::value;
    const json::Tree& first = args[0];
    json::Result<T> value = kStructured && first.is_string()
                                ? json::read<T>(first.get_ref<const std::string&>(), settings)
                                : json::fromTree<T>(first, settings);
    if (!value) {
      engine::Log::error("Socket.IO: the argument of event '{}' does not read: {}", event, value.error().describe());
      return;
    }
    handler(*value);
  });
}

}  // namespace platform::socketio
