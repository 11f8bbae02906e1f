#pragma once
// One store's file on disk. It is replaced atomically: the new content goes
// to a temporary file in the same folder (mode 0600), which is flushed to
// disk and then renamed over the old file, so a crash at any moment leaves
// either the old content or the new one. The folder is created with mode
// 0700. A file that cannot be read, or that its store cannot parse, is moved
// aside as "<name>.corrupt-<UTC time>" with a logged error, so nothing on
// disk is lost when the store starts empty; a part of the file that its
// store cannot use (one value) is kept under the same kind of name with
// writeAside(). The file name is fixed by the store; nothing a caller stores
// ever becomes part of a path.

#include "engine/storage/FileIo.h"
#include "engine/storage/StorageResult.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class StorageFile {
 public:
  // Larger files are not read (they are moved aside instead).
  static constexpr std::size_t kMaxSize = 16u << 20;

  // `description` names the file in log messages ("preference file").
  StorageFile(std::filesystem::path folder, std::string fileName, std::string description,
              FileIo& io = defaultFileIo());

  const std::filesystem::path& folder() const { return folder_; }
  const std::filesystem::path& path() const { return path_; }

  // The file's text, or an empty optional when there is none. Temporary files
  // left by an interrupted write are removed first; an existing file that
  // cannot be read is moved aside and reads as absent.
  std::optional<std::string> load();
  // load() and then `parse(text, error)`, which returns an optional content;
  // a file that does not parse is moved aside with the error and gives none.
  template <typename Parse>
  auto loadWith(Parse parse) -> decltype(parse(std::string_view(), std::declval<std::string&>())) {
    std::optional<std::string> text = load();
    if (!text) return std::nullopt;
    std::string error;
    auto content = parse(*text, error);
    if (!content) moveAside(error);
    return content;
  }
  // Moves the file aside (logging `reason`) and returns where it went.
  std::optional<std::filesystem::path> moveAside(std::string_view reason);
  // Writes `content` to a new file named as moveAside() names one, leaving
  // the file itself as it is. Returns its path; a failure is logged and
  // gives none.
  std::optional<std::filesystem::path> writeAside(std::string_view content) const;
  // Atomically replaces the file with `content`; on failure the old file is
  // untouched and the temporary file is removed.
  StorageStatus replace(std::string_view content);
  // Deletes the file; a file that is already absent is not an error.
  StorageStatus remove();

 private:
  StorageStatus ensureFolder() const;
  // Atomically replaces `target`, a file in the folder, with `content`.
  StorageStatus writeAtomically(const std::filesystem::path& target, std::string_view content) const;
  void removeLeftoverTemporaries();
  std::filesystem::path asideName() const;

  std::filesystem::path folder_;
  std::string fileName_;
  std::filesystem::path path_;
  std::string description_;
  FileIo& io_;
};

}  // namespace engine
