#pragma once
// The socket's health check: from the first connection on, a "Ping" every
// pingInterval seconds, each waiting pingTimeout seconds for its "Pong".
// From alertThreshold missed pings in a row the poor-connection indicator
// shows; at disconnectThreshold the connection is given up: the socket is
// closed for good, the game clock stops and "connectionError" shows (OK
// restarts the app, Cancel opens the problem report). One answer resets the
// count and hides the indicator. Times are game time (frames' deltas).

#include "core/MonoSingleton.h"
#include "engine/core/Routine.h"
#include "engine/events/Event.h"

namespace Modules::Network::Socket::IO {

class SocketPingPongSystem : public Packages::Singleton::MonoSingleton<SocketPingPongSystem> {
 public:
  // Ping Pong Settings.
  float pingInterval = 1;
  float pingTimeout = 5;
  int alertThreshold = 3;
  int disconnectThreshold = 8;

  engine::Event<bool> OnUpdateAlert;
  engine::Event<> OnDisconnectError;

  // Each time the socket connects; nothing when already pinging.
  void StartPingPong();
  void StopPingPong();
  void OnPongReceived();

  // Stops the instance that runs, if any, without creating one.
  static void StopIfRunning();

  static void UpdateAlert(bool state);
  static void NotifyInternetConnection();

  int failedPingCount() const { return failedPingCount_; }
  bool running() const { return static_cast<bool>(pingRoutine_); }

 protected:
  void start() override;
  void onDestroy() override;

 private:
  engine::Routine PingLoop();

  engine::RoutineHandle pingRoutine_;
  int failedPingCount_ = 0;
  bool pinging_ = false;
  bool waitingForPong_ = false;
  engine::ScopedConnection alertHandler_;
  engine::ScopedConnection disconnectHandler_;
};

}  // namespace Modules::Network::Socket::IO
