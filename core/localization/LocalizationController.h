#pragma once
// Selects the display locale when the boot scene starts and turns text keys
// into texts of the string table "tarnwick-texts":
//
//   LocalizationController::Instance()->GetString("Loading_Loading");
//   LocalizationController::Instance()->GetString("Coins_Count", {12});
//
// Until the locale is selected (LocalizationLoaded()), and whenever a key has
// no text in the selected locale, GetString gives the key itself.
// The locale list's order matters: index 1 is Persian (the home region),
// index 0 English; the home-region test sets `_selectedLanguage` before start.

#include "core/MonoSingleton.h"
#include "engine/events/Connection.h"
#include "engine/localization/Localization.h"

#include <string>
#include <string_view>

namespace Modules::Notification {

class LocalizationController : public Packages::Singleton::MonoSingleton<LocalizationController> {
 public:
  static constexpr const char* TableName = "tarnwick-texts";

  // Index into the locale list; 1 unless the home-region test says otherwise.
  int _selectedLanguage = 1;

  static bool LocalizationLoaded() { return localizationLoaded; }

  std::string GetString(std::string_view key, const engine::FormatArgs& args = {}) const;
  // The selected locale's culture code ("fa-IR", "en"); empty when none is.
  std::string GetCurrentLanguage() const;
  // Whether the controller's current language code contains "fa".
  static bool CurrentLanguageIsPersian();
  // Sets the index only; the locale chosen at start stays.
  void ChangeLanguage(int languageCode) { _selectedLanguage = languageCode; }

 protected:
  void start() override;
  void onDestroy() override;

 private:
  void selectLocale();

  static inline bool localizationLoaded = false;
  engine::Connection initialized_;
};

}  // namespace Modules::Notification
