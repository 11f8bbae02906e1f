#pragma once
// Facts about the running application that game code reads or sets.

#include <filesystem>
#include <string>

namespace engine {

struct Application {
  std::string version = "0.0.0";       // the app's version text
  bool developmentBuild = false;
  bool runInBackground = false;
  int targetFrameRate = 60;
  std::filesystem::path dataPath;      // the user's data folder for this app
  bool quitRequested = false;

  // `$XDG_DATA_HOME/tarnwick`, else `~/.local/share/tarnwick`.
  static std::filesystem::path defaultDataPath();
};

}  // namespace engine
