// The knockout cup's settings holder: what an assignment keeps, stores and
// announces, and what a read finds without one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/PlayerPrefsUtility.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "json/Json.h"
#include "tournaments/KnockoutCupSettingsData.h"

namespace {

constexpr const char* kKey = KnockoutCupSettingsData::KnockoutCupSettingsDataSaveKey;

// The settings holder and the preference utility keep static state, so the fixture resets both
// before and after a test; otherwise a record held by one test would be seen by the next.
struct KnockoutCupSettingsTest : ::testing::Test {
  KnockoutCupSettingsTest() {
    // Members are initialised before the constructor body runs, so the store already exists when
    // its raw pointer is handed over.
    PlayerPrefsUtility::SetStore(prefs.get());
    KnockoutCupSettingsData::ForgetHeldRecord();
  }
  ~KnockoutCupSettingsTest() override {
    KnockoutCupSettingsData::ForgetHeldRecord();
    // The utility has to let go of the pointer here, because prefs is destroyed right after this
    // body.
    PlayerPrefsUtility::SetStore(nullptr);
  }
  static KnockoutCupSettingsDataRecord record(int maxLosses) {
    auto price = std::make_shared<Modules::Shop::Models::Price>(
        Modules::Shop::Models::Price{Modules::Shop::Enums::CurrencyType::KEY, "3"});
    return {maxLosses, {KnockoutTicket{KnockoutTicketType::Gold, price, 4, false}}};
  }

  // Declared before the store, so the engine is set up first and outlives it.
  engine::testing::TestEngine t;
  std::unique_ptr<engine::PreferenceStore> prefs = std::make_unique<engine::PreferenceStore>();
};

TEST_F(KnockoutCupSettingsTest, AnAssignmentIsKeptSavedAsTheRecordsTextAndAnnounced) {
  EXPECT_FALSE(KnockoutCupSettingsData::KnockoutCupSettingsDataRecord());
  int updates = 0;
  // The handler stays connected as long as this object lives. It captures updates by reference and
  // is declared after it, so it is disconnected before the counter goes away.
  engine::ScopedConnection connection = KnockoutCupSettingsData::OnKnockoutDataUpdate += [&] { ++updates; };

  KnockoutCupSettingsData::SetKnockoutCupSettingsDataRecord(record(3));
  EXPECT_EQ(updates, 1);
  const std::string text = prefs->getString(kKey);
  EXPECT_EQ(text, R"({"maxLossTolerance":3,"knockoutTickets":[{"ticketType":1,"price":{"Currency":1,"Value":"3"},)"
                  R"("lossTolerance":4,"recoverFromLoss":false}]})");
  EXPECT_FALSE(prefs->hasKey(std::string(kKey) + "_timestamp"));
  // Saved at once: a store opened on the same folder has it.
  EXPECT_EQ(engine::PreferenceStore().getString(kKey), text);

  // The next run reads the stored copy.
  KnockoutCupSettingsData::ForgetHeldRecord();
  // With the held record forgotten, the value can come only from the stored text.
  auto stored = KnockoutCupSettingsData::KnockoutCupSettingsDataRecord();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->MaxLossTolerance, 3);
  ASSERT_EQ(stored->KnockoutAvaiableTickets.size(), 1u);
  EXPECT_EQ(stored->KnockoutAvaiableTickets[0].Price->Value, "3");

  // None assigned is stored as null, announced, and read as none.
  KnockoutCupSettingsData::SetKnockoutCupSettingsDataRecord(std::nullopt);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(prefs->getString(kKey), "null");
  EXPECT_FALSE(KnockoutCupSettingsData::KnockoutCupSettingsDataRecord());
}

TEST_F(KnockoutCupSettingsTest, AStoredCopyThatIsNoRecordReadsAsNone) {
  engine::LogCapture log;
  // The text is broken twice over: "many" is no number and the closing brace is missing. The read
  // logs this and returns no record instead of throwing.
  prefs->setString(kKey, R"({"maxLossTolerance":"many")");
  EXPECT_FALSE(KnockoutCupSettingsData::KnockoutCupSettingsDataRecord());
  EXPECT_TRUE(log.contains("knockout-cup settings cannot be read"));
}

}  // namespace
