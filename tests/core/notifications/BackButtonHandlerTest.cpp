/*
 * Presses Back and checks what answers: the top entry of the back-action stack or, when that is
 * empty, a prompt to leave the game. The tests cover the prompt's time limit, play inside a match,
 * counted locks, removal by id and a second handler giving way to the first. The fixture supplies
 * the handler and a manual clock.
 */
#include "NotificationFixture.h"

#include "platform/android/RecordingDevice.h"

using engine::ui::testing::pressBack;

namespace {

// A closed popup can stay in the table while inactive, so finding the key is not enough: the
// reference must be live and its object active too.
bool exitPromptShown() {
  auto& objects = NotificationSystem::ActiveNotificationObjects();
  auto it = objects.find("ExitTheGame");
  return it != objects.end() && it->second && it->second->gameObject().activeInHierarchy();
}

}  // namespace

TEST_F(NotificationFixture, BackOnAnEmptyStackAsksToLeaveAtMostOnceInTwoSeconds) {
  pressBack(t);
  EXPECT_TRUE(exitPromptShown());
  pressBack(t);  // the prompt's own back action: Cancel, which closes it
  EXPECT_FALSE(exitPromptShown());
  t.runFor(1.5);
  pressBack(t);  // within 2 s of the first press
  EXPECT_FALSE(exitPromptShown());
  // 1.5 s and 0.6 s make 2.1 s since the first press. The ignored press in between did not restart
  // the limit, or only 0.6 s would count.
  t.runFor(0.6);
  pressBack(t);
  EXPECT_TRUE(exitPromptShown());
}

TEST_F(NotificationFixture, ExitPromptOkQuitsTheApplication) {
  pressBack(t);
  ASSERT_TRUE(exitPromptShown());
  ASSERT_TRUE(engine::ui::testing::click(t, *popup("ExitTheGame")->okButton));
  EXPECT_EQ(platform::android::Android::current().recorder()->quits, 1);
}

TEST_F(NotificationFixture, BackInsideAMatchDoesNothingWithAnEmptyStack) {
  back->SetInGame(true);
  for (int i = 0; i < 3; ++i) pressBack(t);
  EXPECT_FALSE(active("ExitTheGame"));
  int closed = 0;
  // Being in a match silences only the prompt; an action on the stack still answers Back.
  back->AddBackAction([&] { ++closed; });
  pressBack(t);
  EXPECT_EQ(closed, 1);
}

TEST_F(NotificationFixture, LocksAreCountedAndKeepTheStack) {
  std::vector<int> ran;
  back->AddBackAction([&] { ran.push_back(1); });
  back->AddBackAction([&] { ran.push_back(2); });
  back->Lock();
  back->Lock();
  back->Unlock();
  pressBack(t);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(back->BackActionCount(), 2u);
  back->Unlock();
  back->Unlock();  // one too many: ignored, no lock is owed later
  pressBack(t);
  EXPECT_EQ(ran, std::vector<int>{2});
  back->Lock();
  // If the surplus Unlock had taken the count to -1, this Lock would only reach 0 and leave Back
  // open.
  EXPECT_TRUE(back->lockBack());
}

TEST_F(NotificationFixture, BackActionsAreRemovedFromTheTopOrByTheirId) {
  std::vector<int> ran;
  const auto first = back->AddBackAction([&] { ran.push_back(1); });
  back->AddBackAction([&] { ran.push_back(2); });
  back->AddBackAction(nullptr);  // an empty entry is dropped without effect
  back->AddBackAction([&] { ran.push_back(4); });
  // The entries are 1, 2 and 4: this takes 4, the id takes 1, and 2 is left to answer Back.
  back->RemoveBackAction();
  EXPECT_TRUE(back->RemoveBackAction(first));
  EXPECT_FALSE(back->RemoveBackAction(first));
  pressBack(t);
  pressBack(t);
  EXPECT_EQ(ran, std::vector<int>{2});
  back->RemoveBackAction();  // empty: nothing
  back->ClearBackActions();
  EXPECT_EQ(back->BackActionCount(), 0u);
}

TEST_F(NotificationFixture, TheFirstHandlerStaysTheOnlyOne) {
  auto& second = engine::GameObject::create("Another").addComponent<BackButtonHandler>();
  engine::Ref<engine::GameObject> secondObject = &second.gameObject();
  t.step();
  EXPECT_EQ(BackButtonHandler::Instance(), back);
  EXPECT_FALSE(secondObject);
}
