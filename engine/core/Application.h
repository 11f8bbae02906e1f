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
  // The user's data folder for this app, where the preference store and the
  // save file live; defaultDataPath() unless a test or the program moves it.
  std::filesystem::path dataPath;
  bool quitRequested = false;
  // How long the idle screen stays on: kNeverSleep, kSystemSleepSetting or seconds.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleepSetting = -2;
  int sleepTimeout = kSystemSleepSetting;

  // `$XDG_DATA_HOME/tarnwick`, else `~/.local/share/tarnwick`.
  static std::filesystem::path defaultDataPath();
  // The current engine's dataPath, or defaultDataPath() without an engine.
  static std::filesystem::path currentDataPath();
};

}  // namespace engine
