#pragma once
// What the transports and connection watchers take from managers outside
// the network subsystem, reached through one place:
//   - the transport choice (set by the version check at start-up) and the
//     signed-in player's id (kept by the player state);
//   - the keyed popups ("connectionError", "tournamentPrepareToReset") and
//     the poor-connection indicator, which the player sees;
//   - the app restart and the problem report behind the "connectionError"
//     popup's buttons.
// The popups go to NotificationSystem; the boot fills in the rest; tests put
// fakes in their place (and restore them). Until then each holds a start-up
// value or logs that nothing answers it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/managers/ConnectionType.h"

namespace Modules::Network::Common {

struct GameLinks {
  // A popup button's action; it receives the popup's close operation.
  using PopupAction = std::function<void(const std::function<void()>& close)>;

  std::function<ConnectionType()> connectionType;
  std::function<std::string()> userId;
  // The signed-in player's id; empty when nothing answers `userId`.
  std::string playerId() const { return userId ? userId() : std::string(); }

  // Shows the popup of a key (ignored while that key is open), with an
  // optional countdown in seconds; hides it.
  std::function<void(const std::string& key, PopupAction onOk, PopupAction onCancel,
                     std::optional<std::int64_t> totalSecondsUntilFinish)>
      showNotification;
  std::function<void(const std::string& key)> hideNotification;

  // Shows (true) or hides (false) the poor-connection indicator; whether it shows.
  std::function<void(bool active)> setPoorConnection;
  std::function<bool()> poorConnectionActive;

  std::function<void()> restartApp;
  std::function<void()> reportProblem;
  // Quits the application (by default the engine's quit, run at the next
  // frame so that no caller's object is destroyed under it).
  std::function<void()> quitApp;

  // The process's links, filled with the defaults on first use.
  static GameLinks& Get();
  // The defaults: transport Socket, no stored player id, popups through
  // NotificationSystem, the indicator, restart and report only logged.
  static GameLinks Defaults();
};

}  // namespace Modules::Network::Common
