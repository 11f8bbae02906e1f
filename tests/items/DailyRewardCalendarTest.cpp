// The daily-reward calendar's tiles and the feature's root without a
// server: a later calendar with fewer days, and two menus built one after
// the other over mock calendars.

#include <gtest/gtest.h>

#include "core/services/ServiceLocator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "items/DailyRewardCalendar.h"
#include "items/DailyRewardController.h"
#include "items/DailyRewardServerHandler.h"
#include "items/DailyRewardViews.h"
#include "network/content/Rewards.h"

namespace {

using namespace Modules::GameProgress::Rewards;
using Modules::Utilities::TarnwickServices::Scripts::ServiceLocator;

DailyRewardData day(int index, DailyRewardState state) {
  DailyRewardData data;
  data.DayIndex = index;
  data.State = state;
  data.Rewards.push_back(std::make_shared<CoinReward>(100 * (index + 1)));
  return data;
}

class DailyRewardCalendar : public testing::Test {
 protected:
  DailyRewardCalendar() { AddDailyRewardTemplates(engine::Resources::current()); }
  ~DailyRewardCalendar() override { ServiceLocator::Clear(); }

  engine::testing::TestEngine t;
  engine::GameObject& menu = engine::ui::Canvas::createRoot("Menu").gameObject();
};

TEST_F(DailyRewardCalendar, ALaterCalendarWithFewerDaysUpdatesOnlyThePositionsBothHave) {
  auto& days = engine::GameObject::create("Days", &menu);
  auto& last = engine::GameObject::create("Last", &menu);
  DailyRewardsMainPopupRewardsContainer container(nullptr, &menu);
  std::vector<DailyRewardData> week;
  for (int i = 0; i < 7; ++i) week.push_back(day(i, DailyRewardState::Deactivated));
  container.CreateRewards(week, &days, &last);
  t.step(0);
  ASSERT_EQ(container.Tiles().size(), 7u);

  UserDailyRewardData shorter;
  shorter.IsActive = true;
  for (int i = 0; i < 3; ++i) shorter.DaysRewards.push_back(day(i, DailyRewardState::Earned));
  container.TryUpdateRewards(shorter);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(container.Tiles()[static_cast<std::size_t>(i)]->RewardData().State,
              i < 3 ? DailyRewardState::Earned : DailyRewardState::Deactivated)
        << i;
  }
  // And a longer one: the extra days have no tile.
  for (int i = 3; i < 9; ++i) shorter.DaysRewards.push_back(day(i, DailyRewardState::ReadyToEarn));
  container.TryUpdateRewards(shorter);
  EXPECT_EQ(container.Tiles().back()->RewardData().State, DailyRewardState::ReadyToEarn);
  const auto tiles = menu.getComponentsInChildren<DailyRewardHandlerView>(true);
  ASSERT_EQ(tiles.size(), 7u);
  EXPECT_TRUE(tiles.front()->CheckedIcon->gameObject().activeSelf());
}

TEST_F(DailyRewardCalendar, AMenuBuiltAgainReplacesTheRegisteredServerHandler) {
  std::vector<std::shared_ptr<DailyRewardController>> controllers;
  for (int i = 0; i < 2; ++i) {
    auto& button = CreateDailyRewardButton(menu);
    controllers.push_back(
        DailyRewardsFactory::CreateMockDailyRewardController(button, DailyRewardsMainPopup::TemplateName, menu));
    t.step(0);
    ASSERT_TRUE(controllers.back()->IsInitialized()) << i;
    EXPECT_EQ(ServiceLocator::Find<DailyRewardServerHandler>().get(), &controllers.back()->ServerHandler()) << i;
  }
  // The mock calendar's first day is ready half a minute after its first fetch.
  auto& controller = *controllers.back();
  ASSERT_TRUE(controller.Data());
  EXPECT_EQ(controller.Data()->DaysRewards.front().State, DailyRewardState::Waiting);
  t.runFor(31);
  controller.UpdateState();
  EXPECT_EQ(controller.Data()->DaysRewards.front().State, DailyRewardState::ReadyToEarn);
}

}  // namespace
