#pragma once
// The default namespace ("/") of a Manager's connection: what the game
// listens to and emits on.
//
// Callbacks (connect, disconnect, error, events, acknowledgements) run from
// EventLoop::poll() on the main thread, never from inside a call made on
// this socket or its manager.
//
// Emitting while not connected: the message is kept and sent, in order,
// right after the next connect (as the official client does); it is dropped
// only if it is larger than the server accepts. Acknowledgements still
// awaited when the connection drops are forgotten: their answers could only
// come on that connection.

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::socketio {

class Manager;

class Socket {
 public:
  // `args` is the event's argument list, a JSON array.
  using EventHandler = std::function<void(const nlohmann::json& args)>;
  using AckHandler = std::function<void(const nlohmann::json& args)>;

  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  // Adds a listener for one event name; listeners of a name run in the
  // order they were added.
  void on(const std::string& event, EventHandler handler);
  // A listener that takes the event's first argument as a T (for this game
  // a std::string). An event without arguments, or whose first argument is
  // not a T, is logged and not handed to it.
  template <class T, class Handler>
  void on(const std::string& event, Handler handler);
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
  // each converted to JSON).
  template <class... Args>
  void emit(std::string_view event, Args&&... args) {
    send(event, toArgs(std::forward<Args>(args)...), {});
  }
  // The same, asking the server to acknowledge; `onAck` gets its answer's
  // arguments.
  template <class... Args>
  void emitWithAck(std::string_view event, AckHandler onAck, Args&&... args) {
    send(event, toArgs(std::forward<Args>(args)...), std::move(onAck));
  }

  // While a listener runs: the acknowledgement id the event asked for, if
  // it asked. Nothing outside listeners.
  std::optional<std::int64_t> dispatchingAckId() const { return dispatchingAckId_; }
  // Answers the event with that acknowledgement id (no arguments unless
  // given).
  void ack(std::int64_t id, nlohmann::json args = nlohmann::json::array());

  // Connects (unless connected or on the way); cancels a disconnect().
  void open();
  // Leaves the namespace and closes the connection; no reconnection until
  // open(). The disconnect callback gets "io client disconnect".
  void disconnect();

 private:
  friend class Manager;
  explicit Socket(Manager& manager) : manager_(manager) {}

  template <class... Args>
  static nlohmann::json toArgs(Args&&... args) {
    nlohmann::json list = nlohmann::json::array();
    (list.push_back(nlohmann::json(std::forward<Args>(args))), ...);
    return list;
  }
  void send(std::string_view event, nlohmann::json args, AckHandler onAck);

  // From the manager.
  void dispatch(const std::string& event, const nlohmann::json& args, std::optional<std::int64_t> ackId);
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
void Socket::on(const std::string& event, Handler handler) {
  on(event, [event, handler = std::move(handler)](const nlohmann::json& args) {
    if (args.empty()) {
      engine::Log::error("Socket.IO: event '{}' came without an argument", event);
      return;
    }
    T value;
    try {
      value = args[0].get<T>();
    } catch (const nlohmann::json::exception& error) {
      engine::Log::error("Socket.IO: the argument of event '{}' has the wrong type: {}", event, error.what());
      return;
    }
    handler(value);
  });
}

}  // namespace platform::socketio
