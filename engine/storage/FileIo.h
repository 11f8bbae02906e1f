#pragma once
// The system calls of an atomic file replace, behind an interface so that a
// test can make one step fail (a full disk, a failed sync, a failed rename)
// and check that the previous file survives.

#include <string_view>

namespace engine {

class FileIo {
 public:
  virtual ~FileIo() = default;
  // Each returns 0 on success or an errno value.
  virtual int writeAll(int fd, std::string_view data);
  virtual int sync(int fd);
  virtual int rename(const char* from, const char* to);
};

// The real calls, shared by every store that is given no other.
FileIo& defaultFileIo();

}  // namespace engine
