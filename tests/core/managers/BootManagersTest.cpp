/*
 * Tests the boot of the managers and three of the services behind it. The master manager starts a
 * list of managers chosen by connection type, waits until they are complete and then raises
 * OnComplete, or shows an error popup when the wait grows too long. The game manager relaunches
 * the app after a long pause and holds the league tables, and the letter manager builds its sorted
 * letters from the atlas, which has to boot first. Pause listeners, league tables and letters are
 * reached through static members, so they are not tied to one manager object.
 */
#include "core/managers/GameManager.h"
#include "core/managers/LetterManager.h"
#include "core/managers/MasterManager.h"

#include "core/notifications/NotificationSystem.h"
#include "core/notifications/NotificationSystemTemplate.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "items/AtlasManager.h"
#include "platform/android/RecordingDevice.h"

#include <gtest/gtest.h>

namespace {

using Code::Managers::IManager;
using Code::Managers::ManagerState;
using Managers::GameManager;
using Managers::MasterManager;

// A manager that completes when the test says (or at once), and records its boot.
struct TestManager : engine::Behaviour, IManager {
  // Shared by the managers of one test; when null, the boot is not recorded.
  std::vector<std::string>* order = nullptr;
  std::string name;
  bool completeAtOnce = true;
  bool throws = false;
  ManagerState state = ManagerState::Offline;
  ManagerState CurrentState() const override { return state; }
  void BootSequence() override {
    // Recorded before the throw, so a manager that fails still appears in the order.
    if (order) order->push_back(name);
    if (throws) throw std::runtime_error("Server Address and Port must be provided");
    // A Busy manager stays that way until the test sets its state by hand.
    state = completeAtOnce ? ManagerState::Complete : ManagerState::Busy;
  }
};

// Puts the master and five test managers on one object. The manager pointers have no initial value
// and are valid only once SetUp has run.
struct Boot : ::testing::Test {
  engine::testing::TestEngine t;
  std::vector<std::string> order;
  MasterManager* master = nullptr;
  TestManager *socket, *rest, *game, *atlas, *letter;

  void SetUp() override {
    auto& object = engine::GameObject::create("Boot");
    master = &object.addComponent<MasterManager>();
    socket = &add(object, "socket");
    rest = &add(object, "rest");
    game = &add(object, "game");
    atlas = &add(object, "atlas");
    letter = &add(object, "letter");
    // The timeout message is a notification, so the notification system has to be there before a
    // boot starts.
    buildNotificationSystem(nullptr, loadNotificationSystemData());
  }
  // Fills in the fields after the component is created, which is early enough because they are
  // first read when the master calls BootSequence.
  TestManager& add(engine::GameObject& object, std::string name) {
    auto& m = object.addComponent<TestManager>();
    m.order = &order;
    m.name = std::move(name);
    return m;
  }
  std::vector<IManager*> list(ConnectionType type) { return MasterManager::BootList(type, socket, rest, game, atlas, letter); }
  // A popup counts as shown while its key is in the list of active notifications.
  static bool popupShown(const std::string& key) {
    const auto& active = NotificationSystem::ActiveNotifications();
    return std::find(active.begin(), active.end(), key) != active.end();
  }
};

TEST_F(Boot, TheListFollowsTheConnectionType) {
  const std::pair<ConnectionType, std::vector<std::string>> rows[] = {
      {ConnectionType::Socket, {"socket", "game", "atlas", "letter"}},
      {ConnectionType::Rest, {"rest", "game", "atlas", "letter"}},
      {ConnectionType::RestAndSocket, {"socket", "rest", "game", "atlas", "letter"}},
  };
  for (const auto& [type, expected] : rows) {
    std::vector<std::string> names;
    // The cast is valid because the list was built from TestManager objects alone.
    for (IManager* m : list(type)) names.push_back(static_cast<TestManager*>(m)->name);
    EXPECT_EQ(names, expected) << static_cast<int>(type);
  }
  // 7 is not a known connection type, and it must throw rather than give an empty list that would
  // complete at once.
  EXPECT_THROW(list(static_cast<ConnectionType>(7)), std::out_of_range);
}

TEST_F(Boot, OnCompleteComesOneFrameLaterAfterTheCallersHandler) {
  master->StartBoot(list(ConnectionType::Socket));
  int completions = 0;
  // Subscribing after StartBoot is still in time, because completion is reported on the next frame
  // even when the managers finish at once.
  master->OnComplete += [&] { ++completions; };
  // The managers have been started in list order inside StartBoot, before any frame.
  EXPECT_EQ(order, (std::vector<std::string>{"socket", "game", "atlas", "letter"}));
  EXPECT_EQ(completions, 0);
  t.step();
  EXPECT_EQ(completions, 1);
  // Completion must be reported once, not on each later frame.
  t.runFor(1);
  EXPECT_EQ(completions, 1);
  // A handler added after the boot completed is never called.
  int late = 0;
  master->OnComplete += [&] { ++late; };
  t.runFor(1);
  EXPECT_EQ(late, 0);
}

TEST_F(Boot, WaitsForEveryManagerAndTellsThePlayerAfterThirtySeconds) {
  socket->completeAtOnce = false;
  rest->completeAtOnce = false;
  master->StartBoot(list(ConnectionType::RestAndSocket));
  int completions = 0;
  master->OnComplete += [&] { ++completions; };
  t.runFor(5);
  socket->state = ManagerState::Complete;
  t.runFor(5);
  // After 10 s the socket is complete but rest is still busy, so nothing is reported yet.
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(popupShown("connectionError"));
  // Brings the wait to 30.5 s, just past the limit.
  t.runFor(20.5);
  EXPECT_TRUE(popupShown("connectionError"));
  // The popup does not end the boot: when the last manager completes, OnComplete still comes.
  rest->state = ManagerState::Complete;
  t.step();
  EXPECT_EQ(completions, 1);
}

TEST_F(Boot, NoPopupWhenTheBootCompletesInTime) {
  master->StartBoot(list(ConnectionType::Rest));
  // Runs past the 30 s limit to show that a finished boot no longer triggers the popup.
  t.runFor(31);
  EXPECT_TRUE(master->booted());
  EXPECT_FALSE(popupShown("connectionError"));
}

TEST_F(Boot, AManagerThatThrowsEndsTheBootThere) {
  engine::LogCapture log;
  game->throws = true;
  master->StartBoot(list(ConnectionType::Socket));
  int completions = 0;
  master->OnComplete += [&] { ++completions; };
  t.runFor(2);
  // The exception stays inside the boot and is logged. Atlas and letter are not started, and
  // OnComplete does not come even though nothing is left busy.
  EXPECT_EQ(order, (std::vector<std::string>{"socket", "game"}));
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(log.contains("Server Address and Port must be provided", engine::LogLevel::Error));
}

// Runs the game manager with a limit of 120 s and a device that counts relaunches.
struct Pause : ::testing::Test {
  engine::testing::TestEngine t;
  GameManager* manager = nullptr;
  platform::android::RecordingDevice* device = nullptr;

  void SetUp() override {
    manager = &engine::GameObject::create("Boot").addComponent<GameManager>();
    manager->timeOut = 120;
    device = platform::android::Android::current().recorder();
  }
  // Pause listeners are kept statically, so one left behind would be counted by the next test,
  // which expects exactly one. The extra frame lets the destruction take effect.
  void TearDown() override { engine::destroy(manager->gameObject()); t.step(); }
  // Moves the clock while the engine is paused, so the time passes without frames, then runs a few
  // frames for the manager to react to the return.
  void stayAway(double seconds) {
    t.engine().setPaused(true);
    t.clock().advance(seconds);
    t.engine().setPaused(false);
    t.runFor(0.1);
  }
};

TEST_F(Pause, RestartsOnlyAfterMoreThanTimeOutSeconds) {
  // The limit is exclusive: 120 s away does not restart the app, 121 s does.
  const std::pair<double, int> rows[] = {{100, 0}, {120, 0}, {121, 1}};
  for (const auto& [seconds, restarts] : rows) {
    // The same manager and device serve all rows, so the count is reset for each.
    device->relaunches = 0;
    manager->BootSequence();
    stayAway(seconds);
    EXPECT_EQ(device->relaunches, restarts) << seconds << " s";
  }
}

// A listener is identified by object and method, so two objects of this class stand for two
// different listeners.
struct MatchMakingScreen {
  void OnPause(bool) {}
};

TEST_F(Pause, WaitsForOtherListenersAndCountsTheWait) {
  manager->BootSequence();
  EXPECT_EQ(GameManager::GamePausedSubscriberCount(), 1);
  MatchMakingScreen screen, stranger;
  // Removing a listener that was never added must leave the manager's own one alone.
  GameManager::UnSubscribeFromGamePause(GameManager::PauseListener(&stranger, &MatchMakingScreen::OnPause));
  EXPECT_EQ(GameManager::GamePausedSubscriberCount(), 1);
  GameManager::SubscribeToGamePause(GameManager::PauseListener(&screen, &MatchMakingScreen::OnPause));
  // Ten seconds away is below the limit, but the 180 s that follow with the screen still
  // subscribed count as well. The restart is held back until the screen leaves, and by then about
  // 190 s exceed 120.
  stayAway(10);
  t.runFor(180);
  EXPECT_EQ(device->relaunches, 0);
  GameManager::UnSubscribeFromGamePause(GameManager::PauseListener(&screen, &MatchMakingScreen::OnPause));
  t.step();
  EXPECT_EQ(device->relaunches, 1);
  // The listener that remains is the manager's own.
  EXPECT_EQ(GameManager::GamePausedSubscriberCount(), 1);
}

TEST_F(Pause, ATimeOutChangeTakesEffectAfterItsDelay) {
  manager->BootSequence();
  manager->ChangeTimeoutImmidiate(180);
  // 150 s is over the old limit of 120 but under the new 180, so this passes only if the change
  // applied at once.
  stayAway(150);
  EXPECT_EQ(device->relaunches, 0);
  manager->ChangeTimeoutWithDelay(120, 1);
  // At 0.9 s the old limit still holds; at 1.1 s the one-second delay is over.
  t.runFor(0.9);
  EXPECT_EQ(manager->timeOut, 180);
  t.runFor(0.2);
  EXPECT_EQ(manager->timeOut, 120);
}

TEST_F(Pause, NoRuleBeforeTheBootStep) {
  // The pause rule starts with BootSequence, so without it even 1000 s away changes nothing.
  stayAway(1000);
  EXPECT_EQ(device->relaunches, 0);
}

TEST(UserTournament, BuildsBothLeagueTables) {
  engine::testing::TestEngine t;
  // The score table arrives as an object and the rank table as a string that itself holds JSON;
  // both forms must be read.
  GameManager::ApplyUserTournament(
      R"({"userTournament": {}, "leagueScoreArena": {"WOOD": {"from": 0, "to": 100}, "BRONZE": {"from": 100, "to": 300}},
          "leagueRankArena": "{\"GOLD\": {\"from\": 1, \"to\": 11}}"})");
  // "from" is inclusive and "to" exclusive: 99 is WOOD, 100 is already BRONZE and 300 belongs to
  // no league. In the same way rank 10 lies within 1 to 11.
  EXPECT_EQ(GameManager::LeagueScoreArena.FindUserLeagueByScore(99), League::WOOD);
  EXPECT_EQ(GameManager::LeagueScoreArena.FindUserLeagueByScore(100), League::BRONZE);
  EXPECT_EQ(GameManager::LeagueScoreArena.FindUserLeagueByScore(300), std::nullopt);
  EXPECT_EQ(GameManager::LeagueRankArena.FindUserLeagueByRank(10), League::GOLD);
  engine::LogCapture log;
  // Covers an empty reply, a root that is not an object, a missing rank table and a score table of
  // the wrong type. Each must log an error and leave the earlier tables in place.
  for (const char* bad : {"", "[]", R"({"leagueScoreArena": {}})", R"({"leagueScoreArena": 5, "leagueRankArena": {}})"}) {
    GameManager::ApplyUserTournament(std::string(bad));
  }
  EXPECT_EQ(GameManager::LeagueScoreArena.FindUserLeagueByScore(99), League::WOOD);
  EXPECT_GE(log.count(engine::LogLevel::Error), 4u);

  // A fresh install asks before it has signed in: the server's refusal is
  // no fault of the reply, and the tables stay.
  engine::LogCapture refusal;
  GameManager::ApplyUserTournament(std::string(R"({"error":"unknown player"})"));
  EXPECT_EQ(GameManager::LeagueScoreArena.FindUserLeagueByScore(99), League::WOOD);
  EXPECT_EQ(refusal.count(engine::LogLevel::Error), 0u);
  EXPECT_TRUE(refusal.contains("unknown player", engine::LogLevel::Info));
}

TEST(Letters, SortedByAssetNameAndSharedByEveryLanguage) {
  engine::testing::TestEngine t;
  auto& boot = engine::GameObject::create("Boot");
  auto& atlas = boot.addComponent<AtlasManager>();
  auto& letters = boot.addComponent<Managers::LetterManager>();
  const auto names = [](const std::vector<LetterData>& list) {
    std::vector<std::string> out;
    for (const LetterData& l : list) out.push_back(l.name);
    return out;
  };
  // Given out of order and in mixed languages, to show that the list is sorted by asset name and
  // not split by language.
  atlas.letterContainer.letters = {{"10", Managers::GameLanguage::Persian, "ج", KeyboardRow::First},
                                   {"02", Managers::GameLanguage::English, "ب", KeyboardRow::First},
                                   {"01", Managers::GameLanguage::Persian, "ا", KeyboardRow::Second}};
  // The atlas boots first because the letters are taken from it.
  atlas.BootSequence();
  letters.BootSequence();
  EXPECT_EQ(letters.CurrentState(), ManagerState::Complete);
  using Managers::LetterManager;
  EXPECT_EQ(names(*LetterManager::Letters[Managers::GameLanguage::Persian]), (std::vector<std::string>{"01", "02", "10"}));
  // Compares the pointers, not the contents: both languages must refer to the same list.
  EXPECT_EQ(LetterManager::Letters[Managers::GameLanguage::Persian], LetterManager::Letters[Managers::GameLanguage::English]);
  EXPECT_TRUE(LetterManager::IsValidCharacter("ب"));
  EXPECT_FALSE(LetterManager::IsValidCharacter("x"));
  // Booting again must replace the old list. Names sort as text, so "10" comes before "2"; asset
  // names need leading zeros to follow numeric order.
  atlas.letterContainer.letters = {{"2", Managers::GameLanguage::Persian, "ب", KeyboardRow::First},
                                   {"10", Managers::GameLanguage::Persian, "ج", KeyboardRow::First},
                                   {"1", Managers::GameLanguage::Persian, "ا", KeyboardRow::First}};
  atlas.BootSequence();
  letters.BootSequence();
  EXPECT_EQ(names(*LetterManager::Letters[Managers::GameLanguage::English]), (std::vector<std::string>{"1", "10", "2"}));
}

}  // namespace
