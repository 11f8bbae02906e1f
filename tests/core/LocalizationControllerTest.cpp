/*
 * Tests how the localization controller picks a locale and looks up texts by key. A controller is
 * placed with a language index, and the next engine step completes the selection; until then, and
 * for a missing or blank text, the key itself comes back. Tests fill a small table of their own,
 * except the one for no locales and the last, which reads the shipped tables.
 */
#include "core/localization/LocalizationController.h"

#include "engine/core/Log.h"
#include "engine/localization/LocalizationLoader.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/resources/AssetPaths.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Modules::Notification::LocalizationController;

class LocalizationControllerTest : public ::testing::Test {
 protected:
  engine::Localization& texts() { return engine::LocalizationSettings::current().localization(); }

  void fillTables() {
    // The order matters: index 0 is English and index 1 is Persian, and placeController selects by
    // that index.
    texts().setLocales({{"English", "en"}, {"Persian", "fa-IR"}});
    texts().setEntries("tarnwick-texts", "en", {{"Hello", "Hello"}, {"Coins_Count", "{0} coins"}, {"Blank", ""}});
    texts().setEntries("tarnwick-texts", "fa-IR", {{"Hello", "سلام"}, {"Coins_Count", "{0} سکه"}, {"Blank", ""}});
    // Comes last, so locales and entries are in place when initialization is reported as done.
    texts().completeInitialization();
  }

  LocalizationController& placeController(int selected = 1) {
    auto& go = engine::GameObject::create("LocalizationController");
    auto& c = go.addComponent<LocalizationController>();
    // Set after the component is added but before any step, which is when the controller acts on
    // it.
    c._selectedLanguage = selected;
    return c;
  }

  engine::testing::TestEngine t;
};

TEST_F(LocalizationControllerTest, KeysComeBackUntilTheLocaleIsSelected) {
  fillTables();
  auto& c = placeController();
  EXPECT_FALSE(LocalizationController::LocalizationLoaded());
  EXPECT_EQ(c.GetString("Hello"), "Hello");
  EXPECT_EQ(c.GetString("Loading_Loading"), "Loading_Loading");
  t.step();
  EXPECT_TRUE(LocalizationController::LocalizationLoaded());
  EXPECT_EQ(c.GetString("Hello"), "سلام");
}

TEST_F(LocalizationControllerTest, LooksUpTheSelectedLocaleWithArguments) {
  fillTables();
  struct Row {
    int selected;
    const char* key;
    engine::FormatArgs args;
    const char* expected;
  };
  // The rows cover both locales, an argument put into the text, and two fallbacks: an empty text
  // and an absent key both give the key.
  const Row rows[] = {
      {1, "Hello", {}, "سلام"},       {0, "Hello", {}, "Hello"},        {1, "Coins_Count", {12}, "12 سکه"},
      {0, "Coins_Count", {3}, "3 coins"}, {1, "Blank", {}, "Blank"},     {1, "Missing", {}, "Missing"},
  };
  for (const Row& row : rows) {
    // The loaded state is static, so each row clears it, destroys the old objects and steps before
    // placing a controller with another language.
    LocalizationController::ResetForTests();
    for (const auto& root : t.engine().roots()) t.engine().destroy(*root);
    t.step();
    auto& c = placeController(row.selected);
    t.step();
    EXPECT_EQ(c.GetString(row.key, row.args), row.expected) << row.key << " in locale " << row.selected;
  }
}

TEST_F(LocalizationControllerTest, CurrentLanguageIsTheSelectedCultureCode) {
  fillTables();
  auto& c = placeController(1);
  t.step();
  EXPECT_NE(c.GetCurrentLanguage().find("fa"), std::string::npos);
  c.ChangeLanguage(0);
  // No step has run since ChangeLanguage, so the old culture is still reported.
  EXPECT_NE(c.GetCurrentLanguage().find("fa"), std::string::npos);
}

TEST_F(LocalizationControllerTest, NoLocalesLogsAndStillCompletes) {
  // Initialization completes with no locales at all, and loading must still finish so that callers
  // waiting for it are not held up.
  texts().completeInitialization();
  auto& c = placeController();
  // Opened before the step, since the error is logged during it.
  LogCapture log;
  t.step();
  EXPECT_TRUE(log.contains("No locales available in LocalizationSettings.", LogLevel::Error));
  EXPECT_TRUE(LocalizationController::LocalizationLoaded());
  EXPECT_EQ(c.GetString("Hello"), "Hello");
}

TEST_F(LocalizationControllerTest, ShippedTableServesBothLocalesWithTheSameKeys) {
  auto& c = placeController(1);
  LogCapture log(LogLevel::Error);
  t.step();
  EXPECT_EQ(log.entries().size(), 0u);
  EXPECT_EQ(c.GetString("Loading_Loading"), "در حال بارگذاری");
  EXPECT_EQ(c.GetCurrentLanguage(), "fa-IR");

  const auto folder = engine::assetsRoot() / "localization" / "tarnwick-texts";
  auto keys = [&](const char* culture) {
    std::ifstream in(folder / (std::string(culture) + ".json"));
    const nlohmann::json table = nlohmann::json::parse(in);
    std::vector<std::string> out;
    for (const auto& [k, v] : table.items()) out.push_back(k);
    return out;
  };
  // The parsed object lists its keys in sorted order, so the files may order their entries
  // differently; a key present in just one of them fails the test.
  EXPECT_EQ(keys("en"), keys("fa-IR"));
}

}  // namespace
