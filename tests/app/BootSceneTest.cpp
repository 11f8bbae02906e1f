// The whole boot road against the local game server, in each connection
// type: environment document, version check, manager boot over the chosen
// transports, asset catalogue, app-wide templates, first panel.

#include "app/BootScene.h"

#include "core/boot/AddressableInitializer.h"
#include "core/managers/MasterManager.h"
#include "core/notifications/NotificationSystem.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiTesting.h"
#include "core/connection/NumberCounter.h"
#include "engine/ui/Button.h"
#include "items/DailyRewardCalendar.h"
#include "items/DailyRewardController.h"
#include "items/DailyRewardViews.h"
#include "items/RewardsBarController.h"
#include "items/RewardsBarPrefabHandler.h"
#include "items/RewardsBarPresentation.h"
#include "menu/LoadingPanel.h"
#include "menu/FooterButtonsController.h"
#include "menu/MainMenuPanel.h"
#include "menu/pages/RateUs.h"
#include "network/ServerAndData/UserData.h"
#include "network/VersionHandler/NativeUserController.h"
#include "shop/ShopBuyModal.h"
#include "shop/ShopContentFiller.h"
#include "shop/ShopItemCard.h"
#include "shop/ShopPanel.h"
#include "shop/SpecialOffersViews.h"
#include "tests/network/support/DevserverControl.h"
#include "platform/net/LoopModule.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include "core/PlayerPrefsUtility.h"
#include "core/SaveFileUtility.h"
#include "tournaments/boards/LeaderBoardBanner.h"
#include "tournaments/boards/LeaderBoardDetailPanel.h"
#include "tournaments/boards/LeaderBoardsPanel.h"
#include "tournaments/boards/LeaderboardFinishedPanel.h"
#include "tournaments/boards/TournamentResetNotification.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

namespace fs = std::filesystem;

// The server's address is the first line of the fixture's "url" file. If the file cannot be opened
// the result is an empty text, which boot() reports as a fixture that is not running.
std::string serverUrl() {
  std::ifstream in(std::string(TW_DEVSERVER_STATE_DIR) + "/url");
  std::string url;
  std::getline(in, url);
  return url;
}

// Common ground of all the suites here, which reach it through aliases: each alias is a suite name
// of its own and so can be run with its own set of connection types. A test creates its stores,
// calls boot() and then drives the program with runUntil or t.runFor.
class BootRoad : public ::testing::TestWithParam<ConnectionType> {
 protected:
  engine::testing::TestEngine t;
  // The process id and the connection type keep runs apart that go on at the same time: process
  // 4321 with type value 1 writes to "tw-boot-4321-1" in the temporary folder.
  fs::path data = fs::temp_directory_path() / ("tw-boot-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(static_cast<int>(GetParam())));

  // Runs after a failed assertion too, so the next test in this process starts without stored
  // preferences. A folder that was never created is no error here.
  void TearDown() override { fs::remove_all(data); }

  // Looked up anew on each call, because the stack does not exist until the boot has built it;
  // callers have to expect null.
  engine::PanelStack* stack() { return t.engine().findObjectOfType<engine::PanelStack>(); }
  bool firstPanelPushed() {
    engine::PanelStack* s = stack();
    return s && s->top() && s->top()->templateName() == LoadingPanel::TemplateName;
  }
  // The offers popup opens by itself over the menu and its pages: the player
  // closes it before tapping what lies beneath.
  void closeOffersPopup() {
    if (auto* offers = t.engine().findObjectOfType<SpecialOffersPopup>(); offers && offers->IsOpen()) {
      offers->DisablePopup();
      // Gives the popup a second to finish closing, so that it no longer covers the control tapped
      // next.
      t.runFor(1.0);
    }
  }
  // Drives the network loop and the engine in turn until the condition holds. Both are needed:
  // replies arrive through the loop, and the scene reacts to them in the steps. The limit is real
  // time, 15 seconds unless the caller gives another, and a condition that already holds returns
  // true without any step.
  bool runUntil(const std::function<bool()>& done, int maxMs = 15000) {
    auto& loop = platform::net::LoopModule::current().loop();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      loop.pollFor(2);
      t.step();
    }
    return true;
  }

  // Builds the boot scene against the local game server, in this test's connection type.
  void boot(engine::PreferenceStore& preferences, engine::SaveFile& saveFile) {
    const std::string url = serverUrl();
    // A fatal assertion only leaves this function, not the test that called it, which is why the
    // callers wrap boot() in ASSERT_NO_FATAL_FAILURE.
    ASSERT_FALSE(url.empty()) << "the local game server's fixture is not running";
    app::AppSettings settings;
    settings.ClientVersionHandler.jsonURL = url + "/environment.json";
    settings.ClientVersionHandler.buildEnvironment = BuildEnvironment::Local;
    settings.ClientVersionHandler.connectionType = GetParam();
    // The application's version is taken from the same settings that the boot is given, so the two
    // agree when versions are compared.
    t.engine().application().version = settings.version;
    t.engine().application().dataPath = data;
    app::buildBootScene(settings, {.preferences = &preferences, .saveFile = &saveFile});
  }
};

TEST_P(BootRoad, ReachesTheFirstPanel) {
  engine::PreferenceStore preferences(data);
  engine::SaveFile saveFile(data);
  // Created before the boot, so that load errors logged during it are captured for the last check.
  engine::LogCapture log(engine::LogLevel::Warning);
  ASSERT_NO_FATAL_FAILURE(boot(preferences, saveFile));

  ASSERT_TRUE(runUntil([&] { return firstPanelPushed(); })) << engine::testing::dumpScene(t.engine());
  Managers::MasterManager* master = Managers::MasterManager::Instance();
  ASSERT_NE(master, nullptr);
  EXPECT_TRUE(master->booted());
  // With both transports on there is one manager more, five instead of four.
  EXPECT_EQ(master->_managers.size(), GetParam() == ConnectionType::RestAndSocket ? 5u : 4u);
  EXPECT_TRUE(NotificationSystem::ActiveNotifications().empty());
  EXPECT_FALSE(log.contains("Failed to load", engine::LogLevel::Error));
}

// The boot screen's status line, progress display and loading notice are
// the boot's own: once the first panel shows (and the progress has run to
// its end) none of them draws over it, while a popup still draws over the
// panels. The boot labels are painted a colour no screen uses, so any pixel
// of that colour is one of them showing.
using BootScreen = BootRoad;

TEST_P(BootScreen, ItsStatusLineNeverDrawsOverThePanelsButPopupsDo) {
  engine::PreferenceStore preferences(data);
  engine::SaveFile saveFile(data);
  ASSERT_NO_FATAL_FAILURE(boot(preferences, saveFile));
  ASSERT_TRUE(runUntil([&] { return firstPanelPushed(); })) << engine::testing::dumpScene(t.engine());
  t.runFor(3.0);  // the progress animation is over: "100%"

  auto* loader = t.engine().findObjectOfType<AddressableInitializer>();
  ASSERT_NE(loader, nullptr);
  const engine::Color marker{1, 0, 1, 1};
  std::vector<engine::ui::Graphic*> bootGraphics;
  // A label that the loader lacks becomes a null entry, which the assertion in the loop turns into
  // a failure; otherwise a lost label would pass as one that does not draw.
  for (engine::GameObject* object : {loader->status ? &loader->status->gameObject() : nullptr,
                                     loader->downloadProgressText ? &loader->downloadProgressText->gameObject() : nullptr,
                                     loader->progressBar ? &loader->progressBar->gameObject() : nullptr,
                                     loader->loadingAlert.get()}) {
    ASSERT_NE(object, nullptr);
    // The true includes inactive children, so a part that is hidden now but shown by the time of
    // rendering carries the marker colour too.
    for (engine::ui::Graphic* g : object->getComponentsInChildren<engine::ui::Graphic>(true)) bootGraphics.push_back(g);
  }
  for (engine::ui::Graphic* g : bootGraphics) g->setColor(marker);
  // The notice needs a text to draw, or it would leave no marker pixels even if it were showing.
  loader->loadingAlert->getComponent<engine::ui::Text>()->setText("در حال بارگذاری");

  engine::render::Renderer renderer(540, 960);
  renderer.renderScreen(t.engine());
  int markerPixels = 0;
  for (int y = 0; y < renderer.bitmap().height(); ++y) {
    for (int x = 0; x < renderer.bitmap().width(); ++x) {
      const engine::render::Rgba p = renderer.bitmap().pixel(x, y);
      // Limits instead of an exact match also catch smoothed letter edges: the marker is 255, 0,
      // 255 and a blend such as 210, 40, 210 still counts, while white fails on its green part.
      if (p.r > 200 && p.g < 60 && p.b > 200) ++markerPixels;
    }
  }
  EXPECT_EQ(markerPixels, 0) << "the boot screen's labels draw over the first panel";

  NotificationSystem* notifications = NotificationSystem::Instance();
  ASSERT_NE(notifications, nullptr);
  bool pressed = false;
  // The handler closes the notice itself through the function it is given; the flag shows that the
  // click reached the OK button's action.
  notifications->ShowNotification("connectionError", [&](const auto& close) { pressed = true; close(); }, {});
  t.runFor(1.0);
  const auto popup = NotificationSystem::ActiveNotificationObjects().find("connectionError");
  ASSERT_NE(popup, NotificationSystem::ActiveNotificationObjects().end());
  ASSERT_TRUE(popup->second && popup->second->okButton);
  // A real click at the button's place, so it also proves that no panel lies on top and takes the
  // tap.
  EXPECT_TRUE(engine::ui::testing::click(t, *popup->second->okButton)) << "the popup is under the panels";
  EXPECT_TRUE(pressed);
}

// A returning player in the main menu claims the rewards bar's ready step
// and the calendar's ready day; after each the coin counter shows the
// server's coins, and each was granted once.
using RewardsRoad = BootRoad;

TEST_P(RewardsRoad, ABarStepAndADailyRewardClaimedInTheMenuLeaveTheServersWallet) {
  using namespace Modules::GameProgress::Rewards;
  engine::PreferenceStore preferences(data);
  engine::SaveFile saveFile(data);
  // Marks every tutorial step as done before the boot reads the preferences, which makes this a
  // returning player who lands in the main menu.
  for (const char* key : Modules::VersionHandler::NativeUserController::TutorialKeys) preferences.setInt(key, 1);
  ASSERT_NO_FATAL_FAILURE(boot(preferences, saveFile));
  MainMenuPanel* menu = nullptr;
  // The menu is on top before its data has arrived, so the wait also covers the bar's data and the
  // daily rewards. The order of the tests matters, as each pointer is checked before it is used.
  ASSERT_TRUE(runUntil([&] {
    engine::PanelStack* s = stack();
    menu = s && s->top() ? s->top()->getComponent<MainMenuPanel>() : nullptr;
    return menu && menu->rewardsBar && menu->rewardsBar->Data() && menu->dailyRewardController &&
           menu->dailyRewardController->IsInitialized();
  }, 30000)) << "the menu with its rewards bar and daily rewards";
  t.runFor(1.0);
  // The rating prompt may or may not come up; when it does, it is closed so that it does not cover
  // the controls clicked below.
  if (auto* rate = t.engine().findObjectOfType<Menu::Pages::RateUsView>(); rate && rate->PromptShown()) {
    rate->ClosePrompt(true);
  }
  ASSERT_TRUE(ServerAndData::UserData::LatestUserData);
  const std::string userId = ServerAndData::UserData::LatestUserData->userId;
  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
  // Asks the server again on every call, so each comparison is with the wallet of that moment and
  // not with an earlier copy.
  const auto server = [&] { return control.post("rewards", {{"userId", userId}})["rewards"]; };
  // Without a counter the result is -1, which no balance of zero or more can equal, so the waits
  // below go on instead of reading through null.
  const auto shownCoins = [&] { return menu->coins ? menu->coins->Value() : -1; };

  // The cast is to a reference: a presentation of another type throws and fails the test here,
  // instead of giving a null pointer.
  auto& bar = *dynamic_cast<RewardsBarPresentation&>(menu->rewardsBar->Presentation()).PrefabHandler();
  ASSERT_TRUE(engine::ui::testing::click(t, *bar.rewardsBarStepPrefabHandlers.at(0)->button));
  // The step's state is tested first, so the server is asked for its coins only once the step is
  // claimed.
  ASSERT_TRUE(runUntil([&] {
    return menu->rewardsBar->Data()->RewardsBarSteps.at(0).state == RewardsBarRewardState::Claimed &&
           shownCoins() == server()["coin"].get<int>();
  })) << "shown " << shownCoins() << ", the server's " << server()["coin"].get<int>();
  EXPECT_EQ(server()["grants"]["bar"].get<int>(), 1);

  ASSERT_TRUE(menu->dailyRewardButtonView);
  closeOffersPopup();
  ASSERT_TRUE(engine::ui::testing::click(t, *menu->dailyRewardButtonView->getComponent<engine::ui::Button>()));
  // The popup's container is null until the popup has been built, so its tiles are searched for
  // only after this.
  ASSERT_TRUE(runUntil([&] { return menu->dailyRewardController->PopupHandler()->Container() != nullptr; }));
  t.runFor(0.5);
  // Inactive tiles are included; the first one found is the day that gets claimed.
  const auto tiles = menu->gameObject().getComponentsInChildren<DailyRewardHandlerView>(true);
  ASSERT_FALSE(tiles.empty());
  ASSERT_TRUE(engine::ui::testing::click(t, *tiles.front()->rewardClaimButton));
  // Three signs have to agree: the server counted the grant, the counter shows its coins, and the
  // tile shows its check mark.
  ASSERT_TRUE(runUntil([&] {
    return server()["grants"]["daily"].get<int>() == 1 && shownCoins() == server()["coin"].get<int>() &&
           tiles.front()->CheckedIcon->gameObject().activeSelf();
  })) << "shown " << shownCoins() << ", the server's " << server()["coin"].get<int>();
  // The wait above ends the moment the count is 1. Another second lets a repeated claim arrive,
  // which the check below would then see as 2.
  t.runFor(1.0);
  EXPECT_EQ(server()["grants"]["daily"].get<int>(), 1);
  EXPECT_EQ(shownCoins(), server()["coin"].get<int>());
}

// A returning player opens the leaderboards tab from the menu, then the
// league board, which lists the players with the own row pinned and the own
// card, then the results of a tournament finished meanwhile, and claims its
// reward once, with both transports on.
using BoardsRoad = BootRoad;

TEST_P(BoardsRoad, TheLeaderboardsTabOpensTheLeagueBoardAndAFinishedTournamentIsClaimedOnce) {
  engine::PreferenceStore preferences(data);
  engine::SaveFile saveFile(data);
  // As a returning player the boot leads to the main menu, where the tab bar is.
  for (const char* key : Modules::VersionHandler::NativeUserController::TutorialKeys) preferences.setInt(key, 1);
  ASSERT_NO_FATAL_FAILURE(boot(preferences, saveFile));
  ASSERT_TRUE(runUntil([&] {
    engine::PanelStack* s = stack();
    return s && s->top() && s->top()->getComponent<MainMenuPanel>() && FooterButtonsController::Instance();
  }, 30000)) << "the main menu; on top: " << (stack() && stack()->top() ? stack()->top()->templateName() : "none");
  t.runFor(1.0);
  if (auto* rate = t.engine().findObjectOfType<Menu::Pages::RateUsView>(); rate && rate->PromptShown()) {
    rate->ClosePrompt(true);
  }
  EXPECT_NE(t.engine().findObjectOfType<TournamentResetNotification>(), nullptr) << "the reset notice is in place";
  ASSERT_TRUE(ServerAndData::UserData::LatestUserData);
  const std::string userId = ServerAndData::UserData::LatestUserData->userId;
  // What the program's own stores hold by now: the game marked loaded (the
  // tab bar opens its pages only then) and the signed-in player.
  PlayerPrefsUtility::SetStore(&preferences);
  ServerAndData::UserData::RegisterSaveTypes(saveFile);
  SaveFileUtility::SetFile(&saveFile);
  // The two utilities keep plain pointers to stores that are locals of this test. The guard is
  // declared after the stores and so is destroyed before them, also when an assertion leaves the
  // test early.
  struct Detach {
    ~Detach() {
      PlayerPrefsUtility::SetStore(nullptr);
      SaveFileUtility::SetFile(nullptr);
    }
  } detach;
  // Has to be in the store before the page request below, since the tab bar reads it there.
  PlayerPrefsUtility::SetInt(FooterButtonsController::GameLoadedKey, 1);
  ServerAndData::UserData::SaveUserId(userId);
  ServerAndData::UserData::SaveUsername(ServerAndData::UserData::LatestUserData->username);
  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
  // Makes the server end a tournament for this player, at rank 5 with a prize of 700 coins, while
  // the program is running.
  control.post("tournaments/finish", {{"userId", userId}, {"gameMode", 1}, {"score", 1650}, {"rank", 5},
                                      {"prizes", json::Tree::array({json::Tree::object({{"Type", 0}, {"Value", 700}})})}});
  // Read after the tournament has ended but before the claim, so the prize is not yet part of it.
  const int coinsBefore = control.account(userId)["coin"].get<int>();

  // As the reset notice and the boards ask for the tab.
  FooterButtonsController::ChangePageRequest(static_cast<int>(MainPages::LeaderBoard));
  LeaderBoardsPanel* boards = nullptr;
  // The page is looked up again in each round, and it counts as ready only when loading is over
  // and its section for finished tournaments is active.
  ASSERT_TRUE(runUntil([&] {
    boards = t.engine().findObjectOfType<LeaderBoardsPanel>();
    return boards && !boards->Loading() && boards->finishedSection && boards->finishedSection->activeSelf();
  })) << "the leaderboards tab with the finished tournament: " << (boards ? "page" : "no page") << " "
         << (boards && boards->Loading() ? "loading" : "") << " top " << (stack()->top() ? stack()->top()->templateName() : "none");

  // Opens the board through the page's own method; the wait below is for the new panel on top,
  // with its rows and the player's card filled.
  boards->pushLiveDetailPanel(false);
  LeaderBoardDetailPanel* league = nullptr;
  ASSERT_TRUE(runUntil([&] {
    league = stack()->top() ? stack()->top()->getComponent<LeaderBoardDetailPanel>() : nullptr;
    return league && !league->Rows().empty() && league->OwnCardShown();
  })) << "the league board with the own card";
  t.runFor(0.5);
  // Rank 12 is the player's place in the game server's fixture data, not the rank of the finished
  // tournament above.
  EXPECT_EQ(league->userCard->Data().Rank, 12);
  EXPECT_TRUE(league->pinnedCopies->botCard->gameObject().activeSelf()) << "the own row pinned under the list";
  EXPECT_TRUE(league->leaguePrizeBanner->gameObject().activeSelf());
  engine::render::Renderer renderer(540, 960);
  renderer.renderScreen(t.engine());
  // The picture goes to the test's temporary folder for looking at; nothing is compared with it.
  renderer.bitmap().writePng(fs::path(::testing::TempDir()) / "app-league-board.png");
  league->BackButton();
  ASSERT_TRUE(runUntil([&] { return stack()->top() && stack()->top()->getComponent<LeaderBoardsPanel>(); }));

  // The page is taken from the stack again after going back, instead of relying on the pointer
  // from before the league board, and its loading is waited for before the banner is tapped.
  boards = stack()->top()->getComponent<LeaderBoardsPanel>();
  ASSERT_TRUE(runUntil([&] { return !boards->Loading(); }));
  boards->previousEventBanner->OnTap();
  LeaderboardFinishedPanel* results = nullptr;
  ASSERT_TRUE(runUntil([&] {
    results = stack()->top() ? stack()->top()->getComponent<LeaderboardFinishedPanel>() : nullptr;
    return results && !results->Loading();
  })) << "the finished tournament's results";
  t.runFor(0.5);
  // The offers popup can open at any time during the waits above, so it is closed right before the
  // click.
  closeOffersPopup();
  ASSERT_TRUE(engine::ui::testing::click(t, *results->claimButton));
  ASSERT_TRUE(runUntil([&] { return results->RevealShown(); })) << "the reveal of the claimed reward";
  // Lets the reveal play on before the button is checked and the second picture is taken.
  t.runFor(2.0);
  EXPECT_FALSE(results->claimButton->gameObject().activeSelf()) << "nothing left to claim";
  renderer.renderScreen(t.engine());
  renderer.bitmap().writePng(fs::path(::testing::TempDir()) / "app-finished-reveal.png");
  // The exact sum shows a single grant: from 1000 coins the claim must give 1700, and a second
  // grant would give 2400.
  EXPECT_EQ(control.account(userId)["coin"].get<int>(), coinsBefore + 700) << "granted once";
}

// A returning player opens the Shop tab, buys the key pack with coins and a
// coin pack through the store (the program's fake billing pays it); each
// purchase shows its success notice, the counters show the server's wallet
// and the server granted each once.
using ShopRoad = BootRoad;
using Modules::Shop::Enums::ShopItemCategory;

TEST_P(ShopRoad, APlayerBuysAKeyPackWithCoinsAndACoinPackThroughTheStore) {
  engine::PreferenceStore preferences(data);
  engine::SaveFile saveFile(data);
  for (const char* key : Modules::VersionHandler::NativeUserController::TutorialKeys) preferences.setInt(key, 1);
  ASSERT_NO_FATAL_FAILURE(boot(preferences, saveFile));
  FooterButtonsController* footer = nullptr;
  ASSERT_TRUE(runUntil([&] {
    footer = t.engine().findObjectOfType<FooterButtonsController>();
    engine::PanelStack* s = stack();
    return footer && s && s->top() && s->top()->getComponent<MainMenuPanel>();
  }, 30000)) << "the menu";
  t.runFor(1.0);
  if (auto* rate = t.engine().findObjectOfType<Menu::Pages::RateUsView>(); rate && rate->PromptShown()) {
    rate->ClosePrompt(true);
  }
  const std::string userId = ServerAndData::UserData::LatestUserData->userId;
  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
  // Fixes the wallet, so that the sums below do not depend on what a new account holds.
  control.post("inventory", {{"userId", userId}, {"coin", 1000}, {"key", 0}});

  // The tab's own pusher: the test's preference store is not the one the
  // tab bar reads the first-change rule from, so the click would not open it.
  ASSERT_TRUE(footer->Buttons.at(MainPages::Shop));
  auto* pusher = footer->Buttons.at(MainPages::Shop)->gameObject().getComponent<engine::PanelPusher>();
  ASSERT_NE(pusher, nullptr);
  pusher->push();
  Modules::Shop::ShopPanel* shop = nullptr;
  // Returns null while the section does not exist, which lets the wait below use it as a test of
  // readiness. It reads the shop pointer, so it may be called only once that is set.
  const auto card = [&](ShopItemCategory category, const char* id) -> ShopItemCard* {
    for (const auto& [key, section] : shop->shopContentFillersMap) {
      if (key == category && section) return section->CardFor(id);
    }
    return nullptr;
  };
  ASSERT_TRUE(runUntil([&] {
    shop = Modules::Shop::ShopPanel::GetInstance();
    // The null test of the shop comes first because all the later terms go through it. The counter
    // must show 1000 as well, which proves that the wallet set above has reached the page.
    return shop && shop->Shown() && card(ShopItemCategory::KEY, "key-pack") &&
           card(ShopItemCategory::COIN, "coin-pack-small") && shop->coins->Value() == 1000;
  }, 20000)) << "the shop with its key and coin sections and the wallet: "
              << (shop ? (shop->Shown() ? "shown" : "hidden") : "no page") << ", "
              << (shop ? shop->ShopItems.size() : 0) << " items, waiting for prices "
              << (shop && shop->WaitingForStorePrices()) << ", coins " << (shop && shop->coins ? shop->coins->Value() : -1);
  EXPECT_EQ(card(ShopItemCategory::COIN, "coin-pack-small")->itemStatus->text(), "49000");
  // The page scrolls to its top a moment after the prices are merged.
  t.runFor(0.5);

  // One whole purchase as the player makes it: card, buy modal, success notice, OK. It returns an
  // AssertionResult, so a failure names the step and the product instead of just being false.
  const auto buy = [&](ShopItemCategory category, const char* id) -> ::testing::AssertionResult {
    closeOffersPopup();
    // Scrolled to the card, as the player scrolls the list.
    shop->ScrollToTarget(card(category, id)->gameObject());
    // Lets the scrolling settle, since the click needs the card at its final place.
    t.runFor(0.3);
    if (auto r = engine::ui::testing::click(t, *card(category, id)->button); !r) return r;
    t.step();
    Modules::Modals::Scripts::ShopBuyModal& modal = *shop->buyModal;
    // The card's click must have opened the modal within a single step; without this check a later
    // missing button would hide the real cause.
    if (!modal.IsOpen()) return ::testing::AssertionFailure() << "no buy modal for " << id;
    auto* buyButton = modal.containerNormal->gameObject().findChild("BuyButton");
    if (!buyButton) return ::testing::AssertionFailure() << "no buy button";
    if (auto r = engine::ui::testing::click(t, *buyButton); !r) return r;
    if (!runUntil([&] { return NotificationSystem::ActiveNotificationObjects().count("shopBuySuccess") > 0; })) {
      return ::testing::AssertionFailure() << "no success notice for " << id;
    }
    t.runFor(1.0);
    // Looked up only after the wait, when the notice has had a second to appear fully and can take
    // the click.
    auto& notice = NotificationSystem::ActiveNotificationObjects().at("shopBuySuccess");
    if (auto r = engine::ui::testing::click(t, *notice->okButton); !r) return r;
    // Gives the closed notice time to leave the active ones. If it stayed, the next purchase would
    // find it at once and pass its wait without a success of its own.
    t.runFor(1.5);
    return ::testing::AssertionSuccess();
  };
  ASSERT_TRUE(buy(ShopItemCategory::KEY, "key-pack"));
  // The key pack costs 400 coins and gives 5 keys: 1000 - 400 = 600. The server is checked at
  // once, while the page's counters are given time to follow.
  EXPECT_EQ(control.account(userId)["coin"], 600);
  EXPECT_EQ(control.account(userId)["key"], 5);
  EXPECT_TRUE(runUntil([&] { return shop->coins->Value() == 600 && shop->keys->Value() == 5; }));

  ASSERT_TRUE(buy(ShopItemCategory::COIN, "coin-pack-small"));
  // The coin pack is paid through the store, so it only adds: 600 + 500 = 1100. A double grant
  // would give 1600.
  EXPECT_EQ(control.account(userId)["coin"], 1100);
  EXPECT_TRUE(runUntil([&] { return shop->coins->Value() == 1100; }));
  // Success notices alone would not rule out a failure shown beside them, so its absence is
  // checked too.
  EXPECT_EQ(NotificationSystem::ActiveNotificationObjects().count("shopBuyFailed"), 0u);
}

// The boards run with both transports on only. The connection type's name becomes the test's
// suffix, with "x" for a value that has no name.
INSTANTIATE_TEST_SUITE_P(BothTransports, BoardsRoad, ::testing::Values(ConnectionType::RestAndSocket),
                         [](const auto& info) { return std::string(json::enumName(info.param).value_or("x")); });

INSTANTIATE_TEST_SUITE_P(EachConnectionType, ShopRoad,
                         ::testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const auto& info) { return std::string(json::enumName(info.param).value_or("x")); });

INSTANTIATE_TEST_SUITE_P(EachConnectionType, RewardsRoad,
                         ::testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const auto& info) { return std::string(json::enumName(info.param).value_or("x")); });

// One type is enough here, as the test is about what is drawn and not about the transport.
INSTANTIATE_TEST_SUITE_P(Socket, BootScreen, ::testing::Values(ConnectionType::Socket),
                         [](const auto& info) { return std::string(json::enumName(info.param).value_or("x")); });

// The plain boot runs once for each type, since the number of managers it expects depends on it.
INSTANTIATE_TEST_SUITE_P(EachConnectionType, BootRoad,
                         ::testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const auto& info) { return std::string(json::enumName(info.param).value_or("x")); });

}  // namespace
