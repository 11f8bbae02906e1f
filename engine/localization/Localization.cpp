/*
 * Keeps the locales, the selected index and the string tables, and answers text lookups from them.
 * A lookup passes through entriesFor, which checks state, locale and table in turn, then finds the
 * key and fills in the placeholders. Lookups give nothing until completeInitialization has run and
 * a locale is selected.
 */
#include "engine/localization/Localization.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

void Localization::completeInitialization() {
  if (initialized_) return;
  // Set before the event is raised, so handlers can already look up texts and a nested call
  // returns at once.
  initialized_ = true;
  initializationCompleted();
}

void Localization::setLocales(std::vector<Locale> locales) {
  locales_ = std::move(locales);
  // The index refers to the old list and could point past the end of the new one.
  selected_.reset();
}

bool Localization::selectLocale(std::size_t index) {
  if (index >= locales_.size()) {
    Log::error("Cannot select locale {}: {} locale(s) available", index, locales_.size());
    return false;
  }
  selected_ = index;
  return true;
}

const Locale* Localization::selectedLocale() const { return selected_ ? &locales_[*selected_] : nullptr; }

// Replaces the whole entry set rather than merging; the table's other cultures stay. The code need
// not be among the locales.
void Localization::setEntries(std::string_view table, std::string_view cultureCode, StringEntries entries) {
  auto& byLocale = tables_.try_emplace(std::string(table)).first->second;
  byLocale.insert_or_assign(std::string(cultureCode), std::move(entries));
}

const StringEntries* Localization::entriesFor(std::string_view table, std::string_view key) const {
  if (!initialized_) {
    Log::warning("Text '{}' looked up before localisation was initialised", key);
    return nullptr;
  }
  const Locale* locale = selectedLocale();
  if (locale == nullptr) {
    Log::warning("Text '{}' looked up with no locale selected", key);
    return nullptr;
  }
  auto tableIt = tables_.find(table);
  if (tableIt == tables_.end()) {
    Log::error("Text '{}' looked up in unknown string table '{}'", key, table);
    return nullptr;
  }
  // Codes must match exactly: entries stored under "fa" are not found for "fa-IR".
  auto localeIt = tableIt->second.find(locale->code);
  if (localeIt == tableIt->second.end()) {
    Log::error("String table '{}' has no texts for locale '{}' (looking up '{}')", table, locale->code, key);
    return nullptr;
  }
  return &localeIt->second;
}

std::optional<std::string> Localization::getString(std::string_view table, std::string_view key,
                                                   std::span<const FormatArg> args) const {
  const StringEntries* entries = entriesFor(table, key);
  if (entries == nullptr) return std::nullopt;
  auto it = entries->find(key);
  if (it == entries->end()) {
    // selectedLocale() cannot be null here, because entriesFor returned entries.
    Log::warning("No text '{}' in string table '{}' for locale '{}'", key, table, selectedLocale()->code);
    return std::nullopt;
  }
  FormattedText formatted = formatPositional(it->second, args);
  if (!formatted.problem.empty()) {
    Log::warning("Text '{}' of string table '{}' ({}): {}", key, table, selectedLocale()->code, formatted.problem);
  }
  return std::move(formatted.text);
}

}  // namespace engine
