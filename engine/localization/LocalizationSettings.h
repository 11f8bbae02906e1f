#pragma once
// The engine's localisation system: the app's string tables, one per engine,
// read from the assets folder "localization" (layout in LocalizationLoader.h).
//
//   auto& settings = LocalizationSettings::current();
//   settings.initialize();   // loads the folder once and completes
//   settings.localization().getString("tarnwick-texts", "Loading_Loading");
//
// Tests that want their own tables fill `localization()` and call its
// completeInitialization() instead; initialize() then changes nothing.

#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"

namespace engine {

class LocalizationSettings final : public EngineModule {
 public:
  static constexpr const char* kFolder = "localization";

  explicit LocalizationSettings(Engine&) {}
  static LocalizationSettings& current() { return Engine::current().module<LocalizationSettings>(); }

  Localization& localization() { return localization_; }

  // Loads the assets' localisation folder and completes the initialisation,
  // whatever the load's outcome (errors are logged), unless it is complete.
  void initialize();

 private:
  Localization localization_;
};

}  // namespace engine
