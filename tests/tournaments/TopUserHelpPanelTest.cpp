// The top-player prize panel: three physical prizes fill the labels in place
// order; anything else shows nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"
#include "json/Json.h"
#include "tournaments/boards/LeaderBoardsPanel.h"
#include "tournaments/boards/TopUserHelpPanel.h"

namespace {

::Tournament WithPrizes(const std::string& prizes) {
  // The prizes are pasted in as raw JSON, so they must be a complete array. The result is
  // dereferenced without a check, so a broken string is an error in the test itself.
  return *json::read<::Tournament>(R"({"tournamentId":2002,"gameMode":4,"topUsersRewards":)" + prizes + "}");
}

TEST(TopUserHelpPanel, ThreePhysicalPrizesFillTheLabelsInPlaceOrderAndAnythingElseShowsNothing) {
  engine::testing::TestEngine t;
  // The template is registered in the current resources before the panel's instance is asked for.
  TopUserHelpPanel::AddTemplate(engine::Resources::current());
  TopUserHelpPanel* help = TopUserHelpPanel::Instance();
  const GameMode mode = GameMode::PVP_TURN_BASE_REAL_REWARD;

  // The map is static and may hold entries from another test, so it is emptied to make sure that
  // no tournament is running.
  LeaderBoardsPanel::activeTournaments.clear();
  EXPECT_FALSE(help->ShowPanel(mode)) << "no running tournament";

  const std::string phone = R"({"Type":5,"Value":"گوشی همراه"})";
  const std::string headset = R"({"Type":5,"Value":"هدفون بی‌سیم"})";
  const std::string watch = R"({"Type":5,"Value":"ساعت هوشمند"})";
  // The first list has three prizes but ends in coins, and the second has just two physical ones.
  // Each breaks one half of the rule.
  for (const std::string& prizes : {"[" + phone + "," + headset + R"(,{"Type":0,"Value":10000}])",
                                    "[" + phone + "," + headset + "]"}) {
    LeaderBoardsPanel::activeTournaments[mode] = WithPrizes(prizes);
    EXPECT_FALSE(help->ShowPanel(mode)) << prizes;
    EXPECT_FALSE(help->panel->activeSelf()) << prizes;
  }

  // The order phone, headset, watch is the order of places, so each label shows the prize at its
  // own position.
  LeaderBoardsPanel::activeTournaments[mode] = WithPrizes("[" + phone + "," + headset + "," + watch + "]");
  // The labels are worth reading only if the panel was filled, so a refusal ends the test here.
  ASSERT_TRUE(help->ShowPanel(mode));
  EXPECT_TRUE(help->panel->activeSelf());
  EXPECT_EQ(help->firstRankReward->text(), "گوشی همراه");
  EXPECT_EQ(help->secondRankReward->text(), "هدفون بی‌سیم");
  EXPECT_EQ(help->thirdRankReward->text(), "ساعت هوشمند");
  EXPECT_FALSE(help->gameModeName->text().empty());
  help->ClosePanel();
  EXPECT_FALSE(help->panel->activeSelf());
  LeaderBoardsPanel::activeTournaments.clear();
}

}  // namespace
