/*
 * Checks text lookup in Localization, which needs three things in turn: completed initialization,
 * a selected locale and an entry in the named table for that locale. Tests take away one of these
 * at a time and check that the result is nullopt and that the log names the cause. The fixture
 * fills one table for two locales, and ready() does the first two steps for tests that start from
 * a working state.
 */
#include "engine/localization/Localization.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTable = "tarnwick-texts";

struct LocalizationTest : ::testing::Test {
  Localization texts;
  // "Empty" exists in English alone and its text is empty. One entry thus serves two cases: a key
  // that is missing for Persian, and a text that is found but has no characters.
  void SetUp() override {
    texts.setLocales({{"English", "en"}, {"Persian", "fa-IR"}});
    texts.setEntries(kTable, "en", {{"Loading_Loading", "Loading"}, {"Coins", "{0} coins"}, {"Empty", ""}});
    texts.setEntries(kTable, "fa-IR", {{"Loading_Loading", "در حال بارگذاری"}, {"Coins", "{0} سکه"}});
  }
  // A failed ASSERT in a helper leaves the helper, not the calling test, so the test body would
  // carry on after it.
  void ready(std::size_t locale) {
    texts.completeInitialization();
    ASSERT_TRUE(texts.selectLocale(locale));
  }
};

TEST_F(LocalizationTest, InitializationCompletesOnce) {
  int raised = 0;
  texts.initializationCompleted += [&raised] { ++raised; };
  EXPECT_FALSE(texts.isInitialized());
  texts.completeInitialization();
  // The repeat must not raise the event again, so raised stays at 1.
  texts.completeInitialization();
  EXPECT_TRUE(texts.isInitialized());
  EXPECT_EQ(raised, 1);
}

TEST_F(LocalizationTest, LookupBeforeInitializationGivesNothing) {
  LogCapture log;
  // Selecting works before initialization. Doing it here leaves the missing initialization as the
  // one reason for the lookup to fail.
  ASSERT_TRUE(texts.selectLocale(1));
  EXPECT_EQ(texts.getString(kTable, "Loading_Loading"), std::nullopt);
  EXPECT_TRUE(log.contains("Loading_Loading", LogLevel::Warning));
}

TEST_F(LocalizationTest, SelectsLocalesByIndex) {
  LogCapture log;
  EXPECT_EQ(texts.selectedLocale(), nullptr);
  ASSERT_TRUE(texts.selectLocale(1));
  EXPECT_EQ(*texts.selectedLocale(), (Locale{"Persian", "fa-IR"}));
  // Two locales give the valid indexes 0 and 1, so 2 is the first one past the end.
  EXPECT_FALSE(texts.selectLocale(2));
  EXPECT_EQ(texts.selectedLocale()->code, "fa-IR") << "a bad index leaves the selection alone";
  EXPECT_TRUE(log.contains("Cannot select locale 2", LogLevel::Error));
  ASSERT_TRUE(texts.selectLocale(0));
  EXPECT_EQ(texts.selectedLocale()->name, "English");

  texts.setLocales({});
  EXPECT_EQ(texts.selectedLocale(), nullptr) << "new locales clear the selection";
  EXPECT_FALSE(texts.selectLocale(0));
}

TEST_F(LocalizationTest, LooksUpTheSelectedLocaleWithArguments) {
  ready(1);
  EXPECT_EQ(texts.getString(kTable, "Loading_Loading"), "در حال بارگذاری");
  const FormatArgs twelve = {12};
  EXPECT_EQ(texts.getString(kTable, "Coins", twelve), "12 سکه");
  ASSERT_TRUE(texts.selectLocale(0));
  EXPECT_EQ(texts.getString(kTable, "Coins", twelve), "12 coins");
  // The result is an optional, so an empty string and nullopt are different answers; a caller must
  // not treat the first as a missing text.
  EXPECT_EQ(texts.getString(kTable, "Empty"), "") << "an empty entry is found, and empty";
}

TEST_F(LocalizationTest, UnanswerableLookupsAreLoggedAndGiveNothing) {
  LogCapture log;
  // Initialized but with nothing selected, so the lookup gets past the first requirement and stops
  // at the second.
  texts.completeInitialization();
  EXPECT_EQ(texts.getString(kTable, "Coins"), std::nullopt);
  EXPECT_TRUE(log.contains("no locale selected", LogLevel::Warning));

  ASSERT_TRUE(texts.selectLocale(1));
  // The expected level is part of each case: a key missing from a known table is a Warning, an
  // unknown table an Error.
  struct Case {
    const char* table;
    const char* key;
    const char* logged;
    LogLevel level;
  };
  const Case cases[] = {
      // Present for another locale only.
      {kTable, "Empty", "No text 'Empty' in string table 'tarnwick-texts' for locale 'fa-IR'", LogLevel::Warning},
      {"other-table", "Coins", "unknown string table 'other-table'", LogLevel::Error},
  };
  for (const Case& c : cases) {
    // Without this, a message from an earlier lookup could satisfy the check.
    log.clear();
    EXPECT_EQ(texts.getString(c.table, c.key), std::nullopt) << c.key;
    EXPECT_TRUE(log.contains(c.logged, c.level)) << c.logged;
  }

  // Replacing the locales keeps the string tables. The table is therefore still known but holds
  // nothing for "de", which is logged differently from an unknown table.
  texts.setLocales({{"German", "de"}});
  ASSERT_TRUE(texts.selectLocale(0));
  log.clear();
  EXPECT_EQ(texts.getString(kTable, "Coins"), std::nullopt);
  EXPECT_TRUE(log.contains("has no texts for locale 'de'", LogLevel::Error));
}

TEST_F(LocalizationTest, MismatchedArgumentsAreLoggedAndLeftAsWritten) {
  ready(1);
  LogCapture log;
  // A missing argument does not make the lookup fail: the text comes back with {0} still in it,
  // plus a warning.
  EXPECT_EQ(texts.getString(kTable, "Coins"), "{0} سکه");
  EXPECT_TRUE(log.contains("Text 'Coins' of string table 'tarnwick-texts' (fa-IR): placeholder {0} has no argument",
                           LogLevel::Warning));
}

}  // namespace
}  // namespace engine
