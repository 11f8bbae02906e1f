/*
 * Loads the localization folder under the assets root once, then completes initialization even if
 * loading reported errors.
 */
#include "engine/localization/LocalizationSettings.h"

#include "engine/localization/LocalizationLoader.h"
#include "engine/resources/AssetPaths.h"

namespace engine {

void LocalizationSettings::initialize() {
  if (localization_.isInitialized()) return;
  loadLocalizationFolder(localization_, assetsRoot() / kFolder);
  localization_.completeInitialization();
}

}  // namespace engine
