/*
 * Works out the user's data folder anew at each call, falling back to the temporary directory when
 * neither environment variable is usable.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

#include <cstdlib>

namespace engine {

std::filesystem::path Application::defaultDataPath() {
  // A relative value is passed over, as it would tie the folder to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / "tarnwick";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "tarnwick";
  }
  return std::filesystem::temp_directory_path() / "tarnwick";
}

std::filesystem::path Application::currentDataPath() {
  return Engine::exists() ? Engine::current().application().dataPath : defaultDataPath();
}

}  // namespace engine
