#pragma once
// Typed access to the player's preference store. Beside every value it
// writes, it stamps key + "_timestamp" with the UTC time of the write
// ("2024-03-05T14:07:09.1234567Z"). Objects, lists and dictionaries are
// stored as versioned JSON text:
//
//   SetObject      {"Version":v,"Data":{...the record...}}
//   SetObjectList  {"Version":v,"Data":{"Items":[...]}}
//   SetDictionary  {"Version":v,"Data":{"Keys":[...],"Values":[...]}}
//
// Reads never change the store and fall back on the caller's default. Bad
// stored data is reported once through HandleError: a logged warning, or an
// exception when StrictMode is on. Nothing is flushed until Save().
//
// The store is the one the application opened; until SetStore() is called
// reads give their defaults and writes are refused with a logged error.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "json/Json.h"

namespace engine {
class PreferenceStore;
}

template <class T>
struct VersionedDataWrapper {
  int Version = 0;
  T Data{};

  static constexpr auto jsonMembers = json::members(json::member("Version", &VersionedDataWrapper::Version),
                                                    json::member("Data", &VersionedDataWrapper::Data));
};

template <class T>
struct ListWrapper {
  std::vector<T> Items;

  static constexpr auto jsonMembers = json::members(json::member("Items", &ListWrapper::Items));
};

// Keys[i] belongs with Values[i].
template <class TKey, class TValue>
struct DictWrapper {
  std::vector<TKey> Keys;
  std::vector<TValue> Values;

  static constexpr auto jsonMembers =
      json::members(json::member("Keys", &DictWrapper::Keys), json::member("Values", &DictWrapper::Values));
};

class PlayerPrefsUtility {
 public:
  using DateTime = json::TimePoint;
  // Upgrades stored data of an older version in place: (stored version,
  // current version, the stored "Data" tree) -> whether it succeeded.
  using MigrateHook = std::function<bool(int storedVersion, int currentVersion, json::Tree& data)>;

  static constexpr char NamespaceSeparator = '/';
  static inline bool StrictMode = false;
  static inline int CurrentDataVersion = 1;
  static inline MigrateHook OnMigrate;

  // The store every operation uses; null detaches it.
  static void SetStore(engine::PreferenceStore* store);
  static engine::PreferenceStore* Store();

  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
  // True when the stored integer is 1.
  static bool GetBool(std::string_view key, bool defaultValue = false);

  // The earliest time a DateTime holds; the default of the date reads.
  static DateTime MinDate() { return DateTime::min(); }
  static void SetDateTime(std::string_view key, DateTime dateTime);
  static DateTime GetDateTime(std::string_view key, DateTime defaultValue = MinDate());

  template <class T>
  static void SetObject(std::string_view key, const T* obj, int version = 1);
  template <class T>
  static void SetObject(std::string_view key, const T& obj, int version = 1) {
    SetObject(key, &obj, version);
  }
  template <class T>
  static T GetObject(std::string_view key, T defaultValue = T{}) {
    return DeserializeVersionedData<T>(key, GetSerializedData(key), std::move(defaultValue));
  }
  template <class T>
  static bool TryGetObject(std::string_view key, std::optional<T>& result);

  template <class T>
  static void SetObjectList(std::string_view key, const std::vector<T>* list, int version = 1);
  template <class T>
  static void SetObjectList(std::string_view key, const std::vector<T>& list, int version = 1) {
    SetObjectList(key, &list, version);
  }
  template <class T>
  static std::vector<T> GetObjectList(std::string_view key, std::optional<std::vector<T>> defaultValue = std::nullopt);

  template <class TKey, class TValue>
  static void SetDictionary(std::string_view key, const std::map<TKey, TValue>* dict, int version = 1);
  template <class TKey, class TValue>
  static void SetDictionary(std::string_view key, const std::map<TKey, TValue>& dict, int version = 1) {
    SetDictionary(key, &dict, version);
  }
  template <class TKey, class TValue>
  static std::map<TKey, TValue> GetDictionary(std::string_view key,
                                              std::optional<std::map<TKey, TValue>> defaultValue = std::nullopt);

  // When `key` was last written; MinDate() when it has no readable stamp.
  static DateTime GetTimestamp(std::string_view key);
  static bool HasKey(std::string_view key);
  // Deletes the key and its stamp.
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the store to disk.
  static void Save();

  // The elements joined with '/'.
  template <class... Elements>
  static std::string WithNamespace(const Elements&... elements) {
    std::string path;
    ((path += (path.empty() ? "" : std::string(1, NamespaceSeparator)), path += std::string_view(elements)), ...);
    return path;
  }

  // The round-trip text of a UTC time: seven fraction digits and 'Z'.
  static std::string FormatRoundTrip(DateTime time);

 private:
  static void SetSerializedData(std::string_view key, const std::string& json);
  static std::optional<std::string> GetSerializedData(std::string_view key);
  static void SetTimestamp(std::string_view key, DateTime time);
  static void DeleteTimestamp(std::string_view key);
  static void HandleError(const std::string& message);
  // Warns (never raises) and deletes the key: a Set operation given nothing.
  static void RemoveForNull(std::string_view operation, std::string_view what, std::string_view key);

  template <class T>
  static T DeserializeVersionedData(std::string_view key, const std::optional<std::string>& json, T defaultValue);
  // The same, telling whether the stored data was used.
  template <class T>
  static std::optional<T> ReadVersionedData(std::string_view key, const std::optional<std::string>& json);
};

template <class T>
void PlayerPrefsUtility::SetObject(std::string_view key, const T* obj, int version) {
  if (obj == nullptr) return RemoveForNull("SetObject", "object", key);
  SetSerializedData(key, json::write(VersionedDataWrapper<T>{version, *obj}));
}

template <class T>
bool PlayerPrefsUtility::TryGetObject(std::string_view key, std::optional<T>& result) {
  result.reset();
  const auto stored = GetSerializedData(key);
  if (!stored || stored->empty()) return false;
  result = ReadVersionedData<T>(key, stored);
  return result.has_value();
}

template <class T>
void PlayerPrefsUtility::SetObjectList(std::string_view key, const std::vector<T>* list, int version) {
  if (list == nullptr) return RemoveForNull("SetObjectList", "list", key);
  SetSerializedData(key, json::write(VersionedDataWrapper<ListWrapper<T>>{version, ListWrapper<T>{*list}}));
}

template <class T>
std::vector<T> PlayerPrefsUtility::GetObjectList(std::string_view key, std::optional<std::vector<T>> defaultValue) {
  if (auto wrapper = ReadVersionedData<ListWrapper<T>>(key, GetSerializedData(key))) return std::move(wrapper->Items);
  return defaultValue ? std::move(*defaultValue) : std::vector<T>{};
}

template <class TKey, class TValue>
void PlayerPrefsUtility::SetDictionary(std::string_view key, const std::map<TKey, TValue>* dict, int version) {
  if (dict == nullptr) return RemoveForNull("SetDictionary", "dictionary", key);
  DictWrapper<TKey, TValue> wrapper;
  for (const auto& [k, v] : *dict) {
    wrapper.Keys.push_back(k);
    wrapper.Values.push_back(v);
  }
  SetSerializedData(key, json::write(VersionedDataWrapper<DictWrapper<TKey, TValue>>{version, std::move(wrapper)}));
}

template <class TKey, class TValue>
std::map<TKey, TValue> PlayerPrefsUtility::GetDictionary(std::string_view key,
                                                         std::optional<std::map<TKey, TValue>> defaultValue) {
  if (auto wrapper = ReadVersionedData<DictWrapper<TKey, TValue>>(key, GetSerializedData(key))) {
    if (wrapper->Keys.size() == wrapper->Values.size()) {
      std::map<TKey, TValue> dict;
      for (std::size_t i = 0; i < wrapper->Keys.size(); ++i) dict.insert_or_assign(wrapper->Keys[i], wrapper->Values[i]);
      return dict;
    }
    HandleError("Stored dictionary for key '" + std::string(key) + "' has " + std::to_string(wrapper->Keys.size()) +
                " keys and " + std::to_string(wrapper->Values.size()) + " values.");
  }
  return defaultValue ? std::move(*defaultValue) : std::map<TKey, TValue>{};
}

template <class T>
T PlayerPrefsUtility::DeserializeVersionedData(std::string_view key, const std::optional<std::string>& json,
                                               T defaultValue) {
  if (auto data = ReadVersionedData<T>(key, json)) return std::move(*data);
  return defaultValue;
}

template <class T>
std::optional<T> PlayerPrefsUtility::ReadVersionedData(std::string_view key, const std::optional<std::string>& json) {
  if (!json || json->empty()) return std::nullopt;
  const std::string name(key);
  const auto failed = [&](const json::Error& error) {
    HandleError("Failed to deserialize key '" + name + "': " + error.describe());
    return std::nullopt;
  };
  auto tree = json::parse(*json);
  if (!tree) return failed(tree.error());
  if (!tree->is_object()) return failed(json::Error{"", "expected an object, got " + std::string(tree->type_name())});
  const auto data = tree->find("Data");
  if (data == tree->end() || data->is_null()) {
    HandleError("Deserialized object for key '" + name + "' is null or invalid.");
    return std::nullopt;
  }
  int version = 0;
  if (const auto stored = tree->find("Version"); stored != tree->end()) {
    auto read = json::fromTree<int>(*stored);
    if (!read) return failed(read.error());
    version = *read;
  }
  if (version != CurrentDataVersion && OnMigrate) {
    if (!OnMigrate(version, CurrentDataVersion, *data)) {
      HandleError("Migration failed for key '" + name + "' from version " + std::to_string(version) + " to " +
                  std::to_string(CurrentDataVersion) + ".");
      return std::nullopt;
    }
  }
  auto value = json::fromTree<T>(*data);
  if (!value) return failed(value.error());
  return std::move(*value);
}
