// An idle frame of the shown main menu must not touch the heap: its data
// answered, the player card drawn, the claim button pulsing, the end timer
// armed. This executable counts every global allocation.

#include <gtest/gtest.h>

#include "app/PlayerStores.h"
#include "engine/core/GameObject.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "json/DateTime.h"
#include "menu/MainMenuPanel.h"
#include "network/ServerAndData/UserData.h"
#include "tutorials/TutorialMasterManager.h"

namespace {

using ServerAndData::UserData;

TEST(MainMenuIdleAllocationTest, AnIdleFrameOfTheLoadedMenuAllocatesNothing) {
  engine::testing::TestEngine t;
  app::PlayerStores stores{t.engine()};
  engine::PreferenceStore prefs;
  auto& tutorials = engine::GameObject::create("Tutorials").addComponent<TutorialMasterManager>();
  tutorials.preferences = &prefs;
  // With all three keys set the menu has no tutorial left to run, so the frames measured are those
  // of the plain menu.
  for (const char* key : {TutorialMasterManager::FirstGamePlayTutorialKey, TutorialMasterManager::SecondGamePlayTutorialKey,
                          TutorialMasterManager::ThirdGamePlayTutorialKey}) {
    prefs.setInt(key, 1);
  }
  User me;
  me.userId = "u-idle-0001";
  me.username = "آرام";
  // Set by hand because no sign-in runs here, and before the push, so the menu finds its player
  // when it starts.
  UserData::User = me;
  UserData::LatestUserData = me;

  MainMenuPanel::AddTemplate(engine::Resources::current());
  auto& stack = engine::GameObject::create("Stack").addComponent<engine::PanelStack>();
  stack.push(MainMenuPanel::TemplateName);
  t.step();
  MainMenuPanel& menu = *stack.top()->getComponent<MainMenuPanel>();
  menu.HandleGetUserShopComplete(R"({"coin":1250,"key":4})");
  menu.HandleGetUserTournamentComplete(
      R"({"userTournament":{"userId":"u-idle-0001","activeTournament":[{"tournamentId":1001,"score":140,"gameMode":1}]}})");
  menu.HandleMatchMakeEntranceFee(R"({"gameEntranceFee":{"1":{"VERY_EASY":{"Currency":0,"Value":"50"}}}})");
  menu.HandleGetEndgameRewards(R"({"endGameRewards":{"1":{"Win":{"VERY_EASY":{"Type":0,"Value":100}}}}})");
  // The end lies 48 hours ahead on the test's own clock, so it cannot pass during the 300 frames
  // stepped below.
  menu.HandleGetActiveTournamentComplete(R"({"4":{"tournamentId":2002,"gameMode":4,"endDate":")" +
                                         json::formatDateTime(t.clock().utcNow() + std::chrono::hours(48)) + R"("}})");
  // Verified but not yet claimed is the state that shows the claim button; the check after the
  // measurement confirms it was active.
  menu.HandlePhoneVerificationStatusChanged(R"({"isPhoneVerified":true,"isRewardClaimed":false})");
  menu.HandleWinStreakResponse(R"({"winStreak":3})");
  for (int i = 0; i < 60; ++i) t.step();  // the counter's count and the first pulses settle

  // Read after the warm-up, so one-time allocations of the first frames are not charged to the
  // idle ones.
  const std::size_t before = engine::testing::allocationCount();
  for (int frame = 0; frame < 240; ++frame) t.step();  // four seconds: two pulses
  EXPECT_EQ(engine::testing::allocationCount() - before, 0u);
  EXPECT_TRUE(menu.phoneVerificationBtn->gameObject().activeSelf());
  // A control for the zero above: a counter that had stopped counting would pass that check too.
  // The streak changes from 3 to 4, so the menu has work to do.
  menu.HandleWinStreakResponse(R"({"winStreak":4})");
  EXPECT_GT(engine::testing::allocationCount(), before) << "the counter sees allocations";

  // These statics outlive the test, so they are emptied for whatever runs next in this process.
  UserData::User.reset();
  UserData::LatestUserData.reset();
  UserData::UserShop.reset();
}

}  // namespace
