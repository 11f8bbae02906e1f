/*
 * Checks a save file that keeps typed values under text keys, including types the tests define
 * themselves. A successful set has written the file when it returns, so the tests open another
 * SaveFile on the same folder to see what is on disk. Each entry holds a type name beside its
 * value, and a read succeeds only if the requested type has that name and the value can be
 * decoded. Failures come back as a status or result with an error and a message. Handlers belong
 * to a SaveFile object and must be added again after a reload.
 */
#include "engine/storage/SaveFile.h"

#include "engine/core/Log.h"
#include "tests/engine/storage/StorageTestSupport.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

namespace engine::test {
namespace {

using namespace std::chrono_literals;

// Needs no handler class of its own: EnumSaveType<Location> stores it, also as the key of a map.
enum class Location { Chests, Cosmetics, Shop, Inventory };

// The memberwise equality is what lets expectRoundTrip compare a value read back with the one
// stored.
struct Item {
  int type = 0;
  int rarity = 0;
  int index = 0;
  bool operator==(const Item&) const = default;
};

// A different type from the Reward in TestData.h. The unnamed namespace keeps this one local.
struct Reward {
  Item item;
  std::int64_t amount = 0;
  bool operator==(const Reward&) const = default;
};

// The name "Item" is what the file records as the type, alone or inside a container's name such as
// "list<Item>". Entries stored under it become unreadable as Item if the name changes.
class ItemSaveType : public SaveTypeHandler<Item> {
 public:
  ItemSaveType() : SaveTypeHandler("Item") {}
  // Members appear in the file in the order they are added here, which a later test checks.
  StoreJson write(const Item& item, const SaveCodec& codec) const override {
    StoreJson tree = StoreJson::object();
    tree["Type"] = codec.encode(item.type);
    tree["Rarity"] = codec.encode(item.rarity);
    tree["Index"] = codec.encode(item.index);
    return tree;
  }
  Item read(const StoreJson& tree, const SaveCodec& codec) const override {
    // The values fill Item by position and are all int, so swapped lines would compile and mix up
    // the members. A member that is absent makes the read fail: {"Type": 1} has no "Rarity" and is
    // reported as BadValue.
    return Item{codec.decode<int>(tree.at("Type")), codec.decode<int>(tree.at("Rarity")),
                codec.decode<int>(tree.at("Index"))};
  }
};

// Nests a custom type inside a custom type.
class RewardSaveType : public SaveTypeHandler<Reward> {
 public:
  RewardSaveType() : SaveTypeHandler("Reward") {}
  StoreJson write(const Reward& reward, const SaveCodec& codec) const override {
    // The codec finds the handler for the inner Item by itself, so a file that stores a Reward
    // needs ItemSaveType as well as this handler.
    return StoreJson{{"Value", codec.encode(reward.item)}, {"Amount", codec.encode(reward.amount)}};
  }
  Reward read(const StoreJson& tree, const SaveCodec& codec) const override {
    return Reward{codec.decode<Item>(tree.at("Value")), codec.decode<std::int64_t>(tree.at("Amount"))};
  }
};

// The file takes ownership of the handlers. A failed ASSERT_TRUE leaves only this function, so the
// calling test goes on and fails at its first use of a custom type.
void addTestHandlers(SaveFile& file) {
  ASSERT_TRUE(file.addHandler(std::make_unique<ItemSaveType>()));
  ASSERT_TRUE(file.addHandler(std::make_unique<RewardSaveType>()));
  ASSERT_TRUE(file.addHandler(std::make_unique<EnumSaveType<Location>>("Location")));
}

class SaveFileTest : public ::testing::Test {
 protected:
  // Stores the value, reads it back from memory and from a fresh load.
  template <typename T>
  void expectRoundTrip(const std::string& key, const T& value) {
    SCOPED_TRACE(key);
    {
      SaveFile file(folder.path());
      addTestHandlers(file);
      ASSERT_TRUE(file.set(key, value));
      StorageResult<T> held = file.get<T>(key);
      // Stops here on failure, because value() throws on a result that holds an error.
      ASSERT_TRUE(held) << held.message();
      EXPECT_EQ(held.value(), value);
    }
    // The first file has been destroyed by now, so this one can only know the value from the disk.
    SaveFile reloaded(folder.path());
    addTestHandlers(reloaded);
    StorageResult<T> loaded = reloaded.get<T>(key);
    ASSERT_TRUE(loaded) << loaded.message();
    EXPECT_EQ(loaded.value(), value);
  }

  ScratchFolder folder;
};

TEST_F(SaveFileTest, ValuesOfEveryTypeSurviveAReload) {
  using std::chrono::system_clock;
  expectRoundTrip("TotalSessionNumber", 3);
  expectRoundTrip("intMin", std::numeric_limits<std::int32_t>::min());
  expectRoundTrip("int64", std::numeric_limits<std::int64_t>::max());
  expectRoundTrip("int64Min", std::numeric_limits<std::int64_t>::min());
  expectRoundTrip("float", 0.1f);
  expectRoundTrip("floatInfinity", -std::numeric_limits<float>::infinity());
  expectRoundTrip("double", 0.1);
  expectRoundTrip("doubleMax", std::numeric_limits<double>::max());
  expectRoundTrip("CosmeticFTUETriggered", true);
  expectRoundTrip("false", false);
  expectRoundTrip("UserId", std::string("6512bd43d9caa6e02c990b0a82652dca"));
  expectRoundTrip("UserName", std::string("\u0628\u0627\u0632\u06CC\u06A9\u0646"));
  expectRoundTrip("empty", std::string());
  expectRoundTrip("PrevFinishTime", system_clock::time_point(1709647629123456789ns));
  // This is 1969-12-31T00:00:01. Division that rounds toward zero would put it on day 0, so
  // negative times must be split into day and time by rounding down.
  expectRoundTrip("beforeEpoch", std::chrono::sys_seconds(-86399s));
  expectRoundTrip("millis", std::chrono::sys_time<std::chrono::milliseconds>(1709647629123ms));
  expectRoundTrip("ints", std::vector<int>{1, -2, 3});
  expectRoundTrip("noInts", std::vector<int>{});
  // The elements of vector<bool> are proxies and not real bool objects, so this container can
  // break generic code that works for the others.
  expectRoundTrip("flags", std::vector<bool>{true, false, true});
  expectRoundTrip("nested", std::vector<std::vector<std::string>>{{"a"}, {}, {"b", "c"}});
  expectRoundTrip("PrevChestCounts", std::map<std::string, int>{{"COMMON", 2}, {"RARE", 0}});
  // The keys are numbers, and 1LL << 40 does not fit 32 bits. The map has no fixed order, but its
  // equality ignores order.
  expectRoundTrip("byNumber", std::unordered_map<std::int64_t, double>{{-1, 0.5}, {1LL << 40, 2.0}});
  expectRoundTrip("Cosmetics", std::vector<Item>{{2, 1, 12}, {0, 0, 0}});
  // Goes through both custom handlers inside a list: the list calls the Reward handler, which
  // passes its Item on to the other.
  expectRoundTrip("OwnedCosmetics", std::vector<Reward>{{{6, 2, 3}, 1}});
  expectRoundTrip("BadgeStates",
                  std::map<Location, std::vector<int>>{{Location::Chests, {}}, {Location::Shop, {4, 5}}});
}

TEST_F(SaveFileTest, NaNSurvivesAReload) {
  {
    SaveFile file(folder.path());
    ASSERT_TRUE(file.set("nan", std::numeric_limits<double>::quiet_NaN()));
  }
  // Not done with expectRoundTrip, whose comparison would fail because NaN is unequal to itself.
  EXPECT_TRUE(std::isnan(SaveFile(folder.path()).get<double>("nan").value()));
}

TEST_F(SaveFileTest, TextsOfAnyKindAreStoredAsStrings) {
  SaveFile file(folder.path());
  ASSERT_TRUE(file.set("literal", "abc"));
  ASSERT_TRUE(file.set("view", std::string_view("def")));
  EXPECT_EQ(file.get<std::string>("literal").value(), "abc");
  // The default selects the type: a text literal reads a string, so no template argument is
  // needed.
  EXPECT_EQ(file.get("view", "default"), "def");
  EXPECT_EQ(file.get("missing", "default"), "default");
}

TEST_F(SaveFileTest, CustomTypeIsWrittenInItsHandlersMemberOrder) {
  SaveFile file(folder.path());
  addTestHandlers(file);
  ASSERT_TRUE(file.set("Cosmetics", std::vector<Item>{{2, 1, 12}}));
  std::string text = readFile(file.filePath());
  // The name of a list is built from the name its element's handler was given.
  EXPECT_NE(text.find("\"type\": \"list<Item>\""), std::string::npos) << text;
  std::size_t type = text.find("\"Type\": 2");
  std::size_t rarity = text.find("\"Rarity\": 1");
  std::size_t index = text.find("\"Index\": 12");
  // Only the last position needs this check. A failed find gives npos, the largest value, so an
  // absent "Type" or "Rarity" already fails a comparison below, while an absent "Index" would
  // pass.
  ASSERT_NE(index, std::string::npos) << text;
  EXPECT_LT(type, rarity);
  EXPECT_LT(rarity, index);
}

TEST_F(SaveFileTest, TimesAreStoredAsUtcIsoText) {
  SaveFile file(folder.path());
  // The precision of the time point decides the fraction: whole seconds are written without one,
  // nanoseconds with nine digits, so 500 ns becomes ".000000500".
  ASSERT_TRUE(file.set("seconds", std::chrono::sys_seconds(1709647629s)));
  ASSERT_TRUE(file.set("nanos", std::chrono::system_clock::time_point(1709647629000000500ns)));
  std::string text = readFile(file.filePath());
  EXPECT_NE(text.find("\"2024-03-05T14:07:09Z\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"2024-03-05T14:07:09.000000500Z\""), std::string::npos) << text;
  // A time read at a coarser precision drops the finer digits.
  EXPECT_EQ(file.get<std::chrono::sys_seconds>("nanos").value(), std::chrono::sys_seconds(1709647629s));
}

// Checks a failed result in full: its error, a part of its message, and that asking for the value
// throws instead of returning a made-up one. Taking only a fragment leaves the rest of the wording
// free to change.
template <typename T>
void expectFailure(const StorageResult<T>& result, StorageError error, const std::string& fragment) {
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error(), error);
  EXPECT_NE(result.message().find(fragment), std::string::npos) << result.message();
  EXPECT_THROW((void)result.value(), std::logic_error);
}

TEST_F(SaveFileTest, FailedReadsCarryNoValueAndSayWhy) {
  SaveFile file(folder.path());
  addTestHandlers(file);
  ASSERT_TRUE(file.set("UserUsedPowerUp", 4));
  ASSERT_TRUE(file.set("Cosmetics", std::vector<Item>{{1, 1, 1}}));

  expectFailure(file.get<int>("missing"), StorageError::MissingKey, "\"missing\" is not in the save file");
  // Types must match exactly. The stored 4 would fit an int64, but an int entry is not widened.
  expectFailure(file.get<std::int64_t>("UserUsedPowerUp"), StorageError::WrongType, "holds a int, not a int64");
  expectFailure(file.get<bool>("UserUsedPowerUp"), StorageError::WrongType, "not a bool");
  expectFailure(file.get<std::vector<Reward>>("Cosmetics"), StorageError::WrongType,
                "holds a list<Item>, not a list<Reward>");
  // With a default, get gives no error: the default covers a missing key, a stored value of the
  // same type wins, and an entry of another type yields the default again.
  EXPECT_EQ(file.get("missing", 1), 1);
  EXPECT_EQ(file.get("UserUsedPowerUp", 1), 4);
  EXPECT_EQ(file.get("UserUsedPowerUp", std::string("x")), "x");
}

TEST_F(SaveFileTest, ABadStoredValueFailsOnlyItsKey) {
  // Written by hand because the values do not match their type names. 2147483648 is one more than
  // the largest int, 18446744073709551615 exceeds int64, 1e300 exceeds float, February has no
  // 30th, and the map entry has three parts instead of two.
  writeFile(folder.path() / "save.json", R"({"format": "tarnwick-save", "version": 1, "entries": {
    "good": {"type": "int", "value": 5},
    "text": {"type": "int", "value": "5"},
    "tooBig": {"type": "int", "value": 2147483648},
    "huge64": {"type": "int64", "value": 18446744073709551615},
    "fraction": {"type": "int", "value": 1.5},
    "floatOverflow": {"type": "float", "value": 1e300},
    "badTime": {"type": "time", "value": "2024-02-30T00:00:00Z"},
    "badList": {"type": "list<int>", "value": [1, "two"]},
    "badPair": {"type": "map<string,int>", "value": [["a", 1, 2]]},
    "badItem": {"type": "Item", "value": {"Type": 1}},
    "badEnum": {"type": "Location", "value": 2147483648},
    "unknown": {"type": "Future", "value": {"x": 1}}}})");
  LogCapture log;
  SaveFile file(folder.path());
  addTestHandlers(file);
  // Loading reports nothing, as values are decoded only when asked for. One bad value therefore
  // cannot stop the file from opening.
  EXPECT_EQ(log.count(LogLevel::Error), 0u);
  EXPECT_EQ(file.get<int>("good").value(), 5);
  expectFailure(file.get<int>("text"), StorageError::BadValue, "\"text\" cannot be read: expected int");
  expectFailure(file.get<int>("tooBig"), StorageError::BadValue, "expected int");
  expectFailure(file.get<std::int64_t>("huge64"), StorageError::BadValue, "expected int64");
  expectFailure(file.get<int>("fraction"), StorageError::BadValue, "expected int");
  expectFailure(file.get<float>("floatOverflow"), StorageError::BadValue, "expected float");
  expectFailure(file.get<std::chrono::system_clock::time_point>("badTime"), StorageError::BadValue, "time");
  expectFailure(file.get<std::vector<int>>("badList"), StorageError::BadValue, "expected int");
  expectFailure(file.get<std::map<std::string, int>>("badPair"), StorageError::BadValue, "pair");
  expectFailure(file.get<Item>("badItem"), StorageError::BadValue, "\"badItem\" cannot be read");
  expectFailure(file.get<Location>("badEnum"), StorageError::BadValue, "expected Location");
  // No handler is named "Future", yet the entry is kept and can be found.
  EXPECT_TRUE(file.hasKey("unknown"));

  // Values the program cannot read are written back as they were.
  ASSERT_TRUE(file.set("good", 6));
  EXPECT_NE(readFile(file.filePath()).find(R"("value": "5")"), std::string::npos);
  EXPECT_NE(readFile(file.filePath()).find(R"("type": "Future")"), std::string::npos);
}

// A value that cannot be read as asked is copied aside the first time, as a
// save file of that entry alone, and reported once; the other entries stay,
// and after the program stores its own value the copy still holds the old one.
TEST_F(SaveFileTest, AnUnreadableValueIsKeptAsideOnceAndNothingElseIsLost) {
  struct Case {
    const char* label;
    const char* entry;
    StorageError error;
  };
  // The first entry is a proper int read as a string, so the type names differ. In the second the
  // name matches but 42 is not text, so decoding fails.
  const Case cases[] = {
      {"of another type", R"({"type": "int", "value": 42})", StorageError::WrongType},
      {"not of its type", R"({"type": "string", "value": 42})", StorageError::BadValue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case has its own folder, or the copy set aside by the first would be counted in the
    // second.
    ScratchFolder scratch;
    const std::string entry = c.entry;
    writeFile(scratch.path() / "save.json", R"({"format": "tarnwick-save", "version": 1, "entries": {
      "UserId": )" + entry + R"(,
      "UserName": {"type": "string", "value": "مهمان"},
      "TotalPlayedGames": {"type": "int", "value": 7}}})");
    SaveFile file(scratch.path());
    LogCapture log;
    // Every read returns the error, but only the first logs it and makes a copy. Six reads leave
    // one message and one file.
    for (int read = 0; read < 6; ++read) EXPECT_EQ(file.get<std::string>("UserId").error(), c.error);
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("\"UserId\"", LogLevel::Error));
    const std::vector<std::string> aside = otherFiles(scratch.path(), "save.json");
    ASSERT_EQ(aside.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(aside[0].rfind("save.json.corrupt-", 0), 0u) << aside[0];
    EXPECT_TRUE(log.contains(aside[0], LogLevel::Error));

    // Replaces the unreadable entry in the save file itself. The checks below make sure that its
    // neighbours and the copy are unaffected.
    ASSERT_TRUE(file.set("UserId", "6512bd43"));
    EXPECT_EQ(file.get<std::string>("UserName").value(), "مهمان");
    SaveFile reloaded(scratch.path());
    EXPECT_EQ(reloaded.get<std::string>("UserId").value(), "6512bd43");
    EXPECT_EQ(reloaded.get<std::string>("UserName").value(), "مهمان");
    EXPECT_EQ(reloaded.get<int>("TotalPlayedGames").value(), 7);

    std::string error;
    // The copy is a complete save file, so the ordinary parser can read it.
    const std::optional<SaveEntries> kept = parseSaveFile(readFile(scratch.path() / aside[0]), error);
    ASSERT_TRUE(kept) << error;
    ASSERT_EQ(kept->size(), 1u);
    EXPECT_EQ(kept->at("UserId").value, StoreJson(42));
    // The copy keeps the type name the entry had, "int" or "string", taken here from the case's
    // own JSON.
    EXPECT_EQ(kept->at("UserId").type, StoreJson::parse(entry)["type"].get<std::string>());
  }
}

TEST_F(SaveFileTest, CustomTypesNeedARegisteredHandler) {
  SaveFile file(folder.path());
  LogCapture log;
  // No handlers were added to this file, so the element type of the list is unknown.
  StorageStatus refused = file.set("Cosmetics", std::vector<Item>{{1, 2, 3}});
  EXPECT_EQ(refused.error(), StorageError::NoHandler);
  EXPECT_NE(refused.message().find("Item"), std::string::npos) << refused.message();
  EXPECT_TRUE(log.contains("Cannot store \"Cosmetics\"", LogLevel::Error));
  // A refused value changes nothing: the key is not held in memory, and no file has been created.
  EXPECT_FALSE(file.hasKey("Cosmetics"));
  EXPECT_FALSE(std::filesystem::exists(file.filePath()));
  // An absent key is reported before the lack of a handler.
  EXPECT_EQ(file.get<Item>("Cosmetics").error(), StorageError::MissingKey);

  ASSERT_TRUE(file.set("single", 1));
  // The key exists now, and the missing handler is reported even though the entry holds an int and
  // not an Item.
  EXPECT_EQ(file.get<Item>("single").error(), StorageError::NoHandler);
}

TEST_F(SaveFileTest, HandlerNamesMustBeValidAndDistinct) {
  // Handles Reward under whatever name it is given, so it can try to claim a name already used for
  // another type.
  class OtherItemSaveType : public SaveTypeHandler<Reward> {
   public:
    explicit OtherItemSaveType(std::string name) : SaveTypeHandler(std::move(name)) {}
    StoreJson write(const Reward&, const SaveCodec&) const override { return nullptr; }
    Reward read(const StoreJson&, const SaveCodec&) const override { return {}; }
  };
  SaveFile file(folder.path());
  LogCapture log;
  ASSERT_TRUE(file.addHandler(std::make_unique<ItemSaveType>()));
  EXPECT_TRUE(file.addHandler(std::make_unique<ItemSaveType>()));  // the same type again replaces
  // Two types under one name would leave it open which of them an entry marked "Item" holds.
  EXPECT_FALSE(file.addHandler(std::make_unique<OtherItemSaveType>("Item")));
  // Angle brackets belong to the names built for containers, so a handler may not use them.
  EXPECT_FALSE(file.addHandler(std::make_unique<OtherItemSaveType>("list<Item>")));
  EXPECT_FALSE(file.addHandler(std::make_unique<OtherItemSaveType>("")));
  EXPECT_FALSE(file.addHandler(nullptr));
  // One message for each of the four refusals above. The accepted replacement logs no error.
  EXPECT_EQ(log.count(LogLevel::Error), 4u);
  EXPECT_TRUE(file.addHandler(std::make_unique<OtherItemSaveType>("Shop.Reward")));
}

TEST_F(SaveFileTest, EveryChangeIsOnDiskWhenTheCallReturns) {
  SaveFile file(folder.path());
  ASSERT_TRUE(file.set("UserId", "a"));
  // Read while the first file is still open, so the value cannot have come from a write in its
  // destructor.
  EXPECT_EQ(SaveFile(folder.path()).get<std::string>("UserId").value(), "a");
  ASSERT_TRUE(file.set("UserId", "b"));
  EXPECT_EQ(SaveFile(folder.path()).get<std::string>("UserId").value(), "b");
  ASSERT_TRUE(file.deleteKey("UserId"));
  EXPECT_FALSE(SaveFile(folder.path()).hasKey("UserId"));
  EXPECT_TRUE(file.deleteKey("never stored"));
  EXPECT_FALSE(file.hasUnsavedChanges());
}

TEST_F(SaveFileTest, DeleteFileRemovesTheFileAndTheValues) {
  SaveFile file(folder.path());
  ASSERT_TRUE(file.set("UserId", "a"));
  ASSERT_TRUE(file.set("TotalSessionNumber", 2));
  ASSERT_TRUE(file.deleteFile());
  EXPECT_FALSE(std::filesystem::exists(file.filePath()));
  EXPECT_FALSE(file.hasKey("UserId"));
  EXPECT_EQ(file.get<int>("TotalSessionNumber").error(), StorageError::MissingKey);
  EXPECT_TRUE(file.deleteFile());  // nothing left to delete

  // The object stays usable after deleteFile. The next set creates the file again with the new
  // value alone, and the old session number does not return.
  ASSERT_TRUE(file.set("UserId", "new"));
  SaveFile reloaded(folder.path());
  EXPECT_EQ(reloaded.get<std::string>("UserId").value(), "new");
  EXPECT_FALSE(reloaded.hasKey("TotalSessionNumber"));
}

TEST_F(SaveFileTest, FailedWriteKeepsTheChangeInMemoryAndTheOldFileOnDisk) {
  // Outlives the file below, whose destructor still writes through it at the end of the block.
  FailingIo io;
  {
    SaveFile file(folder.path(), io);
    ASSERT_TRUE(file.set("TotalSessionNumber", 1));

    io.failing = FailingIo::Step::Rename;
    LogCapture log;
    StorageStatus failed = file.set("TotalSessionNumber", 2);
    EXPECT_EQ(failed.error(), StorageError::WriteFailed);
    EXPECT_TRUE(log.contains("Could not write the save file", LogLevel::Error));
    EXPECT_EQ(file.get<int>("TotalSessionNumber").value(), 2);
    EXPECT_TRUE(file.hasUnsavedChanges());
    EXPECT_EQ(SaveFile(folder.path()).get<int>("TotalSessionNumber").value(), 1);
    // A failed rename must leave no second file in the folder, and the old save file still holds
    // 1.
    EXPECT_EQ(otherFiles(folder.path(), "save.json"), std::vector<std::string>{});

    io.failing = FailingIo::Step::None;
    // Writes the 2 kept in memory without another set, and so completes the change that failed.
    ASSERT_TRUE(file.save());
    EXPECT_EQ(SaveFile(folder.path()).get<int>("TotalSessionNumber").value(), 2);

    io.failing = FailingIo::Step::Sync;
    EXPECT_FALSE(file.set("TotalSessionNumber", 3));
    // Restored before the block ends, or the write in the destructor would fail too and the file
    // would still hold 2.
    io.failing = FailingIo::Step::None;
  }
  // The destructor wrote the change whose write had failed.
  EXPECT_EQ(SaveFile(folder.path()).get<int>("TotalSessionNumber").value(), 3);
}

TEST_F(SaveFileTest, ValuesTooDeepToReadBackAreRefused) {
  class DeepSaveType : public SaveTypeHandler<Reward> {
   public:
    DeepSaveType() : SaveTypeHandler("Deep") {}
    // Wraps the amount in that many arrays, so the nesting can be chosen exactly: an amount of 2
    // gives [[2]].
    StoreJson write(const Reward& reward, const SaveCodec&) const override {
      StoreJson tree = reward.amount;
      for (std::int64_t i = 0; i < reward.amount; ++i) tree = StoreJson::array({std::move(tree)});
      return tree;
    }
    Reward read(const StoreJson&, const SaveCodec&) const override { return {}; }
  };
  SaveFile file(folder.path());
  ASSERT_TRUE(file.addHandler(std::make_unique<DeepSaveType>()));
  // The limit itself is allowed, and one level more is refused.
  EXPECT_TRUE(file.set("fits", Reward{{}, static_cast<std::int64_t>(kMaxSaveValueNesting)}));
  LogCapture log;
  EXPECT_EQ(file.set("deep", Reward{{}, static_cast<std::int64_t>(kMaxSaveValueNesting) + 1}).error(),
            StorageError::BadValue);
  // The value is refused before it is stored. Otherwise it would be in every later write, and the
  // file could not be read back.
  EXPECT_FALSE(file.hasKey("deep"));
  // Opening the file anew shows that a value at the limit can still be parsed.
  EXPECT_TRUE(SaveFile(folder.path()).hasKey("fits"));
}

}  // namespace
}  // namespace engine::test
