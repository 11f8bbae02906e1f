/*
 * Selects the locale once the engine's localization is ready, then serves text lookups from the
 * string table. start either selects at once or waits for the completion event, and both ways end
 * in selectLocale. That sets the static localizationLoaded flag, which GetString checks before it
 * touches the table.
 */
#include "core/localization/LocalizationController.h"

#include "core/EngineStatics.h"
#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"

namespace Modules::Notification {

void LocalizationController::start() {
  auto& localization = engine::LocalizationSettings::current().localization();
  if (localization.isInitialized()) {
    selectLocale();
    return;
  }
  // Connected before initialize is called, so a completion raised during that call is not missed.
  initialized_ = localization.initializationCompleted.add([this] { selectLocale(); });
  engine::LocalizationSettings::current().initialize();
}

void LocalizationController::onDestroy() {
  // The listener captures this, so it must not outlive the controller.
  initialized_.disconnect();
  MonoSingleton::onDestroy();
}

void LocalizationController::selectLocale() {
  initialized_.disconnect();
  auto& localization = engine::LocalizationSettings::current().localization();
  if (localization.locales().empty()) {
    // A negative index is caught before the cast, which would turn -1 into a huge unsigned number.
    engine::Log::error("No locales available in LocalizationSettings.");
  } else if (_selectedLanguage < 0 || !localization.selectLocale(static_cast<std::size_t>(_selectedLanguage))) {
    engine::Log::error("Locale index {} is not among the {} available locales", _selectedLanguage,
                       localization.locales().size());
  } else {
    engine::Log::info("Language is : {}", localization.selectedLocale()->name);
  }
  // Registered only while the flag is still false, so repeated selections in one engine run do not
  // pile up resets.
  if (!localizationLoaded) core::EngineStatics::onEngineEnd([] { localizationLoaded = false; });
  // Set even when no locale could be selected; it says that selection was attempted, and GetString
  // then goes on to the table.
  localizationLoaded = true;
}

std::string LocalizationController::GetString(std::string_view key, const engine::FormatArgs& args) const {
  // Needs a live controller as well as the flag, because the flag is static and can outlast the
  // object.
  if (!localizationLoaded || !Instance()) return std::string(key);
  try {
    const std::optional<std::string> text =
        engine::LocalizationSettings::current().localization().getString(TableName, key, args);
    if (!text || text->empty()) return std::string(key);
    return *text;
  } catch (const std::exception& e) {
    engine::Log::error("Cant found Localization key : {}  {}", key, e.what());
    // A lookup that throws gives an empty text, unlike a missing key, which gives the key.
    return {};
  }
}

std::string LocalizationController::GetCurrentLanguage() const {
  const engine::Locale* locale = engine::LocalizationSettings::current().localization().selectedLocale();
  return locale ? locale->code : std::string();
}

bool LocalizationController::CurrentLanguageIsPersian() {
  const auto* localization = Instance();
  return localization && localization->GetCurrentLanguage().find("fa") != std::string::npos;
}

}  // namespace Modules::Notification
