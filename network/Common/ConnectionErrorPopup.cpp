#include "network/Common/ConnectionErrorPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "network/Common/GameLinks.h"

namespace Modules::Network::Common {

namespace {
// Per engine, like the connection it describes.
struct GivenUp final : engine::EngineModule {
  explicit GivenUp(engine::Engine&) {}
  bool socket = false;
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
  GameLinks::Get().hideNotification(kConnectionErrorKey);
}

void MarkSocketGivenUp() { givenUp().socket = true; }

bool SocketGivenUp() { return givenUp().socket; }

}  // namespace Modules::Network::Common
