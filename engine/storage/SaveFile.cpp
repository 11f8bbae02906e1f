#include "engine/storage/SaveFile.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

SaveFile::SaveFile() : SaveFile(Application::currentDataPath()) {}

SaveFile::SaveFile(std::filesystem::path folder, FileIo& io)
    : file_(std::move(folder), std::string(kFileName), "save file", io) {
  if (auto loaded = file_.loadWith(parseSaveFile)) entries_ = std::move(*loaded);
}

SaveFile::~SaveFile() {
  if (dirty_) write();
}

StorageStatus SaveFile::addHandler(std::unique_ptr<SaveTypeHandlerBase> handler) {
  StorageStatus status = codec_.addHandler(std::move(handler));
  if (!status) Log::error("Save file type handler refused: {}", status.message());
  return status;
}

StorageStatus SaveFile::store(std::string_view key, std::string type, StoreJson value) {
  if (!nestingWithin(value, kMaxSaveValueNesting)) {
    return rejected(key, StorageError::BadValue, "the value nests too deeply");
  }
  entries_.insert_or_assign(std::string(key), SaveEntry{std::move(type), std::move(value)});
  forgetKeptAside(key);
  dirty_ = true;
  return write();
}

StorageStatus SaveFile::rejected(std::string_view key, StorageError error, std::string_view why) const {
  std::string message = fmt::format("Cannot store \"{}\" in the save file: {}", key, why);
  Log::error("{}", message);
  return StorageStatus::failure(error, std::move(message));
}

StorageStatus SaveFile::write() {
  StorageStatus status = file_.replace(writeSaveFile(entries_));
  if (status) {
    dirty_ = false;
  } else {
    Log::error("Could not write the save file: {}", status.message());
  }
  return status;
}

StorageStatus SaveFile::deleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return StorageStatus::success();
  entries_.erase(it);
  forgetKeptAside(key);
  dirty_ = true;
  return write();
}

StorageStatus SaveFile::deleteFile() {
  entries_.clear();
  keptAside_.clear();
  StorageStatus status = file_.remove();
  // When the file stays, a later write replaces it with the empty content.
  dirty_ = !status.ok();
  if (!status) Log::error("Could not delete the save file: {}", status.message());
  return status;
}

StorageStatus SaveFile::save() { return dirty_ ? write() : StorageStatus::success(); }

void SaveFile::keepAside(std::string_view key, const SaveEntry& entry, std::string_view why) const {
  if (!keptAside_.emplace(key).second) return;
  SaveEntries alone;
  alone.emplace(std::string(key), entry);
  if (std::optional<std::filesystem::path> aside = file_.writeAside(writeSaveFile(alone))) {
    Log::error("{}; kept a copy of the value in {}", why, aside->string());
  } else {
    Log::error("{}", why);
  }
}

void SaveFile::forgetKeptAside(std::string_view key) {
  if (auto it = keptAside_.find(key); it != keptAside_.end()) keptAside_.erase(it);
}

const SaveEntry* SaveFile::find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

std::string SaveFile::missingMessage(std::string_view key) {
  return fmt::format("Key \"{}\" is not in the save file", key);
}

std::string SaveFile::wrongTypeMessage(std::string_view key, std::string_view stored, std::string_view asked) {
  return fmt::format("Key \"{}\" holds a {}, not a {}", key, stored, asked);
}

std::string SaveFile::badValueMessage(std::string_view key, std::string_view why) {
  return fmt::format("Key \"{}\" cannot be read: {}", key, why);
}

}  // namespace engine
