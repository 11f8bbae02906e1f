// The first-time-experience store over a save file of its own: the done
// flags, the first chest and cosmetic red dots, one instance per process.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include <unistd.h>

#include "core/SaveFileUtility.h"
#include "core/badges/BadgeCenter.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "tutorials/FTUEManager.h"

namespace {

// Gives the first-time-experience store a real save file in a temporary folder and checks which
// flags reach it and when. A test creates the store with create(), acts on it or on the badge
// center, then looks into save, or uses relaunch() to build a new store over the same folder. The
// save file is shared through a static pointer, so open() and the destructor detach it before the
// file object behind it is destroyed. Create a store before raising badges, since it is the store
// that listens to them.
struct FirstTimeStore : ::testing::Test {
  FirstTimeStore()
      : dir_(std::filesystem::temp_directory_path() /
             ("ftue-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Process ids are reused, so a folder of the same name may remain from an earlier run, and its
    // flags would make the install look used.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    open();
  }
  ~FirstTimeStore() override {
    SaveFileUtility::SetFile(nullptr);
    std::filesystem::remove_all(dir_);
  }
  void open() {
    // The assignment below destroys the previous SaveFile, so the static pointer is cleared first
    // and does not point to a dead object in between.
    SaveFileUtility::SetFile(nullptr);
    save = std::make_unique<engine::SaveFile>(dir_);
    SaveFileUtility::SetFile(save.get());
  }
  FTUEManager& create() {
    FTUEManager& made = engine::GameObject::create("FTUE").addComponent<FTUEManager>();
    t.step();
    return made;
  }
  // The app closed and opened again: a new store over the file as written.
  FTUEManager& relaunch(FTUEManager& old) {
    // The old store is gone and a frame has run before the new one is made; a store that finds
    // another one alive removes itself. The reference passed in must not be used after this call.
    engine::Engine::current().destroy(old.gameObject());
    t.step();
    open();
    return create();
  }

  engine::testing::TestEngine t;
  std::filesystem::path dir_;
  std::unique_ptr<engine::SaveFile> save;
};

TEST_F(FirstTimeStore, AFreshInstallStoresItsTriggersAndTheStepsOnlyWhenOneIsDone) {
  FTUEManager& store = create();
  // The fallback is true, so a missing key would fail the check. A false result proves that the
  // key was stored with the value false.
  EXPECT_FALSE(save->get<bool>(FTUEManager::CosmeticTriggeredKey, true));
  EXPECT_FALSE(save->get<bool>(FTUEManager::ChestTriggeredKey, true));
  EXPECT_FALSE(save->hasKey(FTUEManager::StepsKey));
  // The 24 steps exist in memory from the start, while the save file has no key for them until one
  // step is done.
  EXPECT_EQ(store.FTUEStepState.size(), 24u);
  store.FTUEStepDone(FTUEStep::OpenedCosmeticsTab);
  EXPECT_TRUE(save->hasKey(FTUEManager::StepsKey));

  FTUEManager& again = relaunch(store);
  EXPECT_TRUE(again.GetFTUEStepState(FTUEStep::OpenedCosmeticsTab));
  EXPECT_FALSE(again.GetFTUEStepState(FTUEStep::SelectCosmeticTab));
  // The count is unchanged after reading back, so the stored steps replace the fresh ones instead
  // of being added to them.
  EXPECT_EQ(again.FTUEStepState.size(), 24u);
}

TEST_F(FirstTimeStore, OnlyTheFirstChestAndCosmeticsRedDotsCount) {
  create();
  int cosmeticHints = 0;
  // Starts as true so that the check below passes only if the handler ran and read false at that
  // moment.
  bool triggeredWhenRaised = true;
  auto hint = FTUEManager::triggerCosmeticFTUE().add([&] {
    ++cosmeticHints;
    triggeredWhenRaised = save->get<bool>(FTUEManager::CosmeticTriggeredKey, true);
  });
  // Badges in other places must leave both flags alone: no chest key is stored and no hint is
  // raised.
  BadgeCenter::RegisterToNotification(BadgeNotificationLocation::Shop, 7);
  BadgeCenter::RegisterToNotification(BadgeNotificationLocation::Inventory, 8);
  EXPECT_FALSE(save->hasKey(FTUEManager::TriggerChestKey));
  EXPECT_EQ(cosmeticHints, 0);

  BadgeCenter::RegisterToNotification(BadgeNotificationLocation::Chests, 2);
  EXPECT_TRUE(save->get<bool>(FTUEManager::TriggerChestKey, false));
  // With the key removed, a second chest badge would write it again if the store still listened.
  // It stays absent, so the first badge ended the check.
  save->deleteKey(FTUEManager::TriggerChestKey);
  BadgeCenter::RegisterToNotification(BadgeNotificationLocation::Chests, 3);
  EXPECT_FALSE(save->hasKey(FTUEManager::TriggerChestKey)) << "the chest check stopped";

  BadgeCenter::RegisterToNotification(BadgeNotificationLocation::Cosmetics, 11);
  EXPECT_EQ(cosmeticHints, 1);
  EXPECT_FALSE(triggeredWhenRaised) << "the hint hears it before the flag is stored";
  EXPECT_TRUE(save->get<bool>(FTUEManager::CosmeticTriggeredKey, false));
  // The handler holds references to locals of this test, so it is disconnected before they go out
  // of scope.
  hint.disconnect();
}

TEST_F(FirstTimeStore, ASecondStoreRemovesItselfAndTheFirstKeepsTheTargets) {
  FTUEManager& first = create();
  auto& key = engine::GameObject::create("Key");
  first.AddToTargetObjectDictionary(FTUEStep::InGameSendWord1, key.transform());
  // Ref turns false once its object is destroyed, so the test can ask after the step whether the
  // component still exists. A plain pointer could not tell.
  engine::Ref<FTUEManager> second = &engine::GameObject::create("FTUE").addComponent<FTUEManager>();
  t.step();
  EXPECT_EQ(FTUEManager::Instance(), &first);
  EXPECT_FALSE(second) << "the second one is gone";
  // The target was registered with the first store before the second appeared, and the instance
  // still returns it, so the second one replaced neither the instance nor its targets.
  EXPECT_EQ(FTUEManager::Instance()->GetFTUEObjectReference(FTUEStep::InGameSendWord1), &key.transform());
}

TEST_F(FirstTimeStore, TheChestRevealFlagIsProcessWide) {
  FTUEManager::ChangeChestModalOpenStatus(true);
  EXPECT_TRUE(FTUEManager::GetChestModalOpenStatus());
  // Also puts the flag back for the tests that follow: it is static, so it outlives this fixture.
  FTUEManager::ChangeChestModalOpenStatus(false);
  EXPECT_FALSE(FTUEManager::GetChestModalOpenStatus());
}

}  // namespace
