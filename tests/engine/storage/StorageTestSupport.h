#pragma once
// Shared pieces of the storage tests: a scratch folder per test, file
// helpers and a file system that fails one step of a write.

#include "engine/storage/FileIo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include "engine/testing/TestEngine.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {

using engine::testing::ScratchFolder;

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline unsigned modeOf(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 0777;
}

// Names in the folder other than `except`, sorted.
inline std::vector<std::string> otherFiles(const std::filesystem::path& folder, const std::string& except) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name != except) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Fails the chosen step of the next writes. A failed write first writes half
// of its data, as a full disk would.
class FailingIo : public FileIo {
 public:
  enum class Step { None, Write, Sync, Rename };
  Step failing = Step::None;

  int writeAll(int fd, std::string_view data) override {
    if (failing != Step::Write) return FileIo::writeAll(fd, data);
    FileIo::writeAll(fd, data.substr(0, data.size() / 2));
    return ENOSPC;
  }
  int sync(int fd) override { return failing == Step::Sync ? EIO : FileIo::sync(fd); }
  int rename(const char* from, const char* to) override {
    return failing == Step::Rename ? EACCES : FileIo::rename(from, to);
  }
};

}  // namespace engine::test
