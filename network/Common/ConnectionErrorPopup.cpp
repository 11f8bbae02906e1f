#include "network/Common/ConnectionErrorPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "network/Common/GameLinks.h"

namespace Modules::Network::Common {

namespace {
// What the socket side knows of the server, per engine, like the connection
// it describes.
struct GivenUp final : engine::EngineModule {
  explicit GivenUp(engine::Engine&) {}
  bool socket = false;
  bool unreachable = false;
  // The popup showing holds a retry.
  bool retry = false;
};
GivenUp& givenUp() { return engine::Engine::current().module<GivenUp>(); }
}  // namespace

void ShowConnectionError() {
  GameLinks::Get().showNotification(
      kConnectionErrorKey, [](const std::function<void()>&) { GameLinks::Get().restartApp(); },
      [](const std::function<void()>&) { GameLinks::Get().reportProblem(); }, std::nullopt);
}

void HideConnectionError() {
  if (givenUp().socket) {
    engine::Log::debug("connectionError stays: the socket connection was given up");
    return;
  }
  if (givenUp().unreachable) {
    engine::Log::debug("connectionError stays: the socket has not reached the server");
    return;
  }
  if (givenUp().retry) {
    engine::Log::debug("connectionError stays: it holds a retry");
    return;
  }
  GameLinks::Get().hideNotification(kConnectionErrorKey);
}

void ShowConnectionErrorRetry(std::function<void()> retry) {
  if (givenUp().socket) {
    ShowConnectionError();
    return;
  }
  GameLinks::Get().hideNotification(kConnectionErrorKey);
  givenUp().retry = true;
  GameLinks::Get().showNotification(
      kConnectionErrorKey,
      [retry = std::move(retry)](const std::function<void()>& close) {
        givenUp().retry = false;
        close();
        if (retry) retry();
      },
      [](const std::function<void()>&) { GameLinks::Get().reportProblem(); }, std::nullopt);
}

void CloseConnectionErrorRetry() {
  if (!givenUp().retry) return;
  givenUp().retry = false;
  GameLinks::Get().hideNotification(kConnectionErrorKey);
}

void MarkSocketGivenUp() { givenUp().socket = true; }

bool SocketGivenUp() { return givenUp().socket; }

void MarkSocketUnreachable(bool unreachable) { givenUp().unreachable = unreachable; }

}  // namespace Modules::Network::Common
