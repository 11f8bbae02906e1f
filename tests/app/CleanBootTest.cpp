// The program's boot against the local game server (the CTest fixture
// boot_road), as a new player and then as the same installed player: a boot
// where everything goes right logs no error, and the states a boot meets by
// design (no player id before the first sign-in, the server refusing the
// tournament record of a player it does not know yet) are not logged as
// faults.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/RunProgram.h"
#include "tests/network/support/DevserverControl.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

namespace fs = std::filesystem;

TEST(CleanBoot, ANewAndAnInstalledPlayerBootWithoutAnError) {
  const std::string url = network::test::DevserverControl(TW_DEVSERVER_STATE_DIR).url();
  const fs::path data = fs::temp_directory_path() / ("tw-clean-boot-" + std::to_string(::getpid()));
  fs::remove_all(data);
  for (const char* install : {"fresh", "installed"}) {
    SCOPED_TRACE(install);
    // 10 s at 60 frames a second: past the sign-in to the main menu (out of
    // the home time zone, where a new player would start a tutorial).
    const auto run = app::test::runProgram({"--headless", "--frames", "600", "--data-dir", data.string(),
                                            "--environment", "Local", "--env-url", url + "/environment.json"},
                                           std::chrono::seconds(60), {"TZ=UTC"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Panel shown: MainMenuPanel"), std::string::npos) << run.output;
    EXPECT_EQ(app::test::errorLines(run.output), std::vector<std::string>{}) << run.output;
    for (const char* fault : {"nobody observed", "lacks its league tables", "a second service was created",
                              "is not in the save file"}) {
      EXPECT_EQ(run.output.find(fault), std::string::npos) << fault << "\n" << run.output;
    }
  }
  fs::remove_all(data);
}

}  // namespace
