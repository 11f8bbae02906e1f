#include "network/Common/GameLinks.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <memory>

namespace Modules::Network::Common {

GameLinks GameLinks::Defaults() {
  GameLinks links;
  links.connectionType = [] { return ConnectionType::Socket; };
  links.userId = [] { return std::string(); };
  links.showNotification = [](const std::string& key, PopupAction, PopupAction, std::optional<std::int64_t>) {
    engine::Log::warning("no notification system: popup '{}' not shown", key);
  };
  links.hideNotification = [](const std::string&) {};
  auto poor = std::make_shared<bool>(false);
  links.setPoorConnection = [poor](bool active) {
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
  static GameLinks links = Defaults();
  return links;
}

}  // namespace Modules::Network::Common
