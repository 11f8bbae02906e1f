/*
 * Loads, replaces and sets aside one store's file. load() clears leftover temporaries, then
 * returns the text or moves the unreadable file aside. replace() and writeAside() share
 * writeAtomically() and differ only in the target they pass. The writing, flushing and renaming go
 * through io_, while opening, reading and deleting call the system directly.
 */
#include "engine/storage/StorageFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// Names the temporaries in writeAtomically() and finds them again in removeLeftoverTemporaries();
// the two must agree or leftovers pile up.
constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::string_view kAsideInfix = ".corrupt-";

std::string errorText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Owns one descriptor. A negative number means none, so the result of a failed open can be wrapped
// first and tested through get().
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and reports the error a delayed write may surface at close.
  int close() {
    int result = ::close(fd_) == 0 ? 0 : errno;
    // Cleared even when the close failed, so the destructor cannot close a number the system may
    // have given to another file since.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// Gives for example "20240305T140709Z". Two calls within one second give the same text, which
// asideName() has to resolve.
std::string utcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  ::gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

// Reads a whole regular file; the error text says why it could not.
std::optional<std::string> readWhole(int fd, std::string& error) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = errorText(errno);
    return std::nullopt;
  }
  // Opening a folder for reading succeeds, so a folder under the file's name is caught here.
  if (!S_ISREG(info.st_mode)) {
    error = "not a regular file";
    return std::nullopt;
  }
  // Refuses an oversized file before reading any of it; a file of exactly 16 MiB still passes.
  if (static_cast<std::uintmax_t>(info.st_size) > StorageFile::kMaxSize) {
    error = "larger than " + std::to_string(StorageFile::kMaxSize >> 20) + " MiB";
    return std::nullopt;
  }
  std::string text;
  char chunk[8192];
  for (;;) {
    ssize_t count = ::read(fd, chunk, sizeof chunk);
    if (count < 0) {
      // A signal interrupted the read before any data came; the call is simply repeated.
      if (errno == EINTR) continue;
      error = errorText(errno);
      return std::nullopt;
    }
    // End of file. An empty file yields an empty text, not an empty optional, so it counts as
    // present and the parser judges it.
    if (count == 0) return text;
    text.append(chunk, static_cast<std::size_t>(count));
    // Checked again because the file may have grown since fstat() gave its size.
    if (text.size() > StorageFile::kMaxSize) {
      error = "larger than " + std::to_string(StorageFile::kMaxSize >> 20) + " MiB";
      return std::nullopt;
    }
  }
}

}  // namespace

// path_ is built from the members, not the parameters, which have been moved from by then; this
// relies on folder_ and fileName_ being declared before it. io_ is only referenced and must
// outlive this object.
StorageFile::StorageFile(std::filesystem::path folder, std::string fileName, std::string description, FileIo& io)
    : folder_(std::move(folder)),
      fileName_(std::move(fileName)),
      path_(folder_ / fileName_),
      description_(std::move(description)),
      io_(io) {}

std::optional<std::string> StorageFile::load() {
  removeLeftoverTemporaries();
  FileDescriptor fd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    // No file, or no folder on the way to it, is the normal first run. Other errors, such as
    // missing read permission, mean something is there, so it is moved out of the way of the next
    // write.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    moveAside("cannot be opened: " + errorText(errno));
    return std::nullopt;
  }
  std::string error;
  std::optional<std::string> text = readWhole(fd.get(), error);
  if (!text) moveAside("cannot be read: " + error);
  return text;
}

std::filesystem::path StorageFile::asideName() const {
  std::string base = fileName_ + std::string(kAsideInfix) + utcStamp();
  std::filesystem::path candidate = folder_ / base;
  std::error_code ignored;
  // symlink_status() does not follow links, so a dangling link also counts as a taken name. A
  // second file in the same second gets "-2" at its end, the next "-3".
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored)); ++n) {
    candidate = folder_ / (base + "-" + std::to_string(n));
  }
  return candidate;
}

std::optional<std::filesystem::path> StorageFile::moveAside(std::string_view reason) {
  std::filesystem::path aside = asideName();
  if (int error = io_.rename(path_.c_str(), aside.c_str()); error != 0) {
    Log::error("The {} {} is unusable ({}) and could not be moved aside ({}); starting empty", description_,
               path_.string(), reason, errorText(error));
    return std::nullopt;
  }
  Log::error("The {} {} is unusable ({}); moved it to {} and starting empty", description_, path_.string(), reason,
             aside.string());
  return aside;
}

std::optional<std::filesystem::path> StorageFile::writeAside(std::string_view content) const {
  std::filesystem::path aside = asideName();
  if (StorageStatus status = writeAtomically(aside, content); !status) {
    Log::error("Could not keep a copy beside the {}: {}", description_, status.message());
    return std::nullopt;
  }
  return aside;
}

StorageStatus StorageFile::ensureFolder() const {
  std::filesystem::path partial;
  for (const std::filesystem::path& part : folder_) {
    partial /= part;
    // Creates the folder level by level, parents first. EEXIST is the usual answer for the upper
    // levels, but a plain file gives it too, hence the is_directory() test after the loop.
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
      return StorageStatus::failure(StorageError::WriteFailed,
                                    "cannot create folder " + partial.string() + ": " + errorText(errno));
    }
  }
  std::error_code error;
  if (!std::filesystem::is_directory(folder_, error)) {
    return StorageStatus::failure(StorageError::WriteFailed, folder_.string() + " is not a folder");
  }
  return StorageStatus::success();
}

StorageStatus StorageFile::replace(std::string_view content) { return writeAtomically(path_, content); }

StorageStatus StorageFile::writeAtomically(const std::filesystem::path& target, std::string_view content) const {
  if (StorageStatus folder = ensureFolder(); !folder) return folder;

  // The temporary lies in the target's folder because rename() cannot cross file systems.
  // mkostemp() overwrites the six X in place, so it needs a writable, null-terminated buffer,
  // which afterwards holds the real name.
  std::string pattern = (folder_ / (fileName_ + std::string(kTemporaryInfix) + "XXXXXX")).string();
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  // Takes the error as a value, since unlink() may overwrite errno before the message is built.
  auto fail = [&](std::string_view step, int error) {
    ::unlink(temporary.data());
    return StorageStatus::failure(StorageError::WriteFailed, fmt::format("cannot {} {}: {}", step,
                                                                         target.string(), errorText(error)));
  };
  // Returns without fail(): no temporary exists yet that would have to be removed.
  if (fd.get() < 0) {
    return StorageStatus::failure(StorageError::WriteFailed,
                                  "cannot create a temporary file in " + folder_.string() + ": " + errorText(errno));
  }
  if (::fchmod(fd.get(), 0600) != 0) return fail("set the mode of", errno);
  if (int error = io_.writeAll(fd.get(), content); error != 0) return fail("write", error);
  // The flush must come before the rename. Otherwise the new name could reach the disk ahead of
  // the data, and a crash would leave an incomplete file in place of the old one.
  if (int error = io_.sync(fd.get()); error != 0) return fail("flush", error);
  // Closed by hand because the destructor would drop the error.
  if (int error = fd.close(); error != 0) return fail("close", error);
  if (int error = io_.rename(temporary.data(), target.c_str()); error != 0) return fail("replace", error);

  // Make the rename itself durable; the new content is in place either way.
  FileDescriptor folderFd(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Only a warning: the target already holds the new content, and a failure would tell the caller
  // that the old one is still there.
  if (folderFd.get() < 0 || io_.sync(folderFd.get()) != 0) {
    Log::warning("Could not flush folder {} after writing the {}", folder_.string(), description_);
  }
  return StorageStatus::success();
}

StorageStatus StorageFile::remove() {
  if (::unlink(path_.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) {
    return StorageStatus::failure(StorageError::WriteFailed,
                                  "cannot delete " + path_.string() + ": " + errorText(errno));
  }
  return StorageStatus::success();
}

void StorageFile::removeLeftoverTemporaries() {
  std::error_code error;
  std::filesystem::directory_iterator it(folder_, error);
  if (error) return;
  const std::string prefix = fileName_ + std::string(kTemporaryInfix);
  // Names are collected first and deleted afterwards, because it is unspecified whether a
  // directory iterator notices entries removed during the walk.
  std::vector<std::filesystem::path> leftovers;
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) break;
    std::string name = it->path().filename().string();
    // Matches "save.json.tmp-a1B2c3" but neither "save.json" itself nor its ".corrupt-" copies.
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) leftovers.push_back(it->path());
  }
  for (const std::filesystem::path& leftover : leftovers) {
    Log::warning("Removing {} left by an interrupted write", leftover.string());
    std::filesystem::remove(leftover, error);
  }
}

}  // namespace engine
