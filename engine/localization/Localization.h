#pragma once
// String tables for the display language: an ordered list of locales, the
// selected one, and named tables holding, per locale, texts by key.
//
//   Localization texts;
//   loadLocalizationFolder(texts, "assets/localization");   // LocalizationLoader.h
//   texts.completeInitialization();                          // raises initializationCompleted
//   texts.selectLocale(1);
//   texts.getString("tarnwick-texts", "Coins_Count", FormatArgs{12});
//
// Lookups never throw: a lookup that cannot be answered (not initialised yet,
// no locale selected, unknown table, no entries for the locale, unknown key)
// is logged and gives no text; a text whose placeholders do not match its
// arguments is logged and given with the unmatched parts left as written.

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/localization/PositionalFormat.h"

namespace engine {

struct Locale {
  std::string name;  // shown to people, e.g. "Persian"
  std::string code;  // culture code, e.g. "fa-IR" or "en"
  friend bool operator==(const Locale&, const Locale&) = default;
};

using FormatArgs = std::vector<FormatArg>;
using StringEntries = std::map<std::string, std::string, std::less<>>;

class Localization {
 public:
  // Raised once, when initialisation completes.
  Event<> initializationCompleted;

  bool isInitialized() const { return initialized_; }
  // Marks the tables as ready and raises initializationCompleted; later calls
  // do nothing.
  void completeInitialization();

  // The locales in their configured order. Replacing them clears the selection.
  void setLocales(std::vector<Locale> locales);
  const std::vector<Locale>& locales() const { return locales_; }

  // Selects the locale at `index`; out of range: logged, selection unchanged.
  bool selectLocale(std::size_t index);
  // The selected locale, or null when none is.
  const Locale* selectedLocale() const;

  // Replaces the entries of `table` for the locale with `cultureCode`.
  void setEntries(std::string_view table, std::string_view cultureCode, StringEntries entries);

  // The entry of `key` in `table` for the selected locale, its placeholders
  // filled from `args`; no value when the lookup cannot be answered.
  std::optional<std::string> getString(std::string_view table, std::string_view key,
                                       std::span<const FormatArg> args = {}) const;

 private:
  const StringEntries* entriesFor(std::string_view table, std::string_view key) const;

  bool initialized_ = false;
  std::vector<Locale> locales_;
  std::optional<std::size_t> selected_;
  // table -> culture code -> entries
  std::map<std::string, std::map<std::string, StringEntries, std::less<>>, std::less<>> tables_;
};

}  // namespace engine
