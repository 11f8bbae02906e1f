// The leaderboards page without a server: the running-tournaments table and
// the prizes it stores, the opening average, a dead server, and the live
// banner's end on the manual clock.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "menu/TournamentEndRestart.h"
#include "platform/android/RecordingDevice.h"
#include "tests/menu/verification/VerificationFixture.h"
#include "tournaments/boards/LeaderBoardsPanel.h"

namespace {

// Starts each test with no tournaments and no counted openings, since both are static. The
// template is registered here because the tests push the page by its name.
class LeaderBoardsPageTest : public network::test::VerificationFixture {
 protected:
  LeaderBoardsPageTest() {
    LeaderBoardsPanel::activeTournaments.clear();
    LeaderBoardsPanel::TotalNumberOpenedInSession = 0;
    LeaderBoardsPanel::AddTemplate(engine::Resources::current());
  }
  // The recording device counts relaunches instead of carrying them out, which lets a restart be
  // tested.
  int relaunches() const { return platform::android::Android::current().recorder()->relaunches; }
  // "-" stands for a key that is absent, so the tests can tell "nothing stored" from an empty
  // text.
  std::string stored(const char* key) const { return save->get<std::string>(key, std::string("-")); }
};

// The prizes are pasted in as raw JSON, so the caller must pass a complete array.
std::string tournament(int id, int mode, const std::string& prizes) {
  return R"({"tournamentId":)" + std::to_string(id) + R"(,"gameMode":)" + std::to_string(mode) +
         R"(,"endDate":"2030-01-01T00:00:00Z","topUsersRewards":)" + prizes + "}";
}

}  // namespace

TEST_F(LeaderBoardsPageTest, KeepsEachModesTournamentAndStoresTheDifficultyFreePrizes) {
  LeaderBoardsPanel& page = push<LeaderBoardsPanel>(LeaderBoardsPanel::TemplateName);
  // Six entries go in and four are kept. The one under key 9 also says mode 1 but does not replace
  // tournament 11, as the last check of this test shows.
  page.HandleActiveTournaments("{\"1\":" + tournament(11, 1, "[]") + ",\"4\":" + tournament(14, 4, "[]") +
                               ",\"6\":" + tournament(16, 6, "[]") + ",\"0\":" + tournament(10, 0, "[]") +
                               ",\"9\":" + tournament(19, 1, "[]") + ",\"7\":" +
                               tournament(17, 7, R"([{"Type":0,"Value":500},{"Type":0,"Value":300},{"Type":0,"Value":100}])") +
                               "}");
  EXPECT_EQ(LeaderBoardsPanel::activeTournaments.size(), 4u);
  // The amounts of three coin prizes are joined with "--" in order of place; no physical prize is
  // stored beside them.
  EXPECT_EQ(stored(LeaderBoardsPanel::TournamentCoinRewardsKey), "500--300--100");
  EXPECT_EQ(stored(LeaderBoardsPanel::PhysicalRewardIdKey), "-");

  struct Case {
    const char* prizes;
    const char* coins;
    const char* physical;
  };
  // A physical first prize is stored by its text even when a coin prize follows it. Two coin
  // prizes are one short of the podium's three, so neither key is written.
  const Case cases[] = {
      {R"([{"Type":5,"Value":"گوشی همراه"},{"Type":0,"Value":3}])", "-", "گوشی همراه"},
      {R"([{"Type":0,"Value":500},{"Type":0,"Value":300}])", "-", "-"},  // two coin prizes: nothing
      {R"([])", "-", "-"},
  };
  for (const Case& c : cases) {
    // Both keys are deleted first, or a value from the round before could pass for this round's
    // result.
    save->deleteKey(LeaderBoardsPanel::TournamentCoinRewardsKey);
    save->deleteKey(LeaderBoardsPanel::PhysicalRewardIdKey);
    page.HandleActiveTournaments("{\"7\":" + tournament(27, 7, c.prizes) + "}");
    EXPECT_EQ(stored(LeaderBoardsPanel::TournamentCoinRewardsKey), c.coins) << c.prizes;
    EXPECT_EQ(stored(LeaderBoardsPanel::PhysicalRewardIdKey), c.physical) << c.prizes;
  }
  EXPECT_EQ(LeaderBoardsPanel::activeTournaments.size(), 4u) << "a reply with only mode 7 keeps the others";
  EXPECT_EQ(LeaderBoardsPanel::activeTournaments.at(GameMode::PVP_TURN_BASE).TournamentId, 11);
}

TEST_F(LeaderBoardsPageTest, WithoutAServerThePageLeavesLoadingAndCountsItsOpenings) {
  // The stored average of 4 stands for the 2 sessions before this third one. The push raises this
  // session's openings from 1 to 2, so the new average is (2 + 4 x 2) / 3 = 10 / 3, which
  // whole-number division makes 3.
  save->set(Managers::GameManager::kTotalSessionNumberKey, 3);
  save->set(LeaderBoardsPanel::TotalNumberOpenedAvgKey, 4);
  LeaderBoardsPanel::TotalNumberOpenedInSession = 1;
  LeaderBoardsPanel& page = push<LeaderBoardsPanel>(LeaderBoardsPanel::TemplateName);
  // Read straight after the push: the average is written when the page opens and does not wait for
  // a reply.
  EXPECT_EQ(save->get<int>(LeaderBoardsPanel::TotalNumberOpenedAvgKey, 0), 3) << "(2 + 4 x 2) / 3";
  EXPECT_TRUE(save->hasKey(LeaderBoardsPanel::FirstLeaderboardEnterKey));
  // With no server to answer, the page has to leave its loading state by itself.
  ASSERT_TRUE(settle([&] { return !page.Loading(); }));
}

TEST_F(LeaderBoardsPageTest, ALiveEndRestartsOnceAndAnEndFromBeforeTheStartNever) {
  LeaderBoardsPanel& page = push<LeaderBoardsPanel>(LeaderBoardsPanel::TemplateName);
  // Moves the clock on, so that "now" lies clearly after the process start.
  t.runFor(5);
  const engine::UtcTime start = TournamentEndRestart::ProcessStart();
  // This end lies one second before the start, so it was already over when the game began and must
  // not restart it; otherwise the game could restart again and again.
  page.knockoutEventBanner->SetData(std::pair{3, 2}, start - std::chrono::seconds(1), 5);
  // This end comes 3 seconds from now: the 2-second run stops short of it and the next 3 seconds
  // pass it.
  page.physicalEventBanner->SetData(40, t.clock().utcNow() + std::chrono::seconds(3), 6);
  t.runFor(2);
  EXPECT_EQ(relaunches(), 0) << "the end from before the start counted down without a restart";
  t.runFor(3);
  t.step();
  // Exactly one relaunch, although the clock ran on past the end.
  EXPECT_EQ(relaunches(), 1);
  EXPECT_EQ(page.physicalEventBanner->timer->hourText->plainText(), "۰۰") << "in Persian digits";
}
