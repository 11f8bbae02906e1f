/*
 * Runs the program with one command line per test and judges it from outside: by its exit status,
 * its printed output and the files it leaves behind. Status 0 is a run that ended as asked, 1 a
 * settings file whose content is refused, and 2 a command line that is refused. Scratch paths
 * carry the process id, so test processes running side by side don't share files. Outcomes on disk
 * are read into locals before the scratch folder is removed, and only then checked.
 */
#include "tests/app/RunProgram.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using app::test::runProgram;

TEST(Program, HelpListsTheOptions) {
  const auto run = runProgram({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find("--env-url URL"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--frames N"), std::string::npos);
}

TEST(Program, UsageErrorsExitWithStatusTwo) {
  const fs::path absent = fs::temp_directory_path() / ("tw-absent-settings-" + std::to_string(::getpid()) + ".json");
  // Each case pairs the arguments with the text the output must contain, so the message has to
  // name the option at fault. A settings file that doesn't exist counts as a usage error, unlike
  // one that exists with a bad value. Where `--frames 1` is added, a run that wrongly accepted the
  // argument would still end.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus"}, "--bogus"},
      {{"--frames", "ten"}, "--frames"},
      {{"--environment", "Test"}, "--environment"},
      {{"--set", "GameManager.timeOut=soon"}, "--set"},
      {{"--set", "Nothing.here=1"}, "--set"},
      {{"--settings", absent.string(), "--frames", "1"}, "--settings " + absent.string()},
      {{"--env-url", "notaurl", "--frames", "1"}, "--env-url 'notaurl'"},
  };
  for (const auto& [args, named] : cases) {
    const auto run = runProgram(args);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args) << run.output;
    EXPECT_NE(run.output.find("usage: tarnwick"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(named), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Panel shown"), std::string::npos) << "the program must not start: " << run.output;
  }
}

TEST(Program, ABadSettingsFileStopsTheStartNamingFileAndSetting) {
  const fs::path file = fs::temp_directory_path() / ("tw-bad-settings-" + std::to_string(::getpid()) + ".json");
  // The stream is a temporary, destroyed at the end of this statement, so the text is flushed and
  // the file closed before the program opens it.
  std::ofstream(file) << R"({"GameManager": {"timeOut": "long"}})";
  const auto run = runProgram({"--settings", file.string(), "--frames", "1"});
  fs::remove(file);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find(file.string()), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("GameManager.timeOut"), std::string::npos) << run.output;
}

TEST(Program, AFrameLimitEndsTheRun) {
  const fs::path data = fs::temp_directory_path() / ("tw-program-data-" + std::to_string(::getpid()));
  // The server can't be reached, yet status 0 is expected: a failed connection is no failure of
  // the run.
  const auto run = runProgram({"--headless", "--frames", "3", "--data-dir", data.string(), "--environment", "Local",
                               "--env-url", "http://127.0.0.1:1/environment.json"});
  fs::remove_all(data);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("stopped after 3 frames"), std::string::npos) << run.output;
}

TEST(Program, CorruptStoresAreKeptAsideAndTheBootGoesOn) {
  const fs::path data = fs::temp_directory_path() / ("tw-corrupt-" + std::to_string(::getpid()));
  // The folder must exist first, as an ofstream creates a file but not its parent folders.
  fs::create_directories(data);
  std::ofstream(data / "preferences.json") << "{\"Version\": 1, \"Data\": [broken";
  std::ofstream(data / "save.json") << "\x01\x02 not a save file";
  const auto run = runProgram({"--headless", "--frames", "30", "--data-dir", data.string(), "--environment", "Local",
                               "--env-url", "http://127.0.0.1:1/environment.json"});
  std::vector<std::string> aside;
  for (const auto& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".corrupt") != std::string::npos) {
      std::ifstream in(entry.path());
      // Whatever follows the `.corrupt` mark is cut off, so the check doesn't depend on it:
      // `save.json.corrupt-1` would become `save.json:` plus the file's bytes.
      aside.push_back(name.substr(0, name.find(".corrupt")) + ":" + std::string(std::istreambuf_iterator<char>(in), {}));
    }
  }
  fs::remove_all(data);
  EXPECT_EQ(run.status, 0) << run.output;
  // Directory iteration has no set order; sorting puts preferences.json before save.json.
  std::sort(aside.begin(), aside.end());
  // Comparing the whole list demands exactly one copy of each store, with its broken bytes
  // unchanged.
  EXPECT_EQ(aside, (std::vector<std::string>{"preferences.json:{\"Version\": 1, \"Data\": [broken",
                                             "save.json:\x01\x02 not a save file"}))
      << run.output;
  EXPECT_NE(run.output.find("corrupt"), std::string::npos) << run.output;
}

TEST(Program, ScreenshotsGoIntoTheFolderItNames) {
  const fs::path data = fs::temp_directory_path() / ("tw-program-shots-" + std::to_string(::getpid()));
  const auto run = runProgram(
      {"--headless", "--frames", "2", "--data-dir", (data / "data").string(), "--screenshots", (data / "shots").string()});
  // The test never creates this folder, so finding it shows that the program did. No picture is
  // asked for after just two frames.
  const bool made = fs::is_directory(data / "shots");
  fs::remove_all(data);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(made) << run.output;
}

// A popup is pictured like a panel: with no server to reach (nothing listens
// on port 1), the boot shows its connection error and the picture is named
// after it.
TEST(Program, APopupShownIsPicturedToo) {
  const fs::path data = fs::temp_directory_path() / ("tw-program-popup-" + std::to_string(::getpid()));
  // 240 frames are about 4 s at 60 a second, the time the boot has to fail and show its popup.
  const auto run = runProgram({"--headless", "--frames", "240", "--env-url", "http://127.0.0.1:1/environment.json",
                               "--data-dir", (data / "data").string(), "--screenshots", (data / "shots").string()});
  const bool pictured = fs::is_regular_file(data / "shots" / "001-Popup-connectionError.png");
  fs::remove_all(data);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(pictured) << run.output;
}

}  // namespace
