#include "engine/storage/FileIo.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine {

int FileIo::writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int FileIo::sync(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int FileIo::rename(const char* from, const char* to) { return std::rename(from, to) == 0 ? 0 : errno; }

FileIo& defaultFileIo() {
  static FileIo io;
  return io;
}

}  // namespace engine
