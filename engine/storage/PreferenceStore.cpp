#include "engine/storage/PreferenceStore.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

PreferenceStore::PreferenceStore() : PreferenceStore(Application::currentDataPath()) {}

PreferenceStore::PreferenceStore(std::filesystem::path folder, FileIo& io)
    : file_(std::move(folder), std::string(kFileName), "preference file", io) {
  if (auto loaded = file_.loadWith(parsePreferenceFile)) values_ = std::move(*loaded);
}

void PreferenceStore::set(std::string_view key, PreferenceValue value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  dirty_ = true;
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) { set(key, value); }
void PreferenceStore::setFloat(std::string_view key, float value) { set(key, value); }
void PreferenceStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

template <typename T>
const T* PreferenceStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
  const std::int32_t* value = find<std::int32_t>(key);
  return value ? *value : defaultValue;
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
  const float* value = find<float>(key);
  return value ? *value : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void PreferenceStore::deleteAll() {
  values_.clear();
  dirty_ = true;
}

StorageStatus PreferenceStore::save() {
  if (!dirty_) return StorageStatus::success();
  StorageStatus status = file_.replace(writePreferenceFile(values_));
  if (status) {
    dirty_ = false;
  } else {
    Log::error("Could not save the preferences: {}", status.message());
  }
  return status;
}

}  // namespace engine
