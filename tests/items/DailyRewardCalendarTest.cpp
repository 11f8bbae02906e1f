// The daily-reward calendar's tiles and the feature's root without a
// server: a later calendar with fewer days, and two menus built one after
// the other over mock calendars.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "core/services/ServiceLocator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/DailyRewardCalendar.h"
#include "items/DailyRewardController.h"
#include "items/DailyRewardServerHandler.h"
#include "items/DailyRewardViews.h"
#include "network/content/Rewards.h"
#include "tests/support/ScreenLegibility.h"

namespace {

using namespace Modules::GameProgress::Rewards;
using Modules::Utilities::TarnwickServices::Scripts::ServiceLocator;

// Indexes start at zero and the coins grow with them: day 0 gives 100, day 6 gives 700.
DailyRewardData day(int index, DailyRewardState state) {
  DailyRewardData data;
  data.DayIndex = index;
  data.State = state;
  data.Rewards.push_back(std::make_shared<CoinReward>(100 * (index + 1)));
  return data;
}

// The service locator is shared by the whole process, so it is cleared after each test; a handler
// registered in one would otherwise still be found in the next.
class DailyRewardCalendar : public testing::Test {
 protected:
  DailyRewardCalendar() { AddDailyRewardTemplates(engine::Resources::current()); }
  ~DailyRewardCalendar() override { ServiceLocator::Clear(); }

  // Declared before menu, because members are initialised in this order and the engine has to
  // exist when the root canvas is created.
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
  // The loop below indexes seven tiles, so a wrong count ends the test here.
  ASSERT_EQ(container.Tiles().size(), 7u);

  UserDailyRewardData shorter;
  shorter.IsActive = true;
  for (int i = 0; i < 3; ++i) shorter.DaysRewards.push_back(day(i, DailyRewardState::Earned));
  // Days are matched by position: tiles 0 to 2 become Earned, while 3 to 6 have no counterpart and
  // keep Deactivated.
  container.TryUpdateRewards(shorter);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(container.Tiles()[static_cast<std::size_t>(i)]->RewardData().State,
              i < 3 ? DailyRewardState::Earned : DailyRewardState::Deactivated)
        << i;
  }
  // And a longer one: the extra days have no tile.
  for (int i = 3; i < 9; ++i) shorter.DaysRewards.push_back(day(i, DailyRewardState::ReadyToEarn));
  // The same calendar now has nine days. Positions 3 to 6 turn ReadyToEarn, and the entries at 7
  // and 8 are passed over.
  container.TryUpdateRewards(shorter);
  EXPECT_EQ(container.Tiles().back()->RewardData().State, DailyRewardState::ReadyToEarn);
  // Searches the menu's objects instead of the container's own list, so a tile added for an extra
  // day would be noticed.
  const auto tiles = menu.getComponentsInChildren<DailyRewardHandlerView>(true);
  ASSERT_EQ(tiles.size(), 7u);
  EXPECT_TRUE(tiles.front()->CheckedIcon->gameObject().activeSelf());
}

TEST_F(DailyRewardCalendar, AMenuBuiltAgainReplacesTheRegisteredServerHandler) {
  // Keeps the first controller alive while the second is built, so the change of handler comes
  // from the new registration and not from the old one being destroyed.
  std::vector<std::shared_ptr<DailyRewardController>> controllers;
  for (int i = 0; i < 2; ++i) {
    auto& button = CreateDailyRewardButton(menu);
    controllers.push_back(
        DailyRewardsFactory::CreateMockDailyRewardController(button, DailyRewardsMainPopup::TemplateName, menu));
    t.step(0);
    ASSERT_TRUE(controllers.back()->IsInitialized()) << i;
    // Compares addresses: on the second pass the locator must return the new controller's handler,
    // not the one found on the first.
    EXPECT_EQ(ServiceLocator::Find<DailyRewardServerHandler>().get(), &controllers.back()->ServerHandler()) << i;
  }
  // The mock calendar's first day is ready half a minute after its first fetch.
  auto& controller = *controllers.back();
  ASSERT_TRUE(controller.Data());
  EXPECT_EQ(controller.Data()->DaysRewards.front().State, DailyRewardState::Waiting);
  // One second past the half minute. The state is read again after an explicit UpdateState, which
  // works it out from the advanced clock.
  t.runFor(31);
  controller.UpdateState();
  EXPECT_EQ(controller.Data()->DaysRewards.front().State, DailyRewardState::ReadyToEarn);
}

TEST_F(DailyRewardCalendar, ThePopupAndTheClaimReadAndTheirButtonsCanBeTapped) {
  std::vector<DailyRewardData> week;
  const DailyRewardState states[] = {DailyRewardState::Earned, DailyRewardState::ReadyToEarn, DailyRewardState::Waiting};
  // Days 0, 1 and 2 are Earned, ReadyToEarn and Waiting and the rest Deactivated, so the popup
  // shows four different looks at once.
  for (int i = 0; i < 7; ++i) week.push_back(day(i, i < 3 ? states[i] : DailyRewardState::Deactivated));
  // Measured from the engine's clock, which the test steps itself, so the countdown does not
  // depend on the real time.
  week[2].RemainedTimeToActivate = t.clock().utcNow() + std::chrono::hours(5) + std::chrono::minutes(7);
  // Replaces the 700 coins of the last day. The two chests are what the tile and the claim popup
  // count later, and they give this day its info button.
  week[6].Rewards = {std::make_shared<ChestReward>(ChestRarity::RARE), std::make_shared<ChestReward>(ChestRarity::RARE),
                     std::make_shared<CoinReward>(300)};
  DailyRewardsMainPopupHandlerView view(DailyRewardsMainPopup::TemplateName, menu);
  view.Show();
  DailyRewardsMainPopupRewardsContainer container(nullptr, &menu);
  // The tiles go into the shown popup's own containers, so the view has to exist first.
  container.CreateRewards(week, view.GetRewardsContainerTransform(), view.GetLastRewardContainerTransform());
  t.runFor(0.5);
  const auto tiles = menu.getComponentsInChildren<DailyRewardHandlerView>(true);
  ASSERT_EQ(tiles.size(), 7u);
  // The amount counts the chests alone, neither the three rewards nor the 300 coins.
  EXPECT_EQ(tiles[6]->rewardAmount->text(), "2") << "two chests";
  // Despite its name the variable holds a folder; the three pictures get fixed file names inside
  // it. Without it they go to the test's temporary folder.
  const char* out = std::getenv("DAILY_REWARD_PNG");
  const std::filesystem::path folder = out ? out : ::testing::TempDir();
  auto problems = screencheck::check(t.engine(), view.Popup()->gameObject(),
                                     {.picture = (folder / "daily-reward-popup.png").string()});
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);

  // The chest day's balloon names what its chest holds.
  ASSERT_TRUE(tiles[6]->ChestInfoButton->gameObject().activeSelf());
  // Day 0 holds coins and no chest, so it offers no balloon.
  EXPECT_FALSE(tiles[0]->ChestInfoButton->gameObject().activeSelf());
  // Stands in for the real chest data with known contents, so the texts checked below can be
  // stated exactly: a minimum of 60 and a maximum of 120 must read 60 - 120.
  DailyRewardHandlerView::ChestInformationSource = [] {
    ::ChestInformation info;
    info.coinInChest[ChestRarity::RARE] = json::Tree::object({{"min", 60}, {"max", 120}});
    info.cosmeticNumberInChest[ChestRarity::RARE] = {{ItemConstants::CosmeticRarity::Common, 1}, {ItemConstants::CosmeticRarity::Rare, 1}};
    return info;
  };
  tiles[6]->ChestInfoButton->onClick();
  t.runFor(0.2);
  auto* balloon = menu.getComponentInChildren<DailyRewardChestInfoPopup>();
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->gameObject().name(), "DailyRewardChestInfoRTL") << "the interface reads right to left";
  problems = screencheck::check(t.engine(), view.Popup()->gameObject(),
                                {.picture = (folder / "daily-reward-chest.png").string()});
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
  EXPECT_EQ(balloon->coinAmountRTL->text(), "60 - 120");
  EXPECT_FALSE(balloon->cosmeticsAmountRTL->text().empty());
  balloon->Close();
  // The source is static and would outlive this test, so it is reset.
  DailyRewardHandlerView::ChestInformationSource = nullptr;
  // Runs a step without advancing time after closing the balloon, before the claim popup is put on
  // the same menu.
  t.step(0);

  auto& claim = *engine::Resources::current().instantiate(DailyRewardClaimPopup::TemplateName, &menu);
  claim.getComponent<DailyRewardClaimPopup>()->ShowRewardClaimPopup(week[6].Rewards, nullptr, &tiles[6]->gameObject());
  t.runFor(3);
  // Again the two chests, here written with an x, unlike the plain 2 on the tile.
  EXPECT_EQ(claim.getComponent<DailyRewardClaimPopup>()->rewardAmount->text(), "x2");
  problems = screencheck::check(t.engine(), claim, {.picture = (folder / "daily-reward-claim.png").string()});
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
}

}  // namespace
