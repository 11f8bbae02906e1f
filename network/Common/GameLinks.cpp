/*
 * Builds the default set of links and holds the one set the process shares. Get() copies nothing:
 * it hands out a reference to a single object, so a member replaced through it changes what every
 * later caller of Get() reaches.
 */
#include "network/Common/GameLinks.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Engine.h"
#include "core/notifications/NotificationSystem.h"
#include "engine/core/Log.h"

#include <memory>

namespace Modules::Network::Common {

GameLinks GameLinks::Defaults() {
  GameLinks links;
  links.connectionType = [] { return ConnectionType::Socket; };
  links.userId = [] { return std::string(); };
  links.showNotification = [](const std::string& key, PopupAction onOk, PopupAction onCancel,
                               std::optional<std::int64_t> seconds) {
    NotificationSystem* notifications = NotificationSystem::Instance();
    if (!notifications) {
      engine::Log::warning("no notification system: popup '{}' not shown", key);
      return;
    }
    notifications->ShowNotification(key, std::move(onOk), std::move(onCancel), seconds);
  };
  // Only when the notification system exists: hiding creates nothing.
  links.hideNotification = [](const std::string& key) {
    if (auto* notifications = engine::Engine::current().findObjectOfType<NotificationSystem>(true)) {
      notifications->HideNotification(key);
    }
  };
  // One flag on the heap, owned jointly by the two closures below, so the getter sees what the
  // setter stored. It outlives this function, and copies of the links share it; another call of
  // Defaults() makes a separate flag.
  auto poor = std::make_shared<bool>(false);
  links.setPoorConnection = [poor](bool active) {
    // Logged on a change only, so repeating the same state stays quiet.
    if (*poor != active) engine::Log::warning("poor connection indicator {}", active ? "on" : "off");
    *poor = active;
  };
  links.poorConnectionActive = [poor] { return *poor; };
  links.restartApp = [] { engine::Log::error("app restart asked for, but nothing restarts the app"); };
  links.reportProblem = [] { engine::Log::warning("problem report asked for, but no reporter is set"); };
  links.quitApp = [] {
    engine::TaskScheduler::current().after(0, false, [] { engine::Engine::current().quit(); });
  };
  return links;
}

GameLinks& GameLinks::Get() {
  // Built on the first call; the language makes that initialization happen once even with several
  // threads.
  static GameLinks links = Defaults();
  return links;
}

}  // namespace Modules::Network::Common
