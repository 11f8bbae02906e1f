/*
 * Checks a store of integers, floats and texts that lives in one file in a folder. Setters and
 * deletions change only memory, and save() writes them out, so the tests open a second store on
 * the same folder to see what reached the disk. Getters return the caller's default when a key is
 * absent or holds another type, without converting. A failed save leaves the changes pending for a
 * later one.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "tests/engine/storage/StorageTestSupport.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::test {
namespace {

// A new fixture object is made for each test, so no two tests share a ScratchFolder object.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  ScratchFolder folder;
};

TEST_F(PreferenceStoreTest, DefaultStoresLiveInTheApplicationsDataFolder) {
  testing::TestEngine t;
  // Stores constructed without a folder use this path, so it is set before they are made.
  t.engine().application().dataPath = folder.path();
  {
    PreferenceStore preferences;
    EXPECT_EQ(preferences.filePath(), folder.path() / PreferenceStore::kFileName);
    preferences.setInt("level", 3);
    ASSERT_TRUE(preferences.save());
    // Shares the folder with the preferences under another file name. Unlike the preferences, its
    // set writes the file without a call to save.
    SaveFile save;
    ASSERT_TRUE(save.set("coins", 40));
  }
  EXPECT_TRUE(std::filesystem::exists(folder.path() / PreferenceStore::kFileName));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / SaveFile::kFileName));
  EXPECT_EQ(PreferenceStore(folder.path()).getInt("level"), 3);
}

TEST_F(PreferenceStoreTest, ValuesOfEveryTypeSurviveSaveAndReload) {
  struct IntCase {
    const char* key;
    std::int32_t value;
  };
  struct FloatCase {
    const char* key;
    float value;
  };
  struct TextCase {
    const char* key;
    std::string value;
  };
  // Covers both ends of the 32-bit range, and an empty string as a key.
  const IntCase ints[] = {{"FirstGamePlayTutorialUniqueKey_IsPassed", 1},
                          {"min", std::numeric_limits<std::int32_t>::min()},
                          {"max", std::numeric_limits<std::int32_t>::max()},
                          {"", -7}};
  // Values that a conversion to text and back can easily lose or change.
  const FloatCase floats[] = {{"MusicVolume", 0.1f},
                              {"tiny", std::numeric_limits<float>::denorm_min()},
                              {"huge", -std::numeric_limits<float>::max()},
                              {"negativeZero", -0.0f},
                              {"infinite", std::numeric_limits<float>::infinity()}};
  const TextCase texts[] = {{"firstGame", "DONE"},
                            {"empty", ""},
                            {"persian", "\u0633\u0644\u0627\u0645 \u06F1\u06F2\u06F3"},
                            {"quotes and braces", "{\"a\": [1, 2]}\n\t\\"},
                            {"../../etc/passwd", "a key is never a path"}};
  {
    PreferenceStore store(folder.path());
    for (const auto& c : ints) store.setInt(c.key, c.value);
    for (const auto& c : floats) store.setFloat(c.key, c.value);
    for (const auto& c : texts) store.setString(c.key, c.value);
    // Kept out of the table because NaN is unequal to itself, so the EXPECT_EQ below would fail
    // even for a correct reload.
    store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.save());
  }
  PreferenceStore reloaded(folder.path());
  // None of the stored values is 42, so a lost or mistyped key shows up as the default.
  for (const auto& c : ints) EXPECT_EQ(reloaded.getInt(c.key, 42), c.value) << c.key;
  for (const auto& c : floats) {
    EXPECT_EQ(reloaded.getFloat(c.key, 42.0f), c.value) << c.key;
    // -0.0f and 0.0f compare equal, so a lost sign needs a check of its own.
    EXPECT_EQ(std::signbit(reloaded.getFloat(c.key)), std::signbit(c.value)) << c.key;
  }
  for (const auto& c : texts) EXPECT_EQ(reloaded.getString(c.key, "default"), c.value) << c.key;
  EXPECT_TRUE(std::isnan(reloaded.getFloat("nan")));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "etc"));
}

TEST_F(PreferenceStoreTest, MissingAndMistypedKeysGiveTheCallersDefault) {
  PreferenceStore store(folder.path());
  store.setInt("int", 5);
  store.setFloat("float", 2.5f);
  // Text that looks like a number is still text: getInt and getFloat return their defaults for it.
  // Likewise the int 5 is not widened to a float.
  store.setString("text", "7");

  EXPECT_EQ(store.getInt("missing", 9), 9);
  EXPECT_EQ(store.getInt("missing"), 0);
  EXPECT_EQ(store.getInt("float", 9), 9);
  EXPECT_EQ(store.getInt("text", 9), 9);
  EXPECT_EQ(store.getFloat("missing", 1.0f), 1.0f);
  EXPECT_EQ(store.getFloat("int", 1.0f), 1.0f);
  EXPECT_EQ(store.getFloat("text", 1.0f), 1.0f);
  EXPECT_EQ(store.getString("missing", "d"), "d");
  EXPECT_EQ(store.getString("missing"), "");
  EXPECT_EQ(store.getString("int", "d"), "d");
  EXPECT_EQ(store.getString("float", "d"), "d");
  EXPECT_FALSE(store.hasKey("missing"));
  EXPECT_TRUE(store.hasKey("float"));

  // A key takes the type of its last write.
  store.setString("int", "now a text");
  EXPECT_EQ(store.getInt("int", 9), 9);
  EXPECT_EQ(store.getString("int"), "now a text");
}

TEST_F(PreferenceStoreTest, ChangesReachTheDiskOnlyOnSave) {
  {
    PreferenceStore store(folder.path());
    store.setInt("saved", 1);
    ASSERT_TRUE(store.save());
    store.setInt("unsaved", 2);
    // The store is destroyed with this change pending. Its destructor does not write, which is why
    // "unsaved" is absent after the reload.
    EXPECT_TRUE(store.hasUnsavedChanges());
  }
  PreferenceStore reloaded(folder.path());
  EXPECT_EQ(reloaded.getInt("saved"), 1);
  EXPECT_FALSE(reloaded.hasKey("unsaved"));
  EXPECT_FALSE(reloaded.hasUnsavedChanges());
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllAreSaved) {
  {
    PreferenceStore store(folder.path());
    store.setInt("GameLoaded", 1);
    store.setInt("a", 1);
    store.setString("b", "x");
    ASSERT_TRUE(store.save());
    store.deleteKey("GameLoaded");
    // Deleting an unknown key is accepted and does not hinder the save that follows.
    store.deleteKey("never stored");
    EXPECT_FALSE(store.hasKey("GameLoaded"));
    ASSERT_TRUE(store.save());
  }
  {
    // Starts from the file, so it shows that the deletion was saved and that the other keys
    // stayed.
    PreferenceStore store(folder.path());
    EXPECT_FALSE(store.hasKey("GameLoaded"));
    EXPECT_EQ(store.getInt("a"), 1);
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("a"));
    ASSERT_TRUE(store.save());
  }
  PreferenceStore reloaded(folder.path());
  EXPECT_FALSE(reloaded.hasKey("a"));
  EXPECT_FALSE(reloaded.hasKey("b"));
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsTheOldFileAndRetries) {
  // Declared before the store, which goes on using this object: changing the failing step later
  // alters how the store's next save ends.
  FailingIo io;
  PreferenceStore store(folder.path(), io);
  store.setInt("a", 1);
  ASSERT_TRUE(store.save());

  io.failing = FailingIo::Step::Write;
  store.setInt("a", 2);
  LogCapture log;
  StorageStatus failed = store.save();
  EXPECT_EQ(failed.error(), StorageError::WriteFailed);
  EXPECT_TRUE(log.contains("Could not save the preferences", LogLevel::Error));
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_EQ(store.getInt("a"), 2);
  // This temporary store reads the file without the failing io. It finds the old 1 while the first
  // store already holds 2.
  EXPECT_EQ(PreferenceStore(folder.path()).getInt("a"), 1);

  io.failing = FailingIo::Step::None;
  // No setter is called in between, so the pending change alone must make this save write the 2.
  ASSERT_TRUE(store.save());
  EXPECT_EQ(PreferenceStore(folder.path()).getInt("a"), 2);
}

}  // namespace
}  // namespace engine::test
