#pragma once
// The player's preferences: 32-bit integers, floats and texts under text
// keys. Values are kept in memory and written to disk only by save(); the
// owner calls it after changes that must survive and at application quit
// (nothing is written on destruction). Reading a missing key, or a key that
// holds another type, gives the caller's default.
//
// The file is "preferences.json" in the store's folder (the user data folder
// by default); its format is described in PreferenceFile.h. It is written
// atomically; a corrupt file is moved aside at load with a logged error and
// the store starts empty (see StorageFile.h).

#include "engine/storage/FileIo.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/StorageFile.h"
#include "engine/storage/StorageResult.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  // Loads the store from the application's data folder, Application::dataPath
  // (Application::defaultDataPath() when no engine exists).
  PreferenceStore();
  // Loads the store from `folder`; `io` replaces the file system calls of a write.
  explicit PreferenceStore(std::filesystem::path folder, FileIo& io = defaultFileIo());

  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // Writes the values when anything changed since the last successful save.
  // A failure is logged and returned; the values stay in memory and the next
  // save() tries again.
  StorageStatus save();
  bool hasUnsavedChanges() const { return dirty_; }

  const std::filesystem::path& filePath() const { return file_.path(); }

 private:
  void set(std::string_view key, PreferenceValue value);
  template <typename T>
  const T* find(std::string_view key) const;

  StorageFile file_;
  PreferenceMap values_;
  bool dirty_ = false;
};

}  // namespace engine
