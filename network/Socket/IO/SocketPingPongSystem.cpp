/*
 * Decides whether the connected socket still answers. SocketIOHandler starts the loop on connect;
 * PingLoop sends, waits for OnPongReceived to clear a shared flag and counts the misses in a row.
 * Its verdicts leave as two events, which start() wires to the indicator and to giving up, so
 * without start() a verdict changes nothing on screen.
 */
#include "network/Socket/IO/SocketPingPongSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "network/Common/ConnectionErrorPopup.h"
#include "network/Common/GameLinks.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "platform/socketio/Manager.h"

namespace Modules::Network::Socket::IO {

namespace {
constexpr const char* kPong = "Pong";
}

void SocketPingPongSystem::StartPingPong() {
  if (pingRoutine_) return;
  pinging_ = true;
  pingRoutine_ = startRoutine(PingLoop());
  if (auto* manager = SocketIOHandler::Manager()) {
    manager->socket().off(kPong);
    manager->socket().on(kPong, [self = engine::Ref<SocketPingPongSystem>(this)](const json::Tree&) {
      if (auto* system = self.get()) system->OnPongReceived();
    });
  }
}

void SocketPingPongSystem::StopPingPong() {
  if (!pingRoutine_) return;
  // Stopping can come from inside PingLoop, by way of OnDisconnectError; the cleared flag makes
  // the loop leave at its next check.
  pinging_ = false;
  stopRoutine(pingRoutine_);
  pingRoutine_ = {};
  if (auto* manager = SocketIOHandler::Manager()) manager->socket().off(kPong);
}

void SocketPingPongSystem::StopIfRunning() {
  if (!engine::Engine::exists()) return;
  for (auto* system : engine::Engine::current().findObjectsOfType<SocketPingPongSystem>(true)) system->StopPingPong();
}

void SocketPingPongSystem::OnPongReceived() {
  if (waitingForPong_) waitingForPong_ = false;
}

void SocketPingPongSystem::UpdateAlert(bool state) { Common::GameLinks::Get().setPoorConnection(state); }

void SocketPingPongSystem::NotifyInternetConnection() {
  Common::MarkSocketGivenUp();
  SocketIOHandler::DisconnectFromServer();
  Common::GameLinks::Get().setPoorConnection(false);
  Common::ShowConnectionError();
}

void SocketPingPongSystem::start() {
  alertHandler_ = OnUpdateAlert.add(&SocketPingPongSystem::UpdateAlert);
  disconnectHandler_ = OnDisconnectError.add([this] {
    StopPingPong();
    NotifyInternetConnection();
  });
}

void SocketPingPongSystem::onDestroy() {
  OnUpdateAlert.clear();
  OnDisconnectError.clear();
  StopPingPong();
  MonoSingleton::onDestroy();
}

engine::Routine SocketPingPongSystem::PingLoop() {
  while (pinging_) {
    if (auto* manager = SocketIOHandler::Manager()) manager->socket().emit("Ping");
    waitingForPong_ = true;
    double elapsed = 0;
    // With the default 5 s timeout a silent server brings the third miss after about 15 s and the
    // eighth after about 40 s.
    while (waitingForPong_ && elapsed < pingTimeout) {
      co_await engine::nextFrame();
      elapsed += engine::time().deltaTime;
    }
    if (waitingForPong_) {
      ++failedPingCount_;
      // The higher threshold is tested first; the other way round, 8 misses would satisfy the
      // alert test and never disconnect.
      if (failedPingCount_ >= disconnectThreshold) {
        OnDisconnectError();
      } else if (failedPingCount_ >= alertThreshold) {
        OnUpdateAlert(true);
      }
    } else {
      failedPingCount_ = 0;
      OnUpdateAlert(false);
    }
    engine::Log::debug("failed Pings: {}", failedPingCount_);
    if (!pinging_) break;
    // An answer after 0.2 s leaves 0.8 s to wait; a timed-out ping leaves about 1 - 5 = -4, so the
    // next one goes out a frame later.
    const double rest = pingInterval - elapsed;
    if (rest > 0) {
      co_await engine::waitSeconds(rest);
    } else {
      co_await engine::nextFrame();
    }
  }
}

}  // namespace Modules::Network::Socket::IO
