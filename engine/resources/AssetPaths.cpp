#include "engine/resources/AssetPaths.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path& overriddenRoot() {
  static fs::path root;
  return root;
}

// The folder of the running program: the build copies the data assets next to
// the program, so a built or installed copy needs no source tree.
fs::path executableDirectory() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) return fs::current_path(error);
  return self.parent_path();
}

}  // namespace

fs::path assetsRoot() {
  if (!overriddenRoot().empty()) return overriddenRoot();
  if (const char* fromEnvironment = std::getenv(kAssetsRootVariable); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  return executableDirectory() / "assets";
}

void setAssetsRoot(fs::path root) { overriddenRoot() = std::move(root); }

bool isSafeAssetPath(std::string_view relativePath) {
  if (relativePath.empty() || relativePath.find('\0') != std::string_view::npos) return false;
  const fs::path path(relativePath);
  if (path.is_absolute() || path.has_root_path()) return false;
  for (const fs::path& part : path) {
    if (part == "..") return false;
  }
  return true;
}

std::optional<fs::path> resolveAssetPath(std::string_view relativePath) {
  if (!isSafeAssetPath(relativePath)) {
    Log::error("Asset path '{}' refused: it must be relative, without '..', inside the assets folder", relativePath);
    return std::nullopt;
  }
  return assetsRoot() / fs::path(relativePath);
}

std::optional<std::string> readWholeFile(const fs::path& path, std::string& error) {
  std::error_code status;
  if (!fs::is_regular_file(path, status)) {
    error = "no file at " + path.string();
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || in.bad()) {
    error = path.string() + " could not be read";
    return std::nullopt;
  }
  return std::move(text).str();
}

std::optional<std::string> readAssetText(std::string_view relativePath) {
  const std::optional<fs::path> path = resolveAssetPath(relativePath);
  if (!path) return std::nullopt;
  std::string error;
  std::optional<std::string> text = readWholeFile(*path, error);
  if (!text) Log::error("Asset '{}': {}", relativePath, error);
  return text;
}

}  // namespace engine
