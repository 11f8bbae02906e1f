#pragma once
// Reads locales and string tables from JSON.
//
// Folder layout (assets/localization/ in the program):
//   locales.json               [{"name": "English", "code": "en"}, {"name": "Persian", "code": "fa-IR"}]
//   <table>/<culture>.json     {"Loading_Loading": "در حال بارگذاری", "Coins_Count": "{0} سکه"}
// The order of locales.json is the order of the locales. Every folder is a
// table and every .json file in it the table's texts for the culture named
// by the file.
//
// Bad input is logged as an error and skipped: a file that cannot be read or
// parsed changes nothing, an invalid locale or a non-text entry is left out
// and the rest of its file is kept. Each function returns false when it
// logged such an error. Loading does not complete the initialisation; the
// caller does, whatever the outcome, so that the program never waits for it.

#include <filesystem>
#include <string_view>

#include "engine/localization/Localization.h"

namespace engine {

bool loadLocalizationFolder(Localization& localization, const std::filesystem::path& folder);

// `source` names the data in error messages (a file path, or a test's label).
bool loadLocales(Localization& localization, std::string_view json, std::string_view source);
bool loadStringTable(Localization& localization, std::string_view table, std::string_view cultureCode,
                     std::string_view json, std::string_view source);

}  // namespace engine
