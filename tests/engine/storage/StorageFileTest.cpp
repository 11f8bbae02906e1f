// What both stores share: where their files live, how they are written and
// what happens to a file that cannot be read.

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/StorageFile.h"
#include "tests/engine/storage/StorageTestSupport.h"

#include <cstdlib>
#include <optional>

namespace engine::test {
namespace {

// Sets or clears one environment variable for the life of the object.
class ScopedEnvironment {
 public:
  // A null value clears the variable, while an empty string sets it to empty; the data folder test
  // needs both states.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // getenv returns a pointer into the environment, which the next setenv or unsetenv may
    // invalidate, so the old value is copied before the change.
    if (const char* previous = std::getenv(name)) previous_ = previous;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  // An empty optional means the variable did not exist before, so it is removed again rather than
  // left behind as an empty string.
  ~ScopedEnvironment() { previous_ ? ::setenv(name_, previous_->c_str(), 1) : ::unsetenv(name_); }
  // A copy would restore the variable a second time, possibly after a later object had changed it.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers here pass string
  // literals.
  const char* name_;
  std::optional<std::string> previous_;
};

TEST(DataFolderTest, StoresLiveInTheXdgDataFolder) {
  ScratchFolder xdg;
  ScratchFolder home;
  struct Case {
    // nullopt leaves the variable unset, which is a different case from the empty string in the
    // third row.
    std::optional<std::string> xdgDataHome;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {xdg.path().string(), xdg.path() / "tarnwick"},
      {std::nullopt, home.path() / ".local/share/tarnwick"},
      {"", home.path() / ".local/share/tarnwick"},
      {"relative/data", home.path() / ".local/share/tarnwick"},  // XDG ignores relative values
  };
  // Declared after the scratch folders, so HOME is restored before the folder it points to goes
  // away.
  ScopedEnvironment homeVariable("HOME", home.path().c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdgDataHome.value_or("(unset)"));
    // Set before the two stores are built without a folder argument, so the lookup sees this
    // case's value. It is restored at the end of each pass.
    ScopedEnvironment xdgVariable("XDG_DATA_HOME", c.xdgDataHome ? c.xdgDataHome->c_str() : nullptr);
    PreferenceStore preferences;
    SaveFile saveFile;
    EXPECT_EQ(preferences.filePath(), c.expected / "preferences.json");
    EXPECT_EQ(saveFile.filePath(), c.expected / "save.json");
    preferences.setString("firstGame", "DONE");
    ASSERT_TRUE(preferences.save());
    ASSERT_TRUE(saveFile.set("UserId", "a"));
    // Opening fresh stores on the explicit folder proves that the data reached the disk there,
    // beyond what filePath() reports.
    EXPECT_EQ(PreferenceStore(c.expected).getString("firstGame"), "DONE");
    EXPECT_EQ(SaveFile(c.expected).get<std::string>("UserId").value(), "a");
    // Three of the four cases expect the same folder, so values left by one would let the next
    // pass without writing anything.
    std::filesystem::remove_all(c.expected);
  }
}

class StorageFileTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture object for each test, so files never carry over from one test to
  // another.
  ScratchFolder folder;
};

TEST_F(StorageFileTest, CreatesOwnerOnlyFolderAndFiles) {
  // Two levels are missing, so the mode checks also cover the parent that has to be created on the
  // way.
  std::filesystem::path nested = folder.path() / "share" / "tarnwick";
  PreferenceStore preferences(nested);
  SaveFile saveFile(nested);
  EXPECT_FALSE(std::filesystem::exists(nested));  // nothing is created before the first write
  preferences.setInt("a", 1);
  // The preferences are written by an explicit save(), whereas the save file exists after set()
  // alone.
  ASSERT_TRUE(preferences.save());
  ASSERT_TRUE(saveFile.set("a", 1));
  EXPECT_EQ(modeOf(folder.path() / "share"), 0700u);
  EXPECT_EQ(modeOf(nested), 0700u);
  EXPECT_EQ(modeOf(nested / "preferences.json"), 0600u);
  EXPECT_EQ(modeOf(nested / "save.json"), 0600u);
}

TEST_F(StorageFileTest, ReplacingAWiderFileNarrowsItsMode) {
  StorageFile file(folder.path(), "f.json", "test file");
  writeFile(folder.path() / "f.json", "old");
  // The mode a new file gets depends on the umask, so 0644 is forced here; otherwise the file
  // might already be narrow and the check would prove nothing.
  std::filesystem::permissions(folder.path() / "f.json", std::filesystem::perms(0644));
  ASSERT_TRUE(file.replace("new"));
  EXPECT_EQ(readFile(folder.path() / "f.json"), "new");
  EXPECT_EQ(modeOf(folder.path() / "f.json"), 0600u);
}

TEST_F(StorageFileTest, AFailedStepLeavesTheOldFileAndNoTemporary) {
  for (auto step : {FailingIo::Step::Write, FailingIo::Step::Sync, FailingIo::Step::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    FailingIo io;
    StorageFile file(folder.path(), "f.json", "test file", io);
    ASSERT_TRUE(file.replace("old content"));
    // The failure is switched on only after the first replace, so that there is a complete old
    // file to preserve. The StorageFile was given this io object and must notice the change.
    io.failing = step;
    // The Write step stores half of these 26 bytes, 13, before failing. That is more than the 11
    // bytes of the old content, so writing in place would visibly destroy it.
    StorageStatus status = file.replace("new content that is longer");
    EXPECT_EQ(status.error(), StorageError::WriteFailed);
    EXPECT_NE(status.message().find("f.json"), std::string::npos) << status.message();
    EXPECT_EQ(readFile(folder.path() / "f.json"), "old content");
    // Whatever the failed step, the folder must hold nothing but f.json, so a temporary file has
    // to be removed on each error path.
    EXPECT_EQ(otherFiles(folder.path(), "f.json"), std::vector<std::string>{});
  }
}

TEST_F(StorageFileTest, AWriteCutShortByACrashIsIgnoredAndCleanedUp) {
  {
    // The inner scope ends this store before the leftover is planted, so the next one has to load
    // from disk.
    SaveFile file(folder.path());
    ASSERT_TRUE(file.set("UserId", "kept"));
  }
  // What a crash between writing the temporary file and renaming it leaves.
  writeFile(folder.path() / "save.json.tmp-Ab12Cd", R"({"format": "tarnwick-save", "vers)");
  // Capturing starts before the store is built, so that messages logged while it loads are counted
  // too.
  LogCapture log;
  SaveFile file(folder.path());
  EXPECT_EQ(file.get<std::string>("UserId").value(), "kept");
  EXPECT_EQ(log.count(LogLevel::Error), 0u);
  // Opening the store is enough to remove the leftover; no write takes place in between.
  EXPECT_EQ(otherFiles(folder.path(), "save.json"), std::vector<std::string>{});
}

TEST_F(StorageFileTest, AnUnwritableFolderFailsTheWriteAndKeepsTheValues) {
  // A regular file in the folder's place makes the write fail even for root, whom permission bits
  // would not stop.
  writeFile(folder.path() / "blocker", "a file where the folder should be");
  PreferenceStore preferences(folder.path() / "blocker");
  preferences.setInt("a", 1);
  LogCapture log;
  StorageStatus status = preferences.save();
  EXPECT_EQ(status.error(), StorageError::WriteFailed);
  EXPECT_TRUE(log.contains("Could not save the preferences", LogLevel::Error));
  // The failed save leaves the value in memory, so a caller can still read it or try to save
  // again.
  EXPECT_EQ(preferences.getInt("a"), 1);
  EXPECT_EQ(readFile(folder.path() / "blocker"), "a file where the folder should be");
}

// The two stores behind one interface, for the corrupt-file table.
struct StoreKind {
  const char* fileName;
  // Opens the store once and checks that neither key is there. Opening is what moves a corrupt
  // file aside, so this has to run while the log is captured.
  std::function<bool(const std::filesystem::path&)> loadsEmpty;
  // Writes "b", a key that the corrupt contents do not use, and reads it back through a second
  // store.
  std::function<bool(const std::filesystem::path&)> savesAndReloads;
};

std::vector<StoreKind> storeKinds() {
  return {
      {"preferences.json",
       [](const std::filesystem::path& folder) {
         PreferenceStore store(folder);
         return !store.hasKey("a") && !store.hasKey("b");
       },
       [](const std::filesystem::path& folder) {
         {
           // This store is gone before the next one opens, so the 2 can only come from the file.
           PreferenceStore store(folder);
           store.setInt("b", 2);
           if (!store.save()) return false;
         }
         return PreferenceStore(folder).getInt("b") == 2;
       }},
      {"save.json",
       [](const std::filesystem::path& folder) {
         SaveFile file(folder);
         return !file.hasKey("a") && !file.hasKey("b");
       },
       [](const std::filesystem::path& folder) {
         {
           SaveFile file(folder);
           if (!file.set("b", 2)) return false;
         }
         // valueOr(0) turns a missing or unreadable entry into a plain mismatch, so the function
         // returns false.
         return SaveFile(folder).get<int>("b").valueOr(0) == 2;
       }},
  };
}

TEST_F(StorageFileTest, ACorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  struct Corruption {
    const char* name;
    std::string preferences;  // the bytes put in place of each store's file
    std::string saveFile;
    // Matched as a substring of the logged error, so a short word such as "object" can cover the
    // different wording of the two stores.
    const char* reason;
  };
  // The length is given because the text contains zero bytes; without it the string would end at
  // the first one, after 8 of the 18 bytes.
  const std::string garbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);
  // Each row gives both stores a file with the same kind of fault. The deep nesting has balanced
  // brackets, so depth and not syntax is what must be reported: 100 levels for the preferences,
  // and 70 arrays inside three objects, 73 levels, for the save file.
  const Corruption corruptions[] = {
      {"empty", "", "", "not valid JSON"},
      {"binary garbage", garbage, garbage, "not valid JSON"},
      {"truncated", R"({"format": "tarnwick-preferences", "version": 1, "values": {"a": {"int")",
       R"({"format": "tarnwick-save", "version": 1, "entries": {"a": {"type": "int", "val)", "not valid JSON"},
      {"invalid UTF-8", "{\"format\": \"tarnwick-preferences\", \"version\": 1, \"values\": {\"\xc3\x28\": 1}}",
       "{\"format\": \"tarnwick-save\", \"version\": 1, \"entries\": {\"\xc3\x28\": 1}}", "not valid JSON"},
      {"not an object", "[1, 2]", "\"text\"", "not a JSON object"},
      {"other store's file", R"({"format": "tarnwick-save", "version": 1, "entries": {}})",
       R"({"format": "tarnwick-preferences", "version": 1, "values": {}})", "file"},
      {"newer format", R"({"format": "tarnwick-preferences", "version": 2, "values": {}})",
       R"({"format": "tarnwick-save", "version": 2, "entries": {}})", "format version 2 is not supported"},
      {"no version", R"({"format": "tarnwick-preferences", "values": {}})",
       R"({"format": "tarnwick-save", "entries": {}})", "no format version"},
      {"body not an object", R"({"format": "tarnwick-preferences", "version": 1, "values": []})",
       R"({"format": "tarnwick-save", "version": 1, "entries": 3})", "object"},
      {"bad entry", R"({"format": "tarnwick-preferences", "version": 1, "values": {"a": {"int": 1.5}}})",
       R"({"format": "tarnwick-save", "version": 1, "entries": {"a": {"type": "int"}}})", "\"a\""},
      {"two types in one slot",
       R"({"format": "tarnwick-preferences", "version": 1, "values": {"a": {"int": 1, "text": "x"}}})",
       R"({"format": "tarnwick-save", "version": 1, "entries": {"a": {"type": "", "value": 1}}})", "\"a\""},
      {"repeated key",
       R"({"format": "tarnwick-preferences", "version": 1, "values": {"a": {"int": 1}, "a": {"int": 2}}})",
       R"({"format": "tarnwick-save", "version": 1, "entries": {"a": {"type": "int", "value": 1}, "a": {}}})",
       "repeated member \"a\""},
      {"nested too deeply", std::string(100, '[') + std::string(100, ']'),
       R"({"format": "tarnwick-save", "version": 1, "entries": {"a": {"type": "list<int>", "value": )" +
           std::string(70, '[') + std::string(70, ']') + "}}}",
       "nested too deeply"},
  };
  const std::vector<StoreKind> kinds = storeKinds();
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const StoreKind& kind = kinds[k];
    for (const Corruption& corruption : corruptions) {
      SCOPED_TRACE(std::string(kind.fileName) + ": " + corruption.name);
      // A new folder for each case, so that exactly one moved file is expected below.
      ScratchFolder scratch;
      // Relies on storeKinds() listing the preferences first; reordering it would feed each store
      // the other's bytes.
      const std::string& bytes = k == 0 ? corruption.preferences : corruption.saveFile;
      writeFile(scratch.path() / kind.fileName, bytes);
      {
        LogCapture log;
        // Must come before the log checks, and only once: the file is moved away by this call, so
        // a second open would have nothing to report.
        EXPECT_TRUE(kind.loadsEmpty(scratch.path()));
        ASSERT_EQ(log.count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.contains(corruption.reason, LogLevel::Error)) << log.entries()[0].message;
        EXPECT_TRUE(log.contains("moved it to", LogLevel::Error)) << log.entries()[0].message;
      }
      std::vector<std::string> aside = otherFiles(scratch.path(), kind.fileName);
      ASSERT_EQ(aside.size(), 1u);
      // rfind with position 0 can only match at the start, which makes this a prefix test.
      EXPECT_EQ(aside[0].rfind(std::string(kind.fileName) + ".corrupt-", 0), 0u) << aside[0];
      // The moved file keeps the exact bytes, so a user's data could still be recovered by hand.
      EXPECT_EQ(readFile(scratch.path() / aside[0]), bytes);
      EXPECT_FALSE(std::filesystem::exists(scratch.path() / kind.fileName));
      // Runs last because it creates a new file under the original name, which the check above
      // requires to be absent.
      EXPECT_TRUE(kind.savesAndReloads(scratch.path()));
    }
  }
}

TEST_F(StorageFileTest, SecondCorruptFileDoesNotOverwriteTheFirst) {
  // Each pass opens a store, which moves the bad file away and frees the name for the next. The
  // passes follow each other at once, so the names given to moved files must differ even then.
  for (const char* content : {"first bad", "second bad"}) {
    writeFile(folder.path() / "save.json", content);
    LogCapture log;
    SaveFile file(folder.path());
  }
  std::vector<std::string> aside = otherFiles(folder.path(), "save.json");
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents{readFile(folder.path() / aside[0]), readFile(folder.path() / aside[1])};
  // The names need not sort in the order the files were moved, so the contents are compared as a
  // sorted set.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first bad", "second bad"}));
}

TEST_F(StorageFileTest, AFileThatCannotBeReadIsMovedAside) {
  // A directory under the file's name cannot be read as a file, whatever rights the user running
  // the test has.
  std::filesystem::create_directory(folder.path() / "preferences.json");
  LogCapture log;
  PreferenceStore store(folder.path());
  EXPECT_TRUE(log.contains("not a regular file", LogLevel::Error));
  // Saving works only if the directory was really moved, since a file cannot replace a directory
  // of the same name.
  store.setInt("a", 1);
  EXPECT_TRUE(store.save());
  EXPECT_EQ(PreferenceStore(folder.path()).getInt("a"), 1);
}

}  // namespace
}  // namespace engine::test
