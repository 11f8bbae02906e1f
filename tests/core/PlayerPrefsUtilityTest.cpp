/*
 * Tests typed preferences on top of a store kept in a scratch folder. Simple values go in
 * directly, while objects, lists and dictionaries are wrapped in JSON with a version number and
 * their data. The fixture attaches the store through a static pointer, and open() builds a new
 * store from the same folder to imitate a restart. Several tests write raw text straight into the
 * store, bypassing the utility, to see how reads cope with old or damaged data.
 */
#include "core/PlayerPrefsUtility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using P = PlayerPrefsUtility;

// The member list fixes both the names and the order in the stored JSON, so an Offer becomes
// {"id":...,"shown":...}. Equality lets a round trip be compared as a whole.
struct Offer {
  std::string id;
  int shown = 0;
  static constexpr auto jsonMembers = json::members(json::member("id", &Offer::id), json::member("shown", &Offer::shown));
  friend bool operator==(const Offer&, const Offer&) = default;
};

class PlayerPrefsUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override { open(); }
  void TearDown() override {
    // These settings are static and outlive the test. The store is detached here because TearDown
    // runs before the fixture's members are destroyed, so the utility is not left with a pointer
    // to a dead store.
    P::SetStore(nullptr);
    P::StrictMode = false;
    P::CurrentDataVersion = 1;
    P::OnMigrate = nullptr;
  }
  // Opens the store again from disk, as the next run of the app would.
  void open() {
    // emplace destroys the earlier store before it builds the new one from the same folder, so two
    // stores do not have the folder open together.
    store_.emplace(folder_.path());
    P::SetStore(&*store_);
  }
  engine::PreferenceStore& store() { return *store_; }

  engine::test::ScratchFolder folder_;
  std::optional<engine::PreferenceStore> store_;
};

TEST_F(PlayerPrefsUtilityTest, TypedValuesSurviveASaveAndAReload) {
  // Seven fractional digits, steps of 100 ns, must come back unrounded, both as a time and as the
  // stored text.
  const auto when = json::parseDateTime("2024-03-05T14:07:09.1234567Z").value();
  P::SetInt("TotalSessions", -7);
  P::SetFloat("MusicVolume", 0.25f);
  P::SetString("firstGame", "DONE");
  P::SetBool("VibrationState", true);
  P::SetDateTime("PrevFinishTime", when);
  // The 3 is stored as "Version":3. Reading it back while the current version is 1 still works,
  // because no migration hook is set.
  P::SetObject("offer", Offer{"نوروز", 2}, 3);
  P::SetObjectList("SpecialOffersSeen", std::vector<std::string>{"a1", "b2"});
  P::SetDictionary("scores", std::map<std::string, int>{{"league", 40}, {"cup", 7}});
  // Save has to come before open(): the new store reads from disk, so the checks below see what
  // reached the file and not what was in memory.
  P::Save();
  open();

  EXPECT_EQ(P::GetInt("TotalSessions"), -7);
  EXPECT_EQ(P::GetFloat("MusicVolume"), 0.25f);
  EXPECT_EQ(P::GetString("firstGame"), "DONE");
  EXPECT_TRUE(P::GetBool("VibrationState"));
  EXPECT_EQ(P::GetDateTime("PrevFinishTime"), when);
  EXPECT_EQ(store().getString("PrevFinishTime"), "2024-03-05T14:07:09.1234567Z");
  EXPECT_EQ(P::GetObject<Offer>("offer"), (Offer{"نوروز", 2}));
  EXPECT_EQ(store().getString("offer"), R"({"Version":3,"Data":{"id":"نوروز","shown":2}})");
  EXPECT_EQ(P::GetObjectList<std::string>("SpecialOffersSeen"), (std::vector<std::string>{"a1", "b2"}));
  // A list is wrapped in an object under "Items", and the version is 1 when the caller gives none.
  EXPECT_EQ(store().getString("SpecialOffersSeen"), R"({"Version":1,"Data":{"Items":["a1","b2"]}})");
  EXPECT_EQ((P::GetDictionary<std::string, int>("scores")), (std::map<std::string, int>{{"cup", 7}, {"league", 40}}));
  // A dictionary is stored as two parallel lists in the map's key order, so "cup" precedes
  // "league" although it was written second.
  EXPECT_EQ(store().getString("scores"), R"({"Version":1,"Data":{"Keys":["cup","league"],"Values":[7,40]}})");
  std::optional<Offer> found;
  EXPECT_TRUE(P::TryGetObject("offer", found));
  EXPECT_EQ(found, (Offer{"نوروز", 2}));
}

TEST_F(PlayerPrefsUtilityTest, EveryWriteIsStampedAndDeletingTakesTheStamp) {
  const auto before = std::chrono::system_clock::now();
  P::SetInt("a", 1);
  const auto stamp = P::GetTimestamp("a");
  // The stamp is kept with seven fractional digits, so on a finer clock it can be cut to just
  // below the earlier reading. The microsecond of slack allows for that.
  EXPECT_GE(stamp, before - std::chrono::microseconds(1));
  EXPECT_LE(stamp, std::chrono::system_clock::now());
  // The stamp is a second entry under the key plus "_timestamp", which is why deleting "a" has to
  // remove two entries.
  EXPECT_THAT(store().getString("a_timestamp"),
              testing::MatchesRegex(R"(....-..-..T..:..:..\.[0-9]{7}Z)"));
  P::DeleteKey("a");
  EXPECT_FALSE(P::HasKey("a"));
  EXPECT_FALSE(P::HasKey("a_timestamp"));
  EXPECT_EQ(P::GetTimestamp("a"), P::MinDate());
}

TEST_F(PlayerPrefsUtilityTest, MissingAndMistypedValuesGiveTheDefault) {
  LogCapture log(LogLevel::Warning);
  EXPECT_EQ(P::GetInt("missing", 9), 9);
  EXPECT_FALSE(P::HasKey("missing"));
  P::SetInt("two", 2);
  // The stored 2 must not pass for true.
  EXPECT_FALSE(P::GetBool("two"));
  EXPECT_TRUE(P::GetBool("missing", true));
  P::SetString("when", "next week");
  EXPECT_EQ(P::GetDateTime("when"), P::MinDate());
  EXPECT_EQ(P::GetObjectList<std::string>("SpecialOffersSeen"), std::vector<std::string>{});
  EXPECT_EQ(P::GetObjectList<int>("missing", std::vector<int>{4}), std::vector<int>{4});
  std::optional<Offer> found{Offer{}};
  EXPECT_FALSE(P::TryGetObject("missing", found));
  // The optional held an Offer before the call. A failed read empties it, so the caller cannot
  // mistake the old value for a stored one.
  EXPECT_FALSE(found);
  // A missing key, an odd number for a bool and an unparsable date are all handled silently;
  // warnings are for broken JSON data.
  EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

TEST_F(PlayerPrefsUtilityTest, UnreadableStoredDataGivesTheDefaultWithOneWarning) {
  struct Case {
    const char* stored;
    const char* warning;
  };
  // Only the start of each message is compared, so entries ending in a colon leave the parser's
  // own wording open. In the second row "a" is valid and Items[1] is not, yet the whole list is
  // given up and not cut down to one item.
  const Case cases[] = {
      {"not json", "Failed to deserialize key 'SpecialOffersSeen': "},
      {R"({"Version":1,"Data":{"Items":["a",{}]}})", "Failed to deserialize key 'SpecialOffersSeen': Items[1]: expected text"},
      {R"({"Version":"one","Data":{"Items":[]}})", "Failed to deserialize key 'SpecialOffersSeen': "},
      {R"({"Version":1,"Data":null})", "Deserialized object for key 'SpecialOffersSeen' is null or invalid."},
      {R"({"Version":1})", "Deserialized object for key 'SpecialOffersSeen' is null or invalid."},
      {R"([1])", "Failed to deserialize key 'SpecialOffersSeen': "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    store().setString("SpecialOffersSeen", c.stored);
    // A fresh capture for each case lets the test demand exactly one warning per read.
    LogCapture log(LogLevel::Warning);
    EXPECT_EQ(P::GetObjectList<std::string>("SpecialOffersSeen"), std::vector<std::string>{});
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_THAT(log.entries()[0].message, testing::StartsWith(c.warning));
    // A failed read leaves the stored text as it was, so the data is not lost to the default.
    EXPECT_EQ(store().getString("SpecialOffersSeen"), c.stored);
  }
}

TEST_F(PlayerPrefsUtilityTest, OlderVersionsGoThroughTheMigrationHook) {
  // Version 2 differs from the current version 1, but without a hook the data is used as it stands
  // and no warning is logged.
  store().setString("SpecialOffersSeen", R"({"Version":2,"Data":{"Items":["x"]}})");
  {
    LogCapture log(LogLevel::Warning);
    EXPECT_EQ(P::GetObjectList<std::string>("SpecialOffersSeen"), std::vector<std::string>{"x"});
    EXPECT_EQ(log.entries().size(), 0u);
  }
  // The hook receives the stored version, the current version and the data, which it changes in
  // place; returning false refuses the migration. For "old" it is called with 0 and 1 and moves
  // ["y","z"] from "offers" to "Items", where the list reader looks.
  P::OnMigrate = [](int stored, int current, json::Tree& data) {
    if (stored != 0 || current != 1) return false;
    data = json::Tree{{"Items", data["offers"]}};
    return true;
  };
  store().setString("old", R"({"Version":0,"Data":{"offers":["y","z"]}})");
  EXPECT_EQ(P::GetObjectList<std::string>("old"), (std::vector<std::string>{"y", "z"}));

  LogCapture log(LogLevel::Warning);
  // The same version 2 text that was readable without a hook now fails, because the hook refuses 2
  // to 1. The caller gets the default "d" and one warning.
  EXPECT_EQ(P::GetObjectList<std::string>("SpecialOffersSeen", std::vector<std::string>{"d"}), std::vector<std::string>{"d"});
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].message, "Migration failed for key 'SpecialOffersSeen' from version 2 to 1.");
}

TEST_F(PlayerPrefsUtilityTest, StrictModeRaisesReadFailuresButNotNullWrites) {
  P::StrictMode = true;
  store().setString("offer", "{");
  // Strict mode turns a read failure, here JSON cut off after its first brace, into an exception
  // where the default would otherwise be returned.
  EXPECT_THROW((void)P::GetObject<Offer>("offer"), std::runtime_error);
  P::SetObjectList<int>("list", std::vector<int>{3, 5});
  EXPECT_EQ(store().getString("list"), R"({"Version":1,"Data":{"Items":[3,5]}})");
  LogCapture log(LogLevel::Warning);
  // Writing null means removal: the value and its stamp both go, with a warning. Strict mode does
  // not turn this into an exception.
  EXPECT_NO_THROW(P::SetObjectList<int>("list", nullptr));
  EXPECT_FALSE(P::HasKey("list"));
  EXPECT_FALSE(P::HasKey("list_timestamp"));
  EXPECT_TRUE(log.contains("SetObjectList called with null list for key 'list'. Removing key.", LogLevel::Warning));
  EXPECT_NO_THROW(P::SetObject<Offer>("offer", nullptr));
  EXPECT_NO_THROW((P::SetDictionary<int, int>("d", nullptr)));
  EXPECT_TRUE(log.contains("SetDictionary called with null dictionary for key 'd'. Removing key."));
}

TEST_F(PlayerPrefsUtilityTest, DictionariesPairTheirListsAndRefuseUnevenOnes) {
  // Keys and values are paired by position and a repeated key takes the later value: 1 gets "a", 2
  // gets "b", then 1 is overwritten with "c".
  store().setString("d", R"({"Version":1,"Data":{"Keys":[1,2,1],"Values":["a","b","c"]}})");
  EXPECT_EQ((P::GetDictionary<int, std::string>("d")), (std::map<int, std::string>{{1, "c"}, {2, "b"}}));
  // With two keys and one value the pair for 1 could still be built, but the whole dictionary is
  // refused and the default returned.
  store().setString("d", R"({"Version":1,"Data":{"Keys":[1,2],"Values":["a"]}})");
  LogCapture log(LogLevel::Warning);
  EXPECT_EQ((P::GetDictionary<int, std::string>("d", std::map<int, std::string>{{0, "z"}})),
            (std::map<int, std::string>{{0, "z"}}));
  EXPECT_TRUE(log.contains("has 2 keys and 1 values", LogLevel::Warning));
}

TEST_F(PlayerPrefsUtilityTest, ACorruptPreferenceFileStartsEmptyAndIsKeptAside) {
  P::SetString("firstGame", "DONE");
  P::Save();
  // Damages the saved file behind the store's back; the damage is met only when open() loads it
  // again.
  engine::test::writeFile(store().filePath(), "{\"format\": broken");
  LogCapture log;
  open();
  EXPECT_EQ(P::GetString("firstGame", "none"), "none");
  EXPECT_EQ(P::GetObjectList<std::string>("SpecialOffersSeen"), std::vector<std::string>{});
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
    // Any file name containing ".corrupt" will do, so the test does not depend on the exact name
    // of the kept copy.
    keptAside |= entry.path().filename().string().find(".corrupt") != std::string::npos;
  }
  EXPECT_TRUE(keptAside);
}

TEST_F(PlayerPrefsUtilityTest, WithoutAStoreReadsGiveDefaultsAndWritesAreRefused) {
  P::SetStore(nullptr);
  LogCapture log(LogLevel::Error);
  // Without a store the write is dropped with an error and no exception, so the read below gives
  // its default of 5 and not 1.
  P::SetInt("a", 1);
  EXPECT_EQ(P::GetInt("a", 5), 5);
  EXPECT_FALSE(P::HasKey("a"));
  EXPECT_TRUE(log.contains("no store attached", LogLevel::Error));
}

TEST(PlayerPrefsNamespaces, JoinWithASlash) {
  EXPECT_EQ(P::WithNamespace("a", "b"), "a/b");
  EXPECT_EQ(P::WithNamespace("a"), "a");
  // Literals and std::string parts can be mixed, and a single part gets no slash.
  EXPECT_EQ(P::WithNamespace("user", std::string("42"), "offers"), "user/42/offers");
}

}  // namespace
