/*
 * Funnels typed reads and writes into one attached store, which this code points to but never
 * deletes. The int, float and string setters write the value and then a second string entry
 * holding the write time; dates and JSON text go through the string setter, so they are stamped
 * the same way. Reads test for the key first and return the caller's default when the store or the
 * key is absent.
 */
#include "core/PlayerPrefsUtility.h"

#include "engine/storage/PreferenceStore.h"

namespace {

engine::PreferenceStore* gStore = nullptr;

constexpr std::string_view kStampSuffix = "_timestamp";

// Stamps share the key space with ordinary values: "score" is stamped under "score_timestamp".
std::string stampKey(std::string_view key) { return std::string(key) + std::string(kStampSuffix); }

// The store for a write; null (with a logged error) when none is attached.
engine::PreferenceStore* writable(std::string_view key) {
  if (gStore == nullptr) engine::Log::error("preferences: no store attached; '{}' was not written", key);
  return gStore;
}

}  // namespace

void PlayerPrefsUtility::SetStore(engine::PreferenceStore* store) { gStore = store; }
engine::PreferenceStore* PlayerPrefsUtility::Store() { return gStore; }

void PlayerPrefsUtility::SetInt(std::string_view key, std::int32_t value) {
  if (auto* store = writable(key)) {
    store->setInt(key, value);
    SetTimestamp(key, std::chrono::system_clock::now());
  }
}

void PlayerPrefsUtility::SetFloat(std::string_view key, float value) {
  if (auto* store = writable(key)) {
    store->setFloat(key, value);
    SetTimestamp(key, std::chrono::system_clock::now());
  }
}

void PlayerPrefsUtility::SetString(std::string_view key, std::string_view value) {
  if (auto* store = writable(key)) {
    store->setString(key, value);
    SetTimestamp(key, std::chrono::system_clock::now());
  }
}

std::int32_t PlayerPrefsUtility::GetInt(std::string_view key, std::int32_t defaultValue) {
  return gStore && gStore->hasKey(key) ? gStore->getInt(key, defaultValue) : defaultValue;
}

float PlayerPrefsUtility::GetFloat(std::string_view key, float defaultValue) {
  return gStore && gStore->hasKey(key) ? gStore->getFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefsUtility::GetString(std::string_view key, std::string_view defaultValue) {
  return gStore && gStore->hasKey(key) ? gStore->getString(key, defaultValue) : std::string(defaultValue);
}

bool PlayerPrefsUtility::GetBool(std::string_view key, bool defaultValue) {
  // Only a stored 1 reads as true; a stored 2 gives false even when the default is true.
  return HasKey(key) ? GetInt(key) == 1 : defaultValue;
}

std::string PlayerPrefsUtility::FormatRoundTrip(DateTime time) {
  // The 7 is the number of fraction digits. A time that cannot be formatted becomes an empty
  // string, which GetDateTime() reads back as its default.
  return json::formatUtcInstant(json::toUtcInstant(time), 7).value_or(std::string());
}

void PlayerPrefsUtility::SetDateTime(std::string_view key, DateTime dateTime) {
  SetString(key, FormatRoundTrip(dateTime));
}

PlayerPrefsUtility::DateTime PlayerPrefsUtility::GetDateTime(std::string_view key, DateTime defaultValue) {
  const std::string text = GetString(key);
  if (text.empty()) return defaultValue;
  // Text that does not parse yields the default, just as a missing key does.
  return json::parseDateTime(text).value_or(defaultValue);
}

PlayerPrefsUtility::DateTime PlayerPrefsUtility::GetTimestamp(std::string_view key) {
  return GetDateTime(stampKey(key), MinDate());
}

bool PlayerPrefsUtility::HasKey(std::string_view key) { return gStore != nullptr && gStore->hasKey(key); }

void PlayerPrefsUtility::DeleteKey(std::string_view key) {
  if (gStore == nullptr) return;
  gStore->deleteKey(key);
  // Needs the store test above, because DeleteTimestamp() uses the store without testing it.
  DeleteTimestamp(key);
}

void PlayerPrefsUtility::DeleteAll() {
  if (gStore != nullptr) gStore->deleteAll();
}

void PlayerPrefsUtility::Save() {
  // "(save)" only fills the key's place in the error logged when no store is attached.
  if (auto* store = writable("(save)")) (void)store->save();
}

void PlayerPrefsUtility::SetSerializedData(std::string_view key, const std::string& json) { SetString(key, json); }

std::optional<std::string> PlayerPrefsUtility::GetSerializedData(std::string_view key) {
  if (!HasKey(key)) return std::nullopt;
  // HasKey() is true only with a store attached, so the pointer is not null here. A stored empty
  // string comes back as a value, not as nullopt.
  return gStore->getString(key);
}

void PlayerPrefsUtility::SetTimestamp(std::string_view key, DateTime time) {
  // Writes to the store directly: going through SetString() would stamp the stamp and recurse
  // without end. Callers must already know that a store is attached.
  gStore->setString(stampKey(key), FormatRoundTrip(time));
}

void PlayerPrefsUtility::DeleteTimestamp(std::string_view key) {
  const std::string stamp = stampKey(key);
  if (gStore->hasKey(stamp)) gStore->deleteKey(stamp);
}

void PlayerPrefsUtility::HandleError(const std::string& message) {
  if (StrictMode) throw std::runtime_error(message);
  engine::Log::warning("{}", message);
}

void PlayerPrefsUtility::RemoveForNull(std::string_view operation, std::string_view what, std::string_view key) {
  engine::Log::warning("{} called with null {} for key '{}'. Removing key.", operation, what, key);
  DeleteKey(key);
}
