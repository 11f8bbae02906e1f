/*
 * Holds the cup settings for the whole program: ReadReply turns a server reply into a record, the
 * setter keeps it in memory and in the preferences, and the getter returns it from either.
 * FindTicket then looks up one ticket in such a record.
 */
#include "tournaments/KnockoutCupSettingsData.h"

#include "core/PlayerPrefsUtility.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "json/Json.h"
#include "network/converters/TreeLookup.h"

std::optional<KnockoutCupSettingsDataRecord> KnockoutCupSettingsData::KnockoutCupSettingsDataRecord() {
  if (held_) return held_;
  engine::PreferenceStore* store = PlayerPrefsUtility::Store();
  if (!store || !store->hasKey(KnockoutCupSettingsDataSaveKey)) return std::nullopt;
  const std::string text = store->getString(KnockoutCupSettingsDataSaveKey);
  // The setter writes this text for an empty record, so it means no settings, not a damaged entry,
  // and is not logged.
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
  // Raised last, so listeners that call the getter see the new record.
  OnKnockoutDataUpdate();
}

std::optional<::KnockoutCupSettingsDataRecord> KnockoutCupSettingsData::ReadReply(std::string_view response) {
  auto tree = json::parse(response);
  if (!tree || !tree->is_object()) {
    engine::Log::warning("The knockout-cup settings reply is not an object");
    return std::nullopt;
  }
  const json::Tree* member = content::memberIgnoringCase(*tree, "knockoutData");
  if (!member || member->is_null()) return std::nullopt;
  json::Tree data = *member;
  if (data.is_object() && !content::memberIgnoringCase(data, "knockoutTickets")) {
    if (const json::Tree* list = content::memberIgnoringCase(data, "KnockoutAvaiableTickets")) {
      // The list lies inside `data`, and adding a member there may move it, so it is copied first.
      json::Tree copy = *list;
      data["knockoutTickets"] = std::move(copy);
    }
  }
  auto record = json::fromTree<::KnockoutCupSettingsDataRecord>(data);
  if (!record) {
    engine::Log::warning("The knockout-cup settings cannot be read: {}", record.error().describe());
    return std::nullopt;
  }
  return std::move(record).value();
}

const KnockoutTicket* KnockoutCupSettingsData::FindTicket(const ::KnockoutCupSettingsDataRecord& record,
                                                          KnockoutTicketType type) {
  for (const KnockoutTicket& ticket : record.KnockoutAvaiableTickets) {
    // The first ticket of the type settles the search: without a price it gives null, and later
    // ones are not looked at. The pointer refers into `record` and is valid only as long as that
    // is.
    if (ticket.TicketType == type) return ticket.Price ? &ticket : nullptr;
  }
  return nullptr;
}
