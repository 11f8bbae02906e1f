/*
 * Shows and hides one popup under a single key, with three flags deciding whether it may go away.
 * Those flags live in an engine module, so the callers of these functions share them.
 * HideConnectionError gives way to each flag, while the retry functions hide the popup directly.
 */
#include "network/Common/ConnectionErrorPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "network/Common/GameLinks.h"

namespace Modules::Network::Common {

namespace {
// What keeps the popup up, per engine, like the connection it describes.
struct PopupHolds final : engine::EngineModule {
  explicit PopupHolds(engine::Engine&) {}
  // The socket connection was given up.
  bool socket = false;
  // The socket has not reached the server yet.
  bool unreachable = false;
  // The popup showing holds a retry.
  bool retry = false;
};
PopupHolds& holds() { return engine::Engine::current().module<PopupHolds>(); }
}  // namespace

void ShowConnectionError() {
  GameLinks::Get().showNotification(
      kConnectionErrorKey, [](const std::function<void()>&) { GameLinks::Get().restartApp(); },
      [](const std::function<void()>&) { GameLinks::Get().reportProblem(); }, std::nullopt);
}

void HideConnectionError() {
  if (holds().socket) {
    engine::Log::debug("connectionError stays: the socket connection was given up");
    return;
  }
  if (holds().unreachable) {
    engine::Log::debug("connectionError stays: the socket has not reached the server");
    return;
  }
  if (holds().retry) {
    engine::Log::debug("connectionError stays: it holds a retry");
    return;
  }
  GameLinks::Get().hideNotification(kConnectionErrorKey);
}

void ShowConnectionErrorRetry(std::function<void()> retry) {
  if (holds().socket) {
    ShowConnectionError();
    return;
  }
  // Hidden directly, because HideConnectionError would refuse while the socket is marked
  // unreachable or an earlier retry is still held.
  GameLinks::Get().hideNotification(kConnectionErrorKey);
  holds().retry = true;
  GameLinks::Get().showNotification(
      kConnectionErrorKey,
      [retry = std::move(retry)](const std::function<void()>& close) {
        // Cleared before the retry runs: a retry that fails at once may show a new retry popup,
        // and clearing afterwards would wipe that popup's flag.
        holds().retry = false;
        close();
        if (retry) retry();
      },
      [](const std::function<void()>&) { GameLinks::Get().reportProblem(); }, std::nullopt);
}

void CloseConnectionErrorRetry() {
  // Without a held retry the popup belongs to the connection watchers and is left alone.
  if (!holds().retry) return;
  holds().retry = false;
  GameLinks::Get().hideNotification(kConnectionErrorKey);
}

void MarkSocketGivenUp() { holds().socket = true; }

bool SocketGivenUp() { return holds().socket; }

// Only stores the flag; clearing it does not hide a popup already showing, which takes a later
// HideConnectionError call.
void MarkSocketUnreachable(bool unreachable) { holds().unreachable = unreachable; }

}  // namespace Modules::Network::Common
