// The chests-second tutorial on the cosmetics page's chests tab, against the
// local game server (the CTest fixture inventory_devserver): who gets it,
// its one step on the unlock button, the Back key kept on the page while it
// runs (however often chests are selected), and the opening after it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "core/backbutton/BackButtonHandler.h"
#include "engine/events/EventBus.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "items/ChestUnlockedModal.h"
#include "items/cosmetics/CosmeticsPanel.h"
#include "items/inventory/ChestViewPanel.h"
#include "items/inventory/InventoryDetailHandler.h"
#include "items/inventory/InventoryItem.h"
#include "items/inventory/InventoryPage.h"
#include "network/ServerAndData/UserData.h"
#include "tests/menu/verification/VerificationFixture.h"
#include "tests/network/support/DevserverControl.h"
#include "tutorials/ChestsSecondTutorialManager.h"
#include "tutorials/ChestsTutorialStepPrefabs.h"
#include "tutorials/TutorialMasterManager.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using ServerAndData::UserData;

// Both flags are stored as integers, with 1 for passed. The tests write them to set up a player
// and read the second one back to see that the tutorial's end was saved.
constexpr const char* kSecondGamePassed = "SecondGamePlayTutorialUniqueKey_IsPassed";
constexpr const char* kChestsSecondPassed = "ChestsSecondTutorialUniqueKey_IsPassed";

// Runs the real page, tutorial managers and both transports against the server. Each test plays as
// a new player, so the inventory and the request counts belong to that test alone.
class ChestsTutorialOnServer : public network::test::VerificationFixture {
 protected:
  ChestsTutorialOnServer() {
    // With both transports in use, one logical event reaches the server twice. The expected counts
    // of 2 in the tests below mean once over each.
    links.connectionType = ConnectionType::RestAndSocket;
    static int next = 0;
    // The process id keeps test processes that share the server apart, and the counter does the
    // same for tests within one process.
    links.userId = "c4e57u7" + std::to_string(::getpid()) + "t" + std::to_string(++next);
    engine::Resources& resources = engine::Resources::current();
    // The page and the tutorial overlay are created from templates looked up by name, so these
    // have to be registered before a test pushes the page.
    InventoryPage::AddTemplate(resources);
    CosmeticsPanel::AddTemplate(resources);
    ChestsTutorialStepPrefabs::AddTemplates(resources);
    UserData::RegisterSaveTypes(*save);
    // The player is created on the server before the transports start at the end of this
    // constructor, so they connect as a player it already knows.
    control.post("player", {{"userId", links.userId}});
    UserData::SetUserData(::User{links.userId, "نگار ۲۰۷", 0, 500, {}, {}});
    tutorials = &engine::GameObject::create("Tutorials").addComponent<TutorialMasterManager>();
    // The tutorials read their flags from the same store the tests write to, so a flag set in a
    // test body decides whether the tutorial starts.
    tutorials->preferences = prefs.get();
    tutorials->StartTutorials();
    finished_ = engine::EventBus::current().subscribe(ChestsSecondTutorialManager::ChestsSecondTutorialFinishEvent,
                                                      [this](std::string_view) { ++finishes; });
    bootTransports(ConnectionType::RestAndSocket, control.port());
  }
  // The subscription's callback writes to a member of this object, so it is cut first; an event
  // raised while the transports stop then finds no callback here.
  ~ChestsTutorialOnServer() override {
    finished_.disconnect();
    stopTransports();
  }

  // Has to be called before the page is opened, so that the page's first request already finds
  // these chests.
  void setInventory(json::Tree chests) {
    control.post("inventory", {{"userId", links.userId}, {"key", 5}, {"chests", std::move(chests)}});
  }
  // Counts what this player has sent, as seen by the server. The two names are those of the same
  // message on the socket and on REST.
  std::size_t received(const char* event, const char* endpoint) {
    return control.received(links.userId, event, endpoint);
  }

  // The cosmetics page on its chests tab, once the cards and the chosen
  // chest's details are up.
  ChestViewPanel& openChestsTab(std::size_t cards) {
    page = &push<CosmeticsPanel>(CosmeticsPanel::TemplateName);
    page->ChestTabButton->getComponent<engine::ui::Button>()->onClick();
    t.step(0);
    ChestViewPanel* panel = ChestViewPanel::Instance();
    EXPECT_TRUE(panel);
    EXPECT_TRUE(settle([&] {
      return panel->chestItemContainer->childCount() == cards && panel->inventoryDetailHandler->initialized;
    })) << "the chests and their details arrive";
    drain(300);
    return *panel;
  }
  // The index is the card's place in the container, which is the order in which the tests list the
  // chests.
  InventoryItem& card(ChestViewPanel& panel, std::size_t index) {
    return *panel.chestItemContainer->child(index)->getComponent<InventoryItem>();
  }
  // The tutorial's overlays now under the canvas.
  std::vector<engine::GameObject*> overlays() {
    std::vector<engine::GameObject*> found;
    for (const auto& child : stack->gameObject().children()) {
      if (child->name() == ChestsSecondTutorialStepPrefab::TemplateName && child->activeSelf() &&
          !child->destroyPending()) {
        found.push_back(child.get());
      }
    }
    return found;
  }

  // Being a member, it is ready before the constructor body posts the player through it.
  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
  TutorialMasterManager* tutorials = nullptr;
  CosmeticsPanel* page = nullptr;
  int finishes = 0;

 private:
  engine::Connection finished_;
};

TEST_F(ChestsTutorialOnServer, TheStepRunsOnceOnTheUnlockButtonAndBackStaysOnThePageUntilItIsTapped) {
  // Without this flag the tutorial does not start, and it has to be there before the chests tab is
  // opened.
  prefs->setInt(kSecondGamePassed, 1);
  json::Tree chests = json::Tree::array();
  // One card per chest, in this order, so index 2 is the chest of rarity 4, the free first box
  // opened at the end.
  for (int rarity : {0, 1, 4}) chests.push_back({{"rarity", rarity}});
  setInventory(chests);
  ChestViewPanel& panel = openChestsTab(3);
  ChestsSecondTutorialManager* tutorial = ChestsSecondTutorialManager::Instance();
  ASSERT_TRUE(tutorial) << "the chest view started the tutorial";
  EXPECT_TRUE(tutorial->IsActive());
  EXPECT_FALSE(page->HomeBackActionPushed()) << "Back does not leave the page under the tutorial";
  EXPECT_EQ(back->BackActionCount(), 0u);

  // A popup's own Back action, over the page; then chest after chest.
  const BackButtonHandler::BackActionId popup = back->AddBackAction([] {});
  // Chest 2 is chosen twice, with another in between, so both a new choice and a return to an
  // earlier one are tried. None of the four may start the tutorial again.
  for (std::size_t i : {1u, 2u, 0u, 2u}) {
    card(panel, i).button->onClick();
    t.step(0);
  }
  drain(300);
  // The pointer is compared with the one taken on opening, so a manager that had been replaced
  // would show up as well as a second one.
  EXPECT_EQ(ChestsSecondTutorialManager::Instance(), tutorial) << "no second manager";
  EXPECT_EQ(overlays().size(), 1u) << "one overlay";
  EXPECT_EQ(received("TutorialBusy", "tutorial_busy"), 2u) << "the step started once, on each transport";
  EXPECT_EQ(back->BackActionCount(), 1u);
  // Removing by id succeeds only if the one action counted above is the popup's own, and not
  // another that took its place.
  EXPECT_TRUE(back->RemoveBackAction(popup)) << "the popup's action stays";

  // The ring sits on the recorded unlock button.
  advance(1.5);
  ASSERT_EQ(overlays().size(), 1u);
  auto& controller = *overlays().front()->getComponent<ChestsSecondTutorialStepPrefab>();
  ASSERT_TRUE(controller.highlighter && panel.ChestsFirstTutorialChestNeededKeysButton);
  // Only x and y are compared, as depth has no part in where the ring appears on the screen.
  EXPECT_EQ(controller.highlighter->transform().position().x,
            panel.ChestsFirstTutorialChestNeededKeysButton->position().x);
  EXPECT_EQ(controller.highlighter->transform().position().y,
            panel.ChestsFirstTutorialChestNeededKeysButton->position().y);
  // The tap goes to the ring, not to the unlock button under it. It ends the step without opening
  // a chest.
  controller.highlighter->getComponent<engine::ui::Button>()->onClick();
  drain(300);
  EXPECT_EQ(finishes, 1);
  // A second store opened on the same folder reads what was written to disk, so the flag is known
  // to outlast this session. A missing flag would read as 0.
  EXPECT_EQ(engine::PreferenceStore(dir_).getInt(kChestsSecondPassed, 0), 1);
  EXPECT_EQ(received("TutorialProceed", "tutorial_proceed"), 2u);
  EXPECT_TRUE(page->HomeBackActionPushed()) << "Back leads Home again";
  EXPECT_TRUE(overlays().empty());

  // The free first box opens as usual afterwards.
  card(panel, 2).button->onClick();
  t.step(0);
  panel.inventoryDetailHandler->singleUnlockButton->thisButton->onClick();
  // The opening needs the server's answer, so the test waits until the panel is done with it
  // before it looks at the modal.
  ASSERT_TRUE(settle([&] { return !panel.Opening(); }));
  drain(400);
  EXPECT_TRUE(panel.chestUnlockedModal->gameObject().activeSelf());
  // This post names only the player and leaves the inventory out; it is used for its reply. One
  // grant means the chest was opened once, although the player is connected over two transports.
  EXPECT_EQ(control.post("inventory", {{"userId", links.userId}})["grants"].size(), 1u);
  panel.chestUnlockedModal->CloseModal();
}

// Who gets the tutorial when the chests tab is shown.
struct Who {
  const char* name;
  bool secondGamePassed;
  bool chestsSecondPassed;
  bool chests;
  bool starts;
};

class ChestsTutorialWho : public ChestsTutorialOnServer, public testing::WithParamInterface<Who> {};

// Most of the players expect nothing to happen, so the test must first give the tutorial its
// chance to start. Otherwise it would pass simply by looking too early.
TEST_P(ChestsTutorialWho, OnlyAPlayerPastTheSecondGameWithAChestGetsIt) {
  const Who& who = GetParam();
  if (who.secondGamePassed) prefs->setInt(kSecondGamePassed, 1);
  if (who.chestsSecondPassed) prefs->setInt(kChestsSecondPassed, 1);
  setInventory(who.chests ? json::Tree::array({{{"rarity", 4}}}) : json::Tree::array());
  page = &push<CosmeticsPanel>(CosmeticsPanel::TemplateName);
  page->ChestTabButton->getComponent<engine::ui::Button>()->onClick();
  ChestViewPanel* panel = ChestViewPanel::Instance();
  // Two requests are one on each transport, so the page has asked for the shop over both before
  // the check goes on.
  ASSERT_TRUE(settle([&] { return received("GetUserShop", "get_user_shop") >= 2; }));
  drain(600);
  ASSERT_TRUE(panel);
  EXPECT_EQ(ChestsSecondTutorialManager::Instance() != nullptr, who.starts);
  EXPECT_EQ(overlays().size(), who.starts ? 1u : 0u);
  // The page's own Back action and the tutorial exclude each other: exactly one of them is
  // expected for each player.
  EXPECT_EQ(page->HomeBackActionPushed(), !who.starts);
  EXPECT_EQ(received("TutorialBusy", "tutorial_busy"), who.starts ? 2u : 0u);
}

// The first player meets all the conditions. Each of the others differs from that one in a single
// flag, so a failure points to the condition that was not respected.
INSTANTIATE_TEST_SUITE_P(Players, ChestsTutorialWho,
                         testing::Values(Who{"NewPlayerAfterTheSecondGame", true, false, true, true},
                                         Who{"BeforeTheSecondGame", false, false, true, false},
                                         Who{"NoChest", true, false, false, false},
                                         Who{"PassedAlready", true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
