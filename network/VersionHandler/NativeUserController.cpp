/*
 * Compares the device's time-zone name with two fixed ids and, when neither matches, prepares the
 * interface for players abroad as the singleton is created.
 */
#include "network/VersionHandler/NativeUserController.h"

#include "core/PlayerPrefsUtility.h"
#include "core/localization/LocalizationController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Modules::VersionHandler {

bool NativeUserController::IsNativeZoneId(const std::string& zoneId) {
  return zoneId == "Asia/Tehran" || zoneId == "Iran Standard Time";
}

std::string NativeUserController::DeviceTimeZoneId() {
  // With no engine or no zone the id is empty, which matches neither name, so such a device counts
  // as outside the home region.
  if (!engine::Engine::exists()) return {};
  const date::time_zone* zone = engine::Engine::current().clock().timeZone();
  return zone ? std::string(zone->name()) : std::string();
}

bool NativeUserController::IsNativeUser() { return IsNativeZoneId(DeviceTimeZoneId()); }

void NativeUserController::SkipTutorial() {
  for (const char* key : TutorialKeys) PlayerPrefsUtility::SetInt(key, 1);
  // One save after the loop covers all the keys set above.
  PlayerPrefsUtility::Save();
}

void NativeUserController::OnCreateSingleton() {
  if (IsNativeUser()) return;
  for (auto& item : localizationItems) {
    // Empty entries in the item list are passed over.
    if (item) item->setActive(true);
  }
  if (auto* localization = Modules::Notification::LocalizationController::Instance()) {
    localization->_selectedLanguage = 0;
  }
}

}  // namespace Modules::VersionHandler
