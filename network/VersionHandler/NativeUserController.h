#pragma once
// Whether this device is in the game's home region, told by the device's
// time-zone id. A boot-scene singleton: when it first wakes on a device
// outside the home region it switches its language items on and selects the
// first locale (English) before the localisation lookup starts.
//
//   if (!NativeUserController::IsNativeUser()) ...

#include <array>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Modules::VersionHandler {

class NativeUserController : public Packages::Singleton::MonoSingleton<NativeUserController> {
 public:
  // The preference keys of the five tutorials, 1 when passed.
  static constexpr std::array<const char*, 5> TutorialKeys = {
      "FirstGamePlayTutorialUniqueKey_IsPassed", "SecondGamePlayTutorialUniqueKey_IsPassed",
      "ThirdGamePlayTutorialUniqueKey_IsPassed", "ChestsFirstTutorialUniqueKey_IsPassed",
      "ChestsSecondTutorialUniqueKey_IsPassed"};

  // Interface objects meant for players outside the home region.
  std::vector<engine::Ref<engine::GameObject>> localizationItems;
  bool editorNativeState = false;

  // Asks the device anew on every call: true exactly for the ids
  // "Asia/Tehran" and "Iran Standard Time" (case-sensitive).
  static bool IsNativeUser();
  static bool IsNativeZoneId(const std::string& zoneId);
  // The device's time-zone id; empty when there is no engine or zone.
  static std::string DeviceTimeZoneId();

  // Marks the five tutorials passed and saves the preference store at once.
  static void SkipTutorial();

 protected:
  void OnCreateSingleton() override;
};

}  // namespace Modules::VersionHandler
