/*
 * Tests the device layer from two sides. The recording device that comes with a test engine is
 * checked by the calls it remembers, and the desktop device by what it really launches. For the
 * latter, the fixture puts a fake opener first in PATH and reads its arguments back from a file,
 * which makes the tests depend on the process environment being restored afterwards.
 */
#include "platform/android/DesktopDevice.h"
#include "platform/android/RecordingDevice.h"

#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace platform::android;

TEST(Device, EveryEngineStartsWithARecordingDevice) {
  engine::testing::TestEngine t;
  RecordingDevice* fake = Android::current().recorder();
  ASSERT_NE(fake, nullptr);
  device().relaunch();
  device().quit();
  device().showToast("سلام");
  device().setHaptics(false);
  EXPECT_TRUE(device().openUrl("https://example.org/a?b=c"));
  // A refused address returns false and isn't recorded, which is why the list below holds a single
  // entry.
  EXPECT_FALSE(device().openUrl("file:///etc/passwd"));
  EXPECT_EQ(fake->relaunches, 1);
  EXPECT_EQ(fake->quits, 1);
  EXPECT_EQ(fake->toasts, std::vector<std::string>{"سلام"});
  EXPECT_FALSE(device().haptics());
  EXPECT_EQ(fake->openedUrls, std::vector<std::string>{"https://example.org/a?b=c"});
  EXPECT_EQ(device().timeZone(), "Asia/Tehran");
}

TEST(Device, OnlyPlainHttpAddressesAreOpened) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/support?name=%D8%B3", true},
      {"http://127.0.0.1:8080/x", true},
      {"https://", false},
      {"https:///path", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"-https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/a\nb", false},
      {"https://example.org/'x'", false},
      {"https://example.org/\"x\"", false},
      {"", false},
  };
  for (const auto& [url, allowed] : cases) {
    std::string reason;
    EXPECT_EQ(isOpenableUrl(url, reason), allowed) << url;
  }
}

struct Desktop : ::testing::Test {
  // The process id keeps test programs that run at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("tw-device-" + std::to_string(::getpid()));
  // getenv() gives null for an unset variable, and a std::string can't be built from null.
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";

  void SetUp() override {
    fs::create_directories(dir);
    // A stand-in for xdg-open that records its arguments, one a line.
    const fs::path opener = dir / "xdg-open";
    // The script writes to a temporary name and then renames it, so waitForArgs() can't read a
    // half-written file once `args` exists.
    std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << (dir / "args").string()
                          << ".tmp\"\nmv \"" << (dir / "args").string() << ".tmp\" \"" << (dir / "args").string()
                          << "\"\n";
    ::chmod(opener.c_str(), 0755);
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", oldPath.c_str(), 1);
    fs::remove_all(dir);
  }
  std::string waitForArgs() {
    // The opener runs as a separate process, so its file is polled for: 200 tries of 10 ms, about
    // 2 s. After that the read yields an empty string.
    for (int i = 0; i < 200 && !fs::exists(dir / "args"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(dir / "args");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(Desktop, OpensTheUrlAsOneArgumentWithoutAShell) {
  engine::testing::TestEngine t;
  DesktopDevice desktop(t.engine(), {"tarnwick"});
  // A shell would run the $(...) part and create `pwned`. ${IFS} takes the place of a space, which
  // isOpenableUrl() refuses.
  const std::string url = "https://example.org/$(touch${IFS}" + (dir / "pwned").string() + ");touch&x=$(id)|y";
  ASSERT_TRUE(desktop.openUrl(url));
  // Waiting here comes first: a missing `pwned` proves nothing until the opener has run.
  EXPECT_EQ(waitForArgs(), url + "\n");
  EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST_F(Desktop, RefusesOtherSchemesAndQuitsThroughTheEngine) {
  engine::testing::TestEngine t;
  DesktopDevice desktop(t.engine(), {"tarnwick"});
  engine::LogCapture log;
  EXPECT_FALSE(desktop.openUrl("file:///etc/passwd"));
  EXPECT_TRUE(log.contains("Not opening", engine::LogLevel::Error));
  EXPECT_EQ(desktop.timeZone(), "Asia/Tehran");
  EXPECT_FALSE(t.engine().application().quitRequested);
  // Quitting sets a flag on the engine's application and leaves the relaunch flag alone.
  desktop.quit();
  EXPECT_TRUE(t.engine().application().quitRequested);
  EXPECT_FALSE(DesktopDevice::relaunchRequested());
}

}  // namespace
