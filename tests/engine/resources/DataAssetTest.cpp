/*
 * Checks that JSON files load into typed records, that a failed load is logged and gives the
 * caller's fallback, and which paths and assets root the loader accepts. Tests that read files
 * hold a TestAssetsRoot, which sets the shared assets root and clears it when the test ends. A
 * LogCapture collects messages while it lives, and failures are recognised by those messages.
 */
#include "engine/resources/DataAsset.h"

#include "engine/core/Log.h"
#include "tests/engine/resources/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine {
namespace {

using test::Balance;
using test::TestAssetsRoot;

TEST(DataAsset, ReadsAJsonFileIntoATypedRecord) {
  TestAssetsRoot root;
  LogCapture logs;
  const Balance balance = loadDataAsset<Balance>("balance.json");
  EXPECT_EQ(balance.startCoins, 250);  // "StartCoins", held in text
  EXPECT_EQ(balance.currency, "coin");
  ASSERT_EQ(balance.rewards.size(), 2u);
  EXPECT_EQ(balance.rewards[1].item, "heart");
  EXPECT_EQ(balance.rewards[1].count, 5);
  EXPECT_EQ(logs.count(LogLevel::Error), 0u);
}

TEST(DataAsset, ABadFileIsLoggedAndYieldsTheFallback) {
  struct Case {
    const char* path;
    const char* logged;
  };
  const Case cases[] = {
      {"missing.json", "no file at"},
      {"malformed.json", "is not valid"},
      {"wrong-type.json", "startCoins: expected integer"},
      {".", "no file at"},  // the folder itself
  };
  TestAssetsRoot root;
  Balance fallback;
  fallback.startCoins = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LogCapture logs;
    // 100 differs from the record's default of 0 and from the 250 in balance.json, so it can only
    // come from the fallback.
    EXPECT_EQ(loadDataAsset<Balance>(c.path, fallback).startCoins, 100);
    EXPECT_FALSE(readDataAsset<Balance>(c.path).has_value());
    EXPECT_TRUE(logs.contains(c.logged, LogLevel::Error)) << (logs.entries().empty() ? "" : logs.entries()[0].message);
  }
}

TEST(DataAsset, APathThatLeavesTheAssetsFolderIsRefused) {
  struct Case {
    std::string path;
    bool safe;
  };
  // The last path needs its length, 12 + 1 + 4 = 17, because it holds a null character. Without it
  // the string would end there and equal the accepted "balance.json".
  const Case cases[] = {
      {"balance.json", true},
      {"./balance.json", true},
      {"sub/dir/x.json", true},
      {"", false},
      {"/etc/passwd", false},
      {"..", false},
      {"../resources/data/balance.json", false},
      {"sub/../../balance.json", false},
      {"sub/../balance.json", false},  // stays inside, but ".." is never allowed
      {"sub/..", false},
      {std::string("balance.json\0.txt", 17), false},
  };
  TestAssetsRoot root;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(isSafeAssetPath(c.path), c.safe);
    if (c.safe) continue;
    LogCapture logs;
    EXPECT_FALSE(readDataAsset<Balance>(c.path).has_value());
    EXPECT_TRUE(logs.contains("refused", LogLevel::Error));
  }
}

TEST(DataAsset, TheAssetsRootIsTheSettingThenTheEnvironmentThenBesideTheProgram) {
  const char* fromCtest = std::getenv(kAssetsRootVariable);
  // Copied because the changes to the environment below may invalidate the pointer from getenv.
  const std::string saved = fromCtest ? fromCtest : "";
  ::unsetenv(kAssetsRootVariable);
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(assetsRoot(), self.parent_path() / "assets");

  ::setenv(kAssetsRootVariable, "/opt/tarnwick/assets", 1);
  EXPECT_EQ(assetsRoot(), "/opt/tarnwick/assets");
  setAssetsRoot("/tmp/other-assets");
  EXPECT_EQ(assetsRoot(), "/tmp/other-assets");
  EXPECT_EQ(*resolveAssetPath("data/x.json"), "/tmp/other-assets/data/x.json");
  // An empty path clears the setting, so the variable, still set, decides again.
  setAssetsRoot({});
  EXPECT_EQ(assetsRoot(), "/opt/tarnwick/assets");
  if (saved.empty()) {
    ::unsetenv(kAssetsRootVariable);
  } else {
    ::setenv(kAssetsRootVariable, saved.c_str(), 1);
  }
}

}  // namespace
}  // namespace engine
