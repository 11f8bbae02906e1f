#pragma once
// The key/value save file: typed values under text keys (the built-in types
// and the custom type handlers of SaveCodec.h).
//
// Writing: every change (set, deleteKey) is written to disk before the call
// returns, so a value that was set survives a crash. Each write replaces the
// whole file atomically (see StorageFile.h); the file is small, and a write
// costs one file write and two flushes. When a write fails the change stays in
// memory, the failure is logged and returned, and the next change, save() or
// the destructor writes again.
//
// Reading: get<T>(key) fails with MissingKey when nothing is stored, with
// WrongType when the key holds another type and with BadValue when the stored
// value cannot be read as T; a failure never carries a value. Such a value
// (WrongType, BadValue) is copied aside the first time it fails, as a save
// file of that entry alone named like a corrupt file kept aside (see
// StorageFile.h), with one logged error: the value stays where it is until a
// set replaces it, and the copy keeps it after that.
//
// The file is "save.json" in the store's folder (the user data folder by
// default); its format is described in SaveFileFormat.h. A corrupt file is
// moved aside at load with a logged error and the save file starts empty.

#include "engine/storage/FileIo.h"
#include "engine/storage/SaveCodec.h"
#include "engine/storage/SaveFileFormat.h"
#include "engine/storage/StorageFile.h"
#include "engine/storage/StorageResult.h"

#include <filesystem>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

namespace save_detail {
// Texts of any kind (literals, views) are stored and read as std::string.
template <typename T>
using Stored = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, T>;
}  // namespace save_detail

class SaveFile {
 public:
  static constexpr std::string_view kFileName = "save.json";

  // Loads the save file from the application's data folder, Application::dataPath
  // (Application::defaultDataPath() when no engine exists).
  SaveFile();
  // Loads the save file from `folder`; `io` replaces the file system calls of a write.
  explicit SaveFile(std::filesystem::path folder, FileIo& io = defaultFileIo());
  // Writes changes whose write had failed.
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Registers the handler of a custom type (see SaveCodec::addHandler); a
  // failure is logged.
  StorageStatus addHandler(std::unique_ptr<SaveTypeHandlerBase> handler);
  const SaveCodec& codec() const { return codec_; }

  // Stores the value and writes the file. Fails with NoHandler or BadValue
  // (nothing changes) or WriteFailed (the value is kept in memory).
  template <typename T>
  StorageStatus set(std::string_view key, const T& value) {
    using S = save_detail::Stored<T>;
    try {
      std::string type = codec_.typeName<S>();
      StoreJson tree;
      if constexpr (std::is_same_v<S, T>) {
        tree = codec_.encode<S>(value);
      } else {
        tree = codec_.encode<S>(S(value));
      }
      return store(key, std::move(type), std::move(tree));
    } catch (const SaveValueError& e) {
      return rejected(key, e.error(), e.what());
    } catch (const std::exception& e) {  // a handler's own error
      return rejected(key, StorageError::BadValue, e.what());
    }
  }

  template <typename T>
  StorageResult<T> get(std::string_view key) const {
    static_assert(std::is_same_v<save_detail::Stored<T>, T>, "texts are read as std::string");
    const SaveEntry* entry = find(key);
    if (entry == nullptr) return StorageResult<T>::failure(StorageError::MissingKey, missingMessage(key));
    try {
      std::string type = codec_.typeName<T>();
      if (type != entry->type) {
        return unreadable<T>(key, *entry, StorageError::WrongType, wrongTypeMessage(key, entry->type, type));
      }
      return StorageResult<T>::success(codec_.decode<T>(entry->value));
    } catch (const SaveValueError& e) {
      // NoHandler is the program's own gap, not a fault of the stored value.
      if (e.error() != StorageError::BadValue) {
        return StorageResult<T>::failure(e.error(), badValueMessage(key, e.what()));
      }
      return unreadable<T>(key, *entry, StorageError::BadValue, badValueMessage(key, e.what()));
    } catch (const std::exception& e) {  // a handler's own error
      return unreadable<T>(key, *entry, StorageError::BadValue, badValueMessage(key, e.what()));
    }
  }

  // The stored value, or `defaultValue` on any failure of get<T>(key).
  template <typename T>
  save_detail::Stored<T> get(std::string_view key, const T& defaultValue) const {
    using S = save_detail::Stored<T>;
    return get<S>(key).valueOr(S(defaultValue));
  }

  bool hasKey(std::string_view key) const { return find(key) != nullptr; }
  // Removes the key and writes the file; a missing key changes nothing.
  StorageStatus deleteKey(std::string_view key);
  // Deletes the file and everything held in memory.
  StorageStatus deleteFile();
  // Writes changes whose write had failed; nothing to do otherwise.
  StorageStatus save();
  bool hasUnsavedChanges() const { return dirty_; }

  const std::filesystem::path& filePath() const { return file_.path(); }

 private:
  StorageStatus store(std::string_view key, std::string type, StoreJson value);
  StorageStatus rejected(std::string_view key, StorageError error, std::string_view why) const;
  template <typename T>
  StorageResult<T> unreadable(std::string_view key, const SaveEntry& entry, StorageError error,
                              std::string message) const {
    keepAside(key, entry, message);
    return StorageResult<T>::failure(error, std::move(message));
  }
  // Copies an entry that failed a read aside, once per key until it is replaced.
  void keepAside(std::string_view key, const SaveEntry& entry, std::string_view why) const;
  void forgetKeptAside(std::string_view key);
  StorageStatus write();
  const SaveEntry* find(std::string_view key) const;
  static std::string missingMessage(std::string_view key);
  static std::string wrongTypeMessage(std::string_view key, std::string_view stored, std::string_view asked);
  static std::string badValueMessage(std::string_view key, std::string_view why);

  StorageFile file_;
  SaveCodec codec_;
  SaveEntries entries_;
  // Keys whose unreadable value has been copied aside (reads stay const).
  mutable std::set<std::string, std::less<>> keptAside_;
  bool dirty_ = false;
};

}  // namespace engine
