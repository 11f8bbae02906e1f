// The player state: what it stores and in which form, its update events,
// the wallet without a stored UserShop, and a corrupt save file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/PlayerPrefsUtility.h"
#include "core/SaveFileUtility.h"
#include "engine/core/Log.h"
#include "core/localization/LocalizationController.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "json/Json.h"
#include "network/content/Rewards.h"
#include "network/ServerAndData/UserData.h"
#include "network/VersionHandler/NativeUserController.h"

namespace {

using ServerAndData::UserData;
using Item = ItemConstants::CosmeticItem;
using CosmeticRarity = ItemConstants::CosmeticRarity;
using CosmeticType = ItemConstants::CosmeticType;

// Gives each test an engine, an empty folder and both stores opened on it. UserData reaches the
// stores through the static utilities, so the fixture must install them there and take them out
// again.
class PlayerStateTest : public testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's folders, and
  // the removal clears what an earlier process with the same id may have left.
  PlayerStateTest() : dir_(std::filesystem::temp_directory_path() / ("player-state-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    open();
  }
  ~PlayerStateTest() override {
    // The utilities hold raw pointers to objects the fixture owns, so they are cleared before
    // save_ and prefs_ are destroyed.
    SaveFileUtility::SetFile(nullptr);
    PlayerPrefsUtility::SetStore(nullptr);
    std::filesystem::remove_all(dir_);
  }

  // Opens the stores afresh from the folder, as a new run of the app does.
  void open() {
    // Detaching comes first because assigning save_ and prefs_ below destroys the old stores, and
    // the utilities would otherwise still point at them.
    SaveFileUtility::SetFile(nullptr);
    PlayerPrefsUtility::SetStore(nullptr);
    save_ = std::make_unique<engine::SaveFile>(dir_);
    // The types are registered before the file is installed, so no read or write through
    // SaveFileUtility can come ahead of them.
    UserData::RegisterSaveTypes(*save_);
    prefs_ = std::make_unique<engine::PreferenceStore>(dir_);
    SaveFileUtility::SetFile(save_.get());
    PlayerPrefsUtility::SetStore(prefs_.get());
  }

  // Reads the file from disk rather than asking save_, so a test sees what was really written and
  // under which keys.
  std::string saveText() const {
    std::ifstream in(save_->filePath());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The sample player. The name is not ASCII, so every comparison with it also checks that the
  // text survives storage, and the two cosmetics differ in type, rarity and number.
  static User player() {
    User u;
    u.userId = "a1b2c3d4-0000-4000-8000-00000000beef";
    u.username = "مهمان۴۲";
    u.cosmetic = {Item(CosmeticType::Eye, CosmeticRarity::Rare, 2), Item(CosmeticType::Body, CosmeticRarity::Common, 0)};
    return u;
  }

  static UserShop wallet(int coin, int key) {
    UserShop shop;
    shop.coin = coin;
    shop.key = key;
    return shop;
  }

  // Declared first and so destroyed last: the engine outlives both stores.
  engine::testing::TestEngine t;
  std::filesystem::path dir_;
  std::unique_ptr<engine::SaveFile> save_;
  std::unique_ptr<engine::PreferenceStore> prefs_;
};

TEST_F(PlayerStateTest, SetUserDataStoresIdNameAndCosmeticsAndSurvivesARestart) {
  int raised = 0;
  std::string seenName;
  auto c = UserData::OnUserDataUpdate += [&](const User& u) {
    ++raised;
    seenName = u.username;
  };
  UserData::SetUserData(player());
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(seenName, "مهمان۴۲");
  ASSERT_TRUE(UserData::GetUserData());

  // Taken before the restart, with no save call in the test, so SetUserData itself must have
  // written the file. The key spellings are part of the stored format; changing one would leave
  // existing saves unread.
  const std::string text = saveText();
  EXPECT_NE(text.find("\"UserId\""), std::string::npos);
  EXPECT_NE(text.find("\"UserName\""), std::string::npos);
  EXPECT_NE(text.find("\"Cosmetics\""), std::string::npos);

  // From here on the stores hold only what they read back from the folder.
  open();
  EXPECT_EQ(UserData::LoadUserId(), "a1b2c3d4-0000-4000-8000-00000000beef");
  EXPECT_EQ(UserData::LoadUserName(), "مهمان۴۲");
  // Read with its full type, so type, rarity, number and order of the cosmetics are all compared.
  auto cosmetics = save_->get<std::vector<Item>>(UserData::CosmeticsKey);
  ASSERT_TRUE(cosmetics) << cosmetics.message();
  EXPECT_EQ(cosmetics.value(), player().cosmetic);
  ASSERT_NE(UserData::Instance(), nullptr);
  EXPECT_EQ(UserData::Instance()->UserId(), "a1b2c3d4-0000-4000-8000-00000000beef");
}

TEST_F(PlayerStateTest, RenameChangesOnlyTheNameAndABlankIdIsAskedAgain) {
  // The instance is fetched before any id exists and used again after sign-in, which shows that an
  // empty answer is not remembered: the same object later returns the stored id.
  UserData* data = UserData::Instance();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->UserId(), "");  // fresh install: nothing stored yet

  UserData::SetUserData(player());
  EXPECT_EQ(data->UserId(), player().userId);
  int raised = 0;
  auto c = UserData::OnUserDataUpdate += [&](const User&) { ++raised; };
  // The overload taking a string replaces the name alone. It still raises the update once, and the
  // id and cosmetics stay as they were, both in memory and in the save file.
  UserData::SetUserData(std::string("پرنده"));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(UserData::GetUserData()->username, "پرنده");
  EXPECT_EQ(UserData::GetUserData()->userId, player().userId);
  EXPECT_EQ(UserData::LoadUserName(), "پرنده");
  EXPECT_EQ(UserData::LoadUserId(), player().userId);
  EXPECT_TRUE(save_->hasKey(UserData::CosmeticsKey));
}

// Before the first sign-in the id is looked up again and again: a new player
// having none is said once, and not as a fault. A stored id of the wrong type
// is reported once (by the save file, which keeps it aside).
TEST_F(PlayerStateTest, AMissingOrUnreadableIdIsReportedOnce) {
  {
    // The capture lives in its own block, so the second half starts counting from zero.
    engine::LogCapture log;
    for (int lookup = 0; lookup < 6; ++lookup) EXPECT_EQ(UserData::Instance()->UserId(), "");
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
    std::size_t said = 0;
    // Each comparison adds 0 or 1, so the sum is the number of entries mentioning the key: six
    // lookups may produce one.
    for (const auto& entry : log.entries()) said += entry.message.find("UserId") != std::string::npos;
    EXPECT_EQ(said, 1u);
  }
  // A number is stored where a string is expected. The id still reads as empty, and six lookups
  // log a single error.
  ASSERT_TRUE(save_->set(UserData::UserIdKey, 42));
  engine::LogCapture log;
  for (int lookup = 0; lookup < 6; ++lookup) EXPECT_EQ(UserData::LoadUserId(), "");
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.contains("\"UserId\" holds a int", engine::LogLevel::Error));
}

TEST_F(PlayerStateTest, WalletOperationsRaiseTheUpdateAndDoNothingWithoutAStoredWallet) {
  int raised = 0;
  int lastCoin = -1;
  auto c = UserData::OnUserShopDataUpdate += [&](const UserShop& s) {
    ++raised;
    lastCoin = s.coin;
  };
  // No wallet yet: nothing changes, nothing is raised, nothing crashes.
  UserData::UpdateUserShopKeys(3);
  UserData::IncreaseUserShopCoins(10);
  UserData::SetUserShopCoins(10);
  // Without a wallet the answer is false even for a price of 0, so a caller can't take a free item
  // as proof that a wallet exists.
  EXPECT_FALSE(UserData::UserHasEnoughKeys(0));
  EXPECT_TRUE(UserData::GetUserOwnedCosmetics().empty());
  EXPECT_EQ(UserData::GetOwnedCosmeticsCount(), 0);
  // Consuming a cosmetic must not create the owned list either; otherwise the save would hold
  // cosmetics for a player without a wallet.
  CosmeticReward(Item(CosmeticType::Eye, CosmeticRarity::Rare, 2)).Consume();
  EXPECT_FALSE(save_->hasKey(UserData::OwnedCosmeticsKey));
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(UserData::UserShopAvailable());
  EXPECT_FALSE(UserData::userShopLoaded);

  UserData::SetUserShop(wallet(100, 2));
  EXPECT_TRUE(UserData::userShopLoaded);
  // The argument is added to the balance, not stored in its place: 2 + 3 = 5 keys, so a price of 5
  // is met and a price of 6 is not.
  UserData::UpdateUserShopKeys(3);
  EXPECT_TRUE(UserData::UserHasEnoughKeys(5));
  EXPECT_FALSE(UserData::UserHasEnoughKeys(6));
  UserData::IncreaseUserShopCoins(50);
  EXPECT_EQ(lastCoin, 150);
  // Unlike the call before it, this one replaces the balance: 100 + 50 gave 150, and now it is 7.
  UserData::SetUserShopCoins(7);
  EXPECT_EQ(lastCoin, 7);
  // One update for the wallet being set and one for each of the three changes after it; the calls
  // made before there was a wallet added none.
  EXPECT_EQ(raised, 4);
}

TEST_F(PlayerStateTest, OwnershipIgnoresRarityAndConsumeAddsOnlyNewCosmetics) {
  UserShop shop = wallet(0, 0);
  // One owned cosmetic, Eye number 2. The checks below vary one property at a time: another rarity
  // still counts as owned, while another number or another type does not.
  shop.ownedCosmetics.push_back(std::make_shared<CosmeticReward>(Item(CosmeticType::Eye, CosmeticRarity::Common, 2)));
  UserData::SetUserShop(shop);

  EXPECT_TRUE(UserData::CosmeticIsOwnedByUser(CosmeticReward(Item(CosmeticType::Eye, CosmeticRarity::Rare, 2))));
  EXPECT_FALSE(UserData::CosmeticIsOwnedByUser(CosmeticReward(Item(CosmeticType::Eye, CosmeticRarity::Common, 3))));
  EXPECT_FALSE(UserData::CosmeticIsOwnedByUser(CosmeticReward(Item(CosmeticType::Body, CosmeticRarity::Common, 2))));

  UserData* data = UserData::Instance();
  // Matches the owned Eye number 2 in all but rarity, so the list stays at one entry.
  data->AddReward(std::make_shared<CosmeticReward>(Item(CosmeticType::Eye, CosmeticRarity::Legendary, 2)));
  EXPECT_EQ(UserData::GetOwnedCosmeticsCount(), 1);
  data->AddReward(std::make_shared<CosmeticReward>(Item(CosmeticType::Mouth, CosmeticRarity::Rare, 4)));
  EXPECT_EQ(UserData::GetOwnedCosmeticsCount(), 2);
  data->AddReward(std::make_shared<CoinReward>(500));  // no consume action for coins
  EXPECT_EQ(UserData::GetOwnedCosmeticsCount(), 2);
  // The 500 coins are not credited by AddReward.
  EXPECT_EQ(UserData::GetUserShop()->coin, 0);

  // The list is read back from disk, so AddReward must have saved the new entry and not just
  // changed the wallet in memory.
  open();
  auto stored = save_->get<CosmeticRewardList>(UserData::OwnedCosmeticsKey);
  ASSERT_TRUE(stored) << stored.message();
  ASSERT_EQ(stored.value().size(), 2u);
  // New cosmetics are appended, so the Mouth follows the Eye. The size check above ends the test
  // before this index could run past the list.
  EXPECT_EQ(stored.value()[1]->GetValue(), Item(CosmeticType::Mouth, CosmeticRarity::Rare, 4));
}

TEST_F(PlayerStateTest, UserTournamentIsReadFromThePreferencesUntilOneIsSet) {
  EXPECT_FALSE(UserData::GetUserTournament());
  PlayerPrefsUtility::SetString(UserData::UserTournamentKey, R"({"userId":"stored"})");
  EXPECT_EQ(UserData::GetUserTournament()->UserId, "stored");
  PlayerPrefsUtility::SetString(UserData::UserTournamentKey, R"({"userId":"changed"})");
  EXPECT_EQ(UserData::GetUserTournament()->UserId, "changed");  // parsed on every read, not kept
  PlayerPrefsUtility::SetString(UserData::UserTournamentKey, "{not json");
  EXPECT_FALSE(UserData::GetUserTournament());  // logged, no record

  std::optional<UserTournament> seen;
  auto c = UserData::OnUserTournamentDataUpdate += [&](const std::optional<UserTournament>& t) { seen = t; };
  UserTournament mine;
  mine.UserId = "mine";
  UserData::SetUserTournamentData(mine);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->UserId, "mine");
  EXPECT_FALSE(prefs_->hasUnsavedChanges());  // saved at once
  // Once a record has been set, it wins over the preference text: "other" is written to the store,
  // yet "mine" is still returned.
  PlayerPrefsUtility::SetString(UserData::UserTournamentKey, R"({"userId":"other"})");
  EXPECT_EQ(UserData::GetUserTournament()->UserId, "mine");

  // A second store on the same folder sees what has reached the disk, and the record there must
  // parse as a UserTournament.
  engine::PreferenceStore reread(dir_);
  auto back = json::read<UserTournament>(reread.getString(UserData::UserTournamentKey));
  ASSERT_TRUE(back);
}

TEST_F(PlayerStateTest, AnAbsentUserTournamentIsStoredAsNull) {
  UserTournament mine;
  mine.UserId = "mine";
  UserData::SetUserTournamentData(mine);
  int updates = 0;
  // Starts out filled, so it can only end up empty if the handler really received an absent
  // record.
  std::optional<UserTournament> seen = mine;
  auto c = UserData::OnUserTournamentDataUpdate += [&](const std::optional<UserTournament>& t) {
    ++updates;
    seen = t;
  };
  engine::LogCapture log(engine::LogLevel::Warning);
  UserData::SetUserTournamentData(std::nullopt);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(seen);
  // The key is kept and holds the JSON text null. Reading it back gives no record and, unlike
  // broken JSON, no warning.
  EXPECT_EQ(PlayerPrefsUtility::GetString(UserData::UserTournamentKey), "null");
  EXPECT_FALSE(UserData::UserTournament());
  EXPECT_FALSE(prefs_->hasUnsavedChanges());
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u) << "null is no damaged record";
}

TEST_F(PlayerStateTest, BadgeStatesAndChestCountsFallBackToFreshMaps) {
  struct Case {
    const char* name;
    int badgeEntries;
    std::size_t expectedBadgeEntries;
  };
  // A badge map is returned as saved only when it holds more than three entries. With three, the
  // saved ids are dropped, not merged, and four empty lists come back.
  for (const Case& c : {Case{"three entries", 3, 4}, Case{"four entries", 4, 4}, Case{"none", 0, 4}}) {
    UserData::BadgeStates states;
    // Every saved list is non-empty, for example {0, 7} for location 0, so leftovers from the save
    // would show in the fresh map.
    for (int i = 0; i < c.badgeEntries; ++i) states[static_cast<BadgeNotificationLocation>(i)] = {i, 7};
    UserData::SaveBadgeStates(states);
    auto loaded = UserData::LoadBadgeStates();
    EXPECT_EQ(loaded.size(), c.expectedBadgeEntries) << c.name;
    if (c.badgeEntries > 3) {
      EXPECT_EQ(loaded, states) << c.name;
    } else {
      for (auto& [location, ids] : loaded) EXPECT_TRUE(ids.empty()) << c.name;
    }
  }

  EXPECT_EQ(UserData::LoadPrevChestCounts().size(), 8u);  // absent
  UserData::ChestCounts seven;
  // Seven of eight counts is one short, so the 5s are discarded and eight zeros are loaded.
  for (int i = 0; i < 7; ++i) seven[static_cast<ChestRarity>(i)] = 5;
  UserData::SavePrevChestCounts(seven);
  auto fresh = UserData::LoadPrevChestCounts();
  ASSERT_EQ(fresh.size(), 8u);
  for (auto& [rarity, count] : fresh) EXPECT_EQ(count, 0);
  // This completes the map, which then loads as saved, even after a restart.
  seven[ChestRarity::ForthBox] = 9;
  UserData::SavePrevChestCounts(seven);
  open();
  EXPECT_EQ(UserData::LoadPrevChestCounts()[ChestRarity::ForthBox], 9);
  // A value of the wrong type falls back to the fresh map as well, so the 9 is gone.
  save_->set(UserData::PrevChestCountsKey, std::string("not a map"));
  EXPECT_EQ(UserData::LoadPrevChestCounts()[ChestRarity::ForthBox], 0);
}

TEST_F(PlayerStateTest, ACorruptSaveFileStartsEmptyAndTheNextSignInIsStored) {
  UserData::SetUserData(player());
  // The old SaveFile is destroyed before its file is overwritten, so it can't write the good
  // content back over the broken text.
  save_.reset();
  SaveFileUtility::SetFile(nullptr);
  {
    std::ofstream out(dir_ / engine::SaveFile::kFileName, std::ios::trunc);
    out << "{\"UserId\": [broken";
  }
  open();
  EXPECT_EQ(UserData::LoadUserId(), "");
  EXPECT_EQ(UserData::LoadUserName(), "");
  UserData::SetUserData(player());
  // Reopening once more shows that the sign-in reached the disk, and that the broken text did not
  // keep the file from being written again.
  open();
  EXPECT_EQ(UserData::LoadUserId(), player().userId);
}

TEST_F(PlayerStateTest, OverrideUserIdOnlyInDevelopmentBuilds) {
  UserData* data = UserData::Instance();
  data->overrideUserId = "support-0001";
  // The refused case has to come first: once the override is stored, the key exists and its
  // absence could no longer be checked.
  t.engine().application().developmentBuild = false;
  data->OverrideUserId();
  EXPECT_FALSE(save_->hasKey(UserData::UserIdKey));
  t.engine().application().developmentBuild = true;
  data->OverrideUserId();
  EXPECT_EQ(UserData::LoadUserId(), "support-0001");
  EXPECT_EQ(data->UserId(), "support-0001");
}

TEST(NativeUserControllerTest, OnlyTheTwoHomeZoneIdsAnswerTrue) {
  using Modules::VersionHandler::NativeUserController;
  for (const char* id : {"Asia/Tehran", "Iran Standard Time"}) EXPECT_TRUE(NativeUserController::IsNativeZoneId(id)) << id;
  // The match is exact: a different letter case, an empty id or a trailing space all answer false.
  for (const char* id : {"asia/tehran", "Europe/Berlin", "Asia/Dubai", "", "Asia/Tehran "}) {
    EXPECT_FALSE(NativeUserController::IsNativeZoneId(id)) << id;
  }
  engine::testing::TestEngine t;  // Asia/Tehran
  EXPECT_TRUE(NativeUserController::IsNativeUser());
  ASSERT_TRUE(t.clock().setTimeZone("Europe/Berlin"));
  EXPECT_FALSE(NativeUserController::IsNativeUser());  // asked anew each call
}

TEST(NativeUserControllerTest, OutsideTheHomeRegionItSwitchesItsItemsOnAndSelectsEnglish) {
  using Modules::VersionHandler::NativeUserController;
  // Each zone gets its own engine, so objects and settings from the first pass can't affect the
  // second.
  for (const char* zone : {"Asia/Tehran", "Europe/London"}) {
    engine::testing::TestEngine t;
    ASSERT_TRUE(t.clock().setTimeZone(zone));
    auto* localization = Modules::Notification::LocalizationController::Instance();
    engine::GameObject* item = nullptr;
    {
      engine::Engine::LifecycleBatch batch(t.engine());
      item = &engine::GameObject::create("EnglishOnly");
      // Starts inactive, so that being active afterwards can only come from the controller.
      item->setActive(false);
      auto& controller = engine::GameObject::create("NativeUserController").addComponent<NativeUserController>();
      // The list is filled while the batch is still open; the outcome is read after it has closed.
      controller.localizationItems.emplace_back(item);
    }
    const bool home = std::string(zone) == "Asia/Tehran";
    EXPECT_EQ(item->activeSelf(), !home) << zone;
    // In Asia/Tehran the item stays off and the language is 1; in Europe/London the item is on and
    // the language is 0.
    EXPECT_EQ(localization->_selectedLanguage, home ? 1 : 0) << zone;
  }
}

}  // namespace
