#include "tournaments/KnockoutCupSettingsData.h"

#include "core/PlayerPrefsUtility.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "json/Json.h"

std::optional<KnockoutCupSettingsDataRecord> KnockoutCupSettingsData::KnockoutCupSettingsDataRecord() {
  if (held_) return held_;
  engine::PreferenceStore* store = PlayerPrefsUtility::Store();
  if (!store || !store->hasKey(KnockoutCupSettingsDataSaveKey)) return std::nullopt;
  const std::string text = store->getString(KnockoutCupSettingsDataSaveKey);
  if (text == "null") return std::nullopt;
  auto stored = json::read<::KnockoutCupSettingsDataRecord>(text);
  if (!stored) {
    engine::Log::warning("The stored knockout-cup settings cannot be read: {}", stored.error().describe());
    return std::nullopt;
  }
  return std::move(stored).value();
}

void KnockoutCupSettingsData::SetKnockoutCupSettingsDataRecord(std::optional<::KnockoutCupSettingsDataRecord> record) {
  held_ = std::move(record);
  // The stored copy is exactly the record's text: no version wrapper, no time stamp.
  if (engine::PreferenceStore* store = PlayerPrefsUtility::Store()) {
    store->setString(KnockoutCupSettingsDataSaveKey, held_ ? json::write(*held_) : std::string("null"));
    store->save();
  } else {
    engine::Log::error("No preference store: the knockout-cup settings are kept in memory only");
  }
  OnKnockoutDataUpdate();
}
