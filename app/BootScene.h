#pragma once
// The boot scene, as code: the boot objects with their editor fields taken
// from the settings, the links an editor would wire (the version check's
// onVersionOk to the asset catalogue's start, the transports' popups and
// restart), and the templates the boot needs by name.
//
//   boot object "Boot": MasterManager, SocketIOHandler, RestHandler,
//                       GameManager, AtlasManager, LetterManager, ReportBug
//   "Canvas" (with "Back", the status line, the progress bar, the loading
//   notice) and "Overlay" (the boot popups' NotificationSystem)
//   "ClientVersionHandler", "AddressableInitializer", "LocalizationController",
//   "Marketplace", "AnalyticsManager", "GameAnalyticsManager", "AdManager"
//   (the ad facade and its three networks, with their ids from the
//   settings) and "NotificationController"

#include "app/Settings.h"

namespace engine {
class Engine;
class GameObject;
class PreferenceStore;
class SaveFile;
}  // namespace engine

namespace app {

// What the boot scene is given from outside the scene.
struct BootServices {
  engine::PreferenceStore* preferences = nullptr;
  engine::SaveFile* saveFile = nullptr;
  // The screen is shown to a person (a window): the panel stack plays its
  // panels' slides and fades instead of changing at once.
  bool panelTransitions = false;
};

struct BootScene {
  engine::GameObject* bootObject = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* overlay = nullptr;
};

// Registers the boot's templates and builds the scene in the current engine.
BootScene buildBootScene(const AppSettings& settings, const BootServices& services);

// The templates the catalogue names ("PanelStack" with its first panel, the
// loading panel, and the app-wide templates), "WebViewManager" and the
// match's screens ("GamePanel"), registered with the engine's resources.
void addBootTemplates(const AppSettings& settings, bool panelTransitions = false);

}  // namespace app
