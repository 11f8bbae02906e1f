/*
 * Feeds JSON text and scratch folders to the localization loaders and checks both what ends up in
 * a Localization and what is logged. Bad entries are dropped one by one while good ones are kept,
 * whereas text that cannot be parsed or has the wrong outer shape leaves earlier data untouched.
 * In either case the loader returns false, so false does not mean that nothing was loaded. Lookups
 * are made after completeInitialization() and selectLocale().
 */
#include "engine/localization/LocalizationLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
// Doubles as a folder name: in the folder tests, a table is named after the directory that holds
// its locale files.
constexpr const char* kTable = "tarnwick-texts";

TEST(LocalizationLoaderTest, LoadsLocalesInOrderAndLeavesOutBadOnes) {
  LogCapture log;
  Localization texts;
  EXPECT_TRUE(loadLocales(texts, R"([{"name": "English", "code": "en"}, {"name": "Persian", "code": "fa-IR"}])", "good"));
  EXPECT_EQ(texts.locales(), (std::vector<Locale>{{"English", "en"}, {"Persian", "fa-IR"}}));
  EXPECT_EQ(log.count(LogLevel::Error), 0u);

  // Of the six entries, 0 and 5 survive: 1 has no code, 2 is a number, 3 repeats "en" and 4 has an
  // empty code. Positions in the log count from zero, hence "Locale 1" for the second entry.
  EXPECT_FALSE(loadLocales(texts,
                           R"([{"name": "English", "code": "en"}, {"name": "No code"}, 7,
                               {"name": "Again", "code": "en"}, {"name": "Empty", "code": ""},
                               {"name": "Persian", "code": "fa-IR"}])",
                           "mixed"));
  EXPECT_EQ(texts.locales(), (std::vector<Locale>{{"English", "en"}, {"Persian", "fa-IR"}}));
  EXPECT_TRUE(log.contains("Locale 1 of mixed", LogLevel::Error));
  EXPECT_TRUE(log.contains("repeats the culture code 'en'", LogLevel::Error));
}

TEST(LocalizationLoaderTest, MalformedDataChangesNothing) {
  Localization texts;
  // Good data and a selection come first, so that the end of the test can show that the failed
  // loads disturbed neither.
  ASSERT_TRUE(loadLocales(texts, R"([{"name": "Persian", "code": "fa-IR"}])", "locales"));
  ASSERT_TRUE(loadStringTable(texts, kTable, "fa-IR", R"({"Greeting": "سلام {0}"})", "table"));
  texts.completeInitialization();
  ASSERT_TRUE(texts.selectLocale(0));

  // Each row holds one bad input per loader, and both are tried against the same texts object, so
  // damage from an earlier row would still be visible after the loop.
  struct Broken {
    const char* locales;
    const char* table;
  };
  const Broken cases[] = {
      {R"([{"name": "English", "code": "en"})", R"({"Greeting": "hi")"},  // cut short
      {R"({"name": "English", "code": "en"})", R"(["Greeting", "hi"])"},  // wrong shape
      {"", ""},
      {"\xff\xfe", "\xff\xfe"},
  };
  for (const Broken& c : cases) {
    LogCapture log;
    EXPECT_FALSE(loadLocales(texts, c.locales, "broken-locales")) << c.locales;
    EXPECT_FALSE(loadStringTable(texts, kTable, "fa-IR", c.table, "broken-table")) << c.table;
    EXPECT_TRUE(log.contains("broken-locales", LogLevel::Error));
    EXPECT_TRUE(log.contains("broken-table", LogLevel::Error));
  }
  EXPECT_EQ(texts.locales().size(), 1u);
  // Setting new locales clears the selection, so a selection that is still there shows that the
  // failed loads never replaced the list.
  ASSERT_NE(texts.selectedLocale(), nullptr);
  const FormatArgs name = {"مریم"};
  EXPECT_EQ(texts.getString(kTable, "Greeting", name), "سلام مریم") << "earlier texts survive";
}

TEST(LocalizationLoaderTest, NonTextEntriesAreLeftOut) {
  LogCapture log;
  Localization texts;
  // Returns false because three entries were left out, although "Ok" is stored and found below.
  EXPECT_FALSE(loadStringTable(texts, kTable, "en", R"({"Ok": "fine", "Number": 3, "Null": null, "List": ["a"]})", "t"));
  EXPECT_TRUE(log.contains("Entry 'Number' of string table t is not a text", LogLevel::Error));
  // Entries are filed under a locale code, so a table can be loaded before the locale it belongs
  // to is listed.
  texts.setLocales({{"English", "en"}});
  texts.completeInitialization();
  ASSERT_TRUE(texts.selectLocale(0));
  EXPECT_EQ(texts.getString(kTable, "Ok"), "fine");
  EXPECT_EQ(texts.getString(kTable, "Null"), std::nullopt);
}

// A scratch folder laid out like assets/localization.
struct LocalizationFolderTest : ::testing::Test {
  engine::testing::ScratchFolder scratch;
  // Bound to scratch during construction, so it has to stay declared after it.
  const fs::path& root = scratch.path();
  // The path is relative to the scratch folder, and its parent directories are created as needed.
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before a loader reads it. Binary mode keeps the bytes as given.
  void write(const fs::path& relative, const std::string& text) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << text;
  }
};

TEST_F(LocalizationFolderTest, LoadsEveryTableAndSkipsABrokenFile) {
  write("locales.json", R"([{"name": "English", "code": "en"}, {"name": "Persian", "code": "fa-IR"}])");
  write("tarnwick-texts/en.json", R"({"Loading_Loading": "Loading", "Round": "Round {0} of {1}"})");
  write("tarnwick-texts/fa-IR.json", R"({"Loading_Loading": "در حال بارگذاری", "Round": "دور {0} از {1}"})");
  // Must be passed over silently; an error for it would raise the count checked below from 1 to 2.
  write("tarnwick-texts/README.txt", "not a table");
  write("menu/fa-IR.json", R"({"Play": "بازی"})");
  write("menu/en.json", R"({"Play": "Play",)");

  LogCapture log;
  Localization texts;
  EXPECT_FALSE(loadLocalizationFolder(texts, root));
  EXPECT_TRUE(log.contains((root / "menu/en.json").string(), LogLevel::Error));
  EXPECT_EQ(log.count(LogLevel::Error), 1u);

  texts.completeInitialization();
  // Indexes follow the order in locales.json, so 1 is Persian and 0 is English.
  ASSERT_TRUE(texts.selectLocale(1));
  const FormatArgs round = {3, 5};
  EXPECT_EQ(texts.getString(kTable, "Round", round), "دور 3 از 5");
  EXPECT_EQ(texts.getString("menu", "Play"), "بازی");
  ASSERT_TRUE(texts.selectLocale(0));
  EXPECT_EQ(texts.getString(kTable, "Loading_Loading"), "Loading");
  EXPECT_EQ(texts.getString("menu", "Play"), std::nullopt) << "the broken file gave no texts";
}

TEST_F(LocalizationFolderTest, MissingFolderIsLoggedAndLeavesEmptyTables) {
  LogCapture log;
  Localization texts;
  EXPECT_FALSE(loadLocalizationFolder(texts, root / "absent"));
  EXPECT_TRUE(log.contains("locales.json", LogLevel::Error));
  EXPECT_TRUE(texts.locales().empty());
  texts.completeInitialization();
  // With no locales loaded, even index 0 is out of range.
  EXPECT_FALSE(texts.selectLocale(0));
  EXPECT_EQ(texts.getString(kTable, "Loading_Loading"), std::nullopt);
}

}  // namespace
}  // namespace engine
