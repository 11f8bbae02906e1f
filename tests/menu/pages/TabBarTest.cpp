// The tab bar: the change made while it initialises opens no page even when
// "GameLoaded" survived a killed process, later changes open their page in
// place of the tab page on top, the 0.5 s lock, the home-region rule, hidden
// until the main menu shows it, quit,
// and a hundred switches that leave nothing behind.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/PlayerPrefsUtility.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPusher.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/testing/UiTesting.h"
#include "menu/FooterButtonsController.h"
#include "network/ServerAndData/UserData.h"
#include "shop/ShopNotification.h"
#include "tests/menu/pages/PagesFixture.h"

namespace {

class TabBarTest : public menu::test::PagesFixture {
 protected:
  TabBarTest() {
    FooterButtonsController::AddTemplate(engine::Resources::current());
    for (const char* page : {"ShopPanel", "LeaderBoardsPanel", "MainMenuPanel", "CosmeticsPanel"}) {
      engine::Resources::current().add(page, [page](engine::GameObject* parent) -> engine::GameObject& {
        auto& root = engine::GameObject::create(page, parent);
        root.addComponent<engine::Panel>();
        return root;
      });
    }
  }
  ~TabBarTest() override {
    if (bar) engine::destroy(bar->gameObject());
    t.step(0);
  }

  FooterButtonsController& createBar() {
    engine::GameObject* root = engine::Resources::current().instantiate(FooterButtonsController::TemplateName);
    t.step(0);
    bar = root->getComponent<FooterButtonsController>();
    return *bar;
  }
  std::string topPage() const { return stack->top() ? stack->top()->templateName() : std::string("(none)"); }
  static std::size_t objectCount() {
    std::size_t count = 0;
    std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& object) {
      ++count;
      for (const auto& child : object.children()) visit(*child);
    };
    for (const auto& root : engine::Engine::current().roots()) visit(*root);
    return count;
  }

  engine::Ref<FooterButtonsController> bar;
};

TEST_F(TabBarTest, TheFirstChangeOpensNoPageWhetherOrNotGameLoadedSurvived) {
  for (bool survived : {false, true}) {
    SCOPED_TRACE(survived ? "GameLoaded left by a killed process" : "a fresh start");
    PlayerPrefsUtility::DeleteKey(FooterButtonsController::GameLoadedKey);
    if (survived) PlayerPrefsUtility::SetInt(FooterButtonsController::GameLoadedKey, 1);
    FooterButtonsController& footer = createBar();
    EXPECT_EQ(stack->size(), 0u) << "start-up selects Home without pushing it";
    EXPECT_EQ(footer.CurrentPage(), MainPages::Home);
    EXPECT_TRUE(PlayerPrefsUtility::HasKey(FooterButtonsController::GameLoadedKey));

    FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::LeaderBoard));
    t.step(0);
    EXPECT_EQ(footer.CurrentPage(), MainPages::LeaderBoard);
    EXPECT_EQ(topPage(), "LeaderBoardsPanel") << "the next change opens its page";
    engine::destroy(footer.gameObject());
    t.step(0);
    while (stack->size() > 0) {
      stack->pop();
      t.step(0);
    }
  }
}

TEST_F(TabBarTest, TabPagesReplaceEachOtherAndThePressedTabIsLockedForHalfASecond) {
  FooterButtonsController& footer = createBar();
  footer.ChangePage(static_cast<int>(MainPages::Shop));
  t.step(0.1);
  footer.ChangePage(static_cast<int>(MainPages::Cosmetic));
  t.step(0);
  EXPECT_EQ(stack->size(), 1u) << "one tab page at a time";
  EXPECT_EQ(topPage(), "CosmeticsPanel");
  for (auto& [page, button] : footer.Buttons) EXPECT_FALSE(button->interactable()) << static_cast<int>(page);

  // The second change started 0.1 s after the first: the first's end frees
  // every tab but the highlighted one.
  t.runFor(0.42);
  for (auto& [page, button] : footer.Buttons) {
    EXPECT_EQ(button->interactable(), page != MainPages::Cosmetic) << static_cast<int>(page);
  }
  footer.DisableFooter();
  footer.EnableFooter();
  EXPECT_EQ(footer.CurrentPage(), MainPages::Cosmetic);
  EXPECT_FALSE(footer.GetButton(MainPages::Cosmetic)->interactable());
  EXPECT_EQ(footer.GetButton(MainPages::page5), nullptr);
}

// A new main menu asks for the home tab on its first show; opening the page
// on top once more would build another menu, which would ask again.
TEST_F(TabBarTest, ThePageOnTopIsNotOpenedAgain) {
  FooterButtonsController& footer = createBar();
  footer.ChangePage(static_cast<int>(MainPages::Home));
  t.step(0);
  ASSERT_EQ(topPage(), "MainMenuPanel");
  engine::Panel* shown = stack->top();
  for (int i = 0; i < 3; ++i) {
    FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::Home));
    t.step(0);
  }
  EXPECT_EQ(stack->size(), 1u);
  EXPECT_EQ(stack->top(), shown) << "the same menu stays";
  EXPECT_EQ(footer.CurrentPage(), MainPages::Home);
}

TEST_F(TabBarTest, OutsideTheHomeRegionShopAndLeaderBoardAreHiddenYetSelectable) {
  ASSERT_TRUE(t.clock().setTimeZone("Europe/Paris"));
  FooterButtonsController& footer = createBar();
  EXPECT_FALSE(footer.GetButton(MainPages::Shop)->gameObject().activeSelf());
  EXPECT_FALSE(footer.GetButton(MainPages::LeaderBoard)->gameObject().activeSelf());
  EXPECT_TRUE(footer.GetButton(MainPages::Cosmetic)->gameObject().activeSelf());
  FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::Shop));
  t.step(0);
  EXPECT_EQ(topPage(), "ShopPanel");
}

// The player taps a tab: its page opens, once the half-second lock is over.
TEST_F(TabBarTest, ATapOnATabOpensItsPage) {
  FooterButtonsController& footer = createBar();
  footer.EnableFooter();
  t.runFor(0.6);
  ASSERT_TRUE(engine::ui::testing::click(t, *footer.GetButton(MainPages::LeaderBoard)));
  EXPECT_EQ(topPage(), "LeaderBoardsPanel");
  t.runFor(0.6);
  ASSERT_TRUE(engine::ui::testing::click(t, *footer.GetButton(MainPages::Cosmetic)));
  EXPECT_EQ(topPage(), "CosmeticsPanel");
  EXPECT_EQ(footer.CurrentPage(), MainPages::Cosmetic);
}

// Made at boot while the loading panel shows, the bar must not cover its
// buttons: it stays hidden until the main menu shows it.
TEST_F(TabBarTest, MadeWithoutTheMainMenuTheBarIsHiddenUntilShown) {
  FooterButtonsController& footer = createBar();
  ASSERT_FALSE(footer.disableObjects.empty());
  EXPECT_FALSE(footer.disableObjects.front()->activeSelf());
  footer.EnableFooter();
  EXPECT_TRUE(footer.disableObjects.front()->activeSelf());
}

// Pages built by later work: a tab without its page warns, opens nothing,
// and the bar stays on the page it shows, still usable.
TEST_F(TabBarTest, ATabWhosePageIsNotInTheBuildWarnsAndStaysOnHome) {
  engine::LogCapture log;
  FooterButtonsController& footer = createBar();
  footer.GetButton(MainPages::Shop)->gameObject().getComponent<engine::PanelPusher>()->panelTemplate = "NotBuiltPanel";
  footer.ChangePage(static_cast<int>(MainPages::Home));
  t.step(0);
  ASSERT_EQ(topPage(), "MainMenuPanel");
  t.runFor(0.6);
  FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::Shop));
  t.step(0);
  EXPECT_EQ(footer.CurrentPage(), MainPages::Home);
  EXPECT_EQ(topPage(), "MainMenuPanel");
  EXPECT_EQ(stack->size(), 1u);
  EXPECT_FALSE(footer.GetButton(MainPages::Home)->interactable()) << "Home stays the highlighted tab";
  EXPECT_TRUE(footer.GetButton(MainPages::Shop)->interactable());
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
  EXPECT_TRUE(log.contains("NotBuiltPanel", engine::LogLevel::Warning));
  FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::Cosmetic));
  t.step(0);
  EXPECT_EQ(topPage(), "CosmeticsPanel") << "the other tabs still work";
}

TEST_F(TabBarTest, QuittingDeletesGameLoaded) {
  FooterButtonsController& footer = createBar();
  ASSERT_TRUE(PlayerPrefsUtility::HasKey(FooterButtonsController::GameLoadedKey));
  static_cast<engine::Behaviour&>(footer).onApplicationQuit();
  EXPECT_FALSE(PlayerPrefsUtility::HasKey(FooterButtonsController::GameLoadedKey));
}

TEST_F(TabBarTest, AHundredSwitchesAndBackLeaveNoObjectRoutineTweenOrHandlerBehind) {
  FooterButtonsController& footer = createBar();
  footer.ChangePage(static_cast<int>(MainPages::Home));
  t.runFor(1.0);
  const std::size_t objects = objectCount();
  const std::size_t routines = t.engine().routines().count();
  const std::size_t tweens = engine::tween::TweenManager::current().tweenCount();
  for (int i = 0; i < 100; ++i) {
    FooterButtonsController::ChangePageRequest(static_cast<int>(i % 2 ? MainPages::Home : MainPages::Cosmetic));
    t.step(0.2);
  }
  FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::Home));
  t.runFor(1.0);
  EXPECT_EQ(stack->size(), 1u);
  EXPECT_EQ(objectCount(), objects);
  EXPECT_EQ(t.engine().routines().count(), routines);
  EXPECT_EQ(engine::tween::TweenManager::current().tweenCount(), tweens);

  // One request still makes one change: no page-request handler was added twice.
  int pushes = 0;
  engine::Resources::current().add("ShopPanel", [&pushes](engine::GameObject* parent) -> engine::GameObject& {
    ++pushes;
    auto& root = engine::GameObject::create("ShopPanel", parent);
    root.addComponent<engine::Panel>();
    return root;
  });
  FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::Shop));
  t.step(0);
  EXPECT_EQ(pushes, 1);
}

TEST_F(TabBarTest, TheShopTabsFreeRewardBadgeBeatsAwayFromTheShopTab) {
  UserShop shop;
  shop.freeShopItems.emplace_back();  // no reset date: ready to take
  ServerAndData::UserData::UserShop = shop;
  FooterButtonsController& footer = createBar();
  footer.EnableFooter();  // as the main menu does when it shows
  auto* badge = footer.GetButton(MainPages::Shop)->getComponent<ShopNotification>();
  ASSERT_NE(badge, nullptr);
  t.step(0);
  EXPECT_TRUE(badge->InNotificationState());
  EXPECT_TRUE(badge->WasPlayingAnimation()) << "on the home tab";
  FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::Shop));
  t.step(0);
  t.step(0);
  EXPECT_FALSE(badge->WasPlayingAnimation()) << "the shop tab is active";
  EXPECT_TRUE(badge->InNotificationState());
  FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::Home));
  t.runFor(0.6);
  EXPECT_TRUE(badge->WasPlayingAnimation());
  ServerAndData::UserData::UserShop.reset();
  t.runFor(3.1);
  EXPECT_FALSE(badge->InNotificationState()) << "no wallet: nothing is ready";
}

}  // namespace
