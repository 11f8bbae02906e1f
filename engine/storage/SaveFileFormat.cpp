/*
 * Turns the save file's text into the map of entries and back, with the shared envelope left to
 * the StoreDocument functions. Only the shape of an entry is checked here; parsing stops at the
 * first misshapen one and returns no entries at all.
 */
#include "engine/storage/SaveFileFormat.h"

namespace engine {
namespace {


constexpr std::string_view kFormat = "tarnwick-save";
constexpr std::string_view kBody = "entries";

}  // namespace

std::optional<SaveEntries> parseSaveFile(std::string_view text, std::string& error) {
  std::optional<StoreJson> body = parseStoreDocument(text, kFormat, kBody, error);
  if (!body) return std::nullopt;
  SaveEntries entries;
  for (auto& [key, entry] : body->items()) {
    auto type = entry.is_object() ? entry.find("type") : entry.end();
    auto value = entry.is_object() ? entry.find("value") : entry.end();
    // For an entry that is no object both iterators equal end(), so the || chain stops before type
    // is dereferenced.
    if (entry.size() != 2 || type == entry.end() || value == entry.end() || !type->is_string() ||
        type->get_ref<const std::string&>().empty()) {
      error = "the entry \"" + key + "\" is not a {\"type\", \"value\"} object";
      return std::nullopt;
    }
    entries.insert_or_assign(key, SaveEntry{type->get<std::string>(), std::move(*value)});
  }
  return entries;
}

std::string writeSaveFile(const SaveEntries& entries) {
  StoreJson body = StoreJson::object();
  // SaveEntries is sorted by key, so equal entries give the same text whatever order they were set
  // in.
  for (const auto& [key, entry] : entries) {
    StoreJson slot = StoreJson::object();
    json::appendMember(slot, "type", entry.type);
    json::appendMember(slot, "value", entry.value);
    json::appendMember(body, key, std::move(slot));
  }
  return writeStoreDocument(kFormat, kBody, body);
}

}  // namespace engine
