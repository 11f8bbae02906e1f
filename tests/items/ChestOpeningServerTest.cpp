// The inventory's chests tab against the local game server (the CTest
// fixture inventory_devserver), in each connection type: the chests the
// server lists, one opening per press however often it is pressed and
// however many transports answer, the keys and coins on screen equal to
// the server's afterwards, a refused opening, and a tab hidden while its
// opening is in flight.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/ChestUnlockedModal.h"
#include "items/cosmetics/CosmeticsPanel.h"
#include "items/inventory/ChestViewPanel.h"
#include "items/inventory/InventoryDetailHandler.h"
#include "items/inventory/InventoryItem.h"
#include "items/inventory/InventoryPage.h"
#include "items/inventory/InventoryTabChanger.h"
#include "items/inventory/PowerUpsInventoryPanel.h"
#include "network/ServerAndData/UserData.h"
#include "tutorials/FTUEManager.h"
#include "tests/menu/verification/VerificationFixture.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/support/ScreenLegibility.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using ServerAndData::UserData;

// Gives each test a fresh player on the server and a client connected in the way the parameter
// says. Tests set the server's side through control, act on the screens, and then compare the two.
// Since replies arrive in real time, they wait for a condition with settle, and let late replies
// come in with drain before checking that nothing more happened.
class ChestsOnServer : public network::test::VerificationFixture, public testing::WithParamInterface<ConnectionType> {
 protected:
  ChestsOnServer() {
    // Must be set before the transports are booted at the end of this constructor.
    links.connectionType = GetParam();
    static int next = 0;
    // The process id and the counter keep players apart between runs and between tests, so one
    // test's chests, keys and faults do not reach another.
    links.userId = "c4e5700" + std::to_string(::getpid()) + "c" + std::to_string(++next) + "-" +
                   std::string(json::enumName(GetParam()).value_or("?"));
    InventoryPage::AddTemplate(engine::Resources::current());
    UserData::RegisterSaveTypes(*save);
    // The server has to know the player before the client connects as that user.
    control.post("player", {{"userId", links.userId}});
    UserData::SetUserData(::User{links.userId, "سارا ۴۴۱۲", 0, 500, {}, {}});
    bootTransports(GetParam(), control.port());
  }
  // Stops the transports while the members of this class still exist; they are destroyed only
  // after this body.
  ~ChestsOnServer() override { stopTransports(); }

  // With both transports in use every opening is sent over each of them, so two requests are
  // expected for one press.
  std::size_t transports() const { return GetParam() == ConnectionType::RestAndSocket ? 2u : 1u; }
  std::size_t received(const std::string& event, const std::string& endpoint) {
    return control.received(links.userId, event, endpoint);
  }
  std::size_t openings() { return received("PurchaseFromInventory", "purchase_from_inventory"); }
  // With fields in the body this sets the player's inventory, and with none it just reads it.
  // Either way the reply holds the resulting chests and grants. The body is taken by value, so
  // adding the user id leaves the caller's tree alone.
  json::Tree inventory(json::Tree body = json::Tree::object()) {
    body["userId"] = links.userId;
    return control.post("inventory", body);
  }

  // Opens the page on the Chests tab and waits for its cards.
  ChestViewPanel& openChests(std::size_t cards) {
    // The page must be pushed before the panel's instance is asked for.
    changer = &push<InventoryTabChanger>(InventoryPage::TemplateName);
    ChestViewPanel* panel = ChestViewPanel::Instance();
    EXPECT_TRUE(panel);
    // The count is of cards, not chests, as chests of one rarity share a card. A price above 0
    // shows that the details of the selected chest have arrived as well.
    EXPECT_TRUE(settle([&] {
      return panel->chestItemContainer->childCount() == cards && panel->inventoryDetailHandler->initialized &&
             panel->inventoryDetailHandler->singleUnlockButton->itemPrice > 0;
    })) << "the chests and their contents arrive";
    // The other transport's wallet, which fills the list again.
    drain(300);
    return *panel;
  }
  // Looks the card up at each call, because an arriving wallet fills the list again.
  InventoryItem& card(ChestViewPanel& panel, std::size_t index) {
    return *panel.chestItemContainer->child(index)->getComponent<InventoryItem>();
  }
  // The wallet on screen and the server's agree.
  void expectWalletAsServer() {
    // Asks the server anew each time, so call it only once the replies have settled.
    const json::Tree account = control.account(links.userId);
    EXPECT_EQ(UserData::GetUserShop()->key, account["key"].get<int>());
    EXPECT_EQ(UserData::GetUserShop()->coin, account["coin"].get<int>());
  }

  // Initialised before the constructor's body runs, which already uses it.
  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
  // Stays null until openChests or the test itself pushes the page.
  InventoryTabChanger* changer = nullptr;
};

TEST_P(ChestsOnServer, APressedTwiceChestOpensOnceAndTheWalletEndsAsTheServers) {
  json::Tree chests = json::Tree::array();
  // Three COMMON chests and one RARE make two cards, the first showing "3+".
  for (int rarity : {0, 0, 0, 1}) chests.push_back({{"rarity", rarity}});
  const json::Tree set = inventory({{"key", 10}, {"coin", 200}, {"chests", chests}});
  // Rest alone has no socket on which a message could be duplicated.
  if (GetParam() != ConnectionType::Rest) {
    control.post("faults", {{"transport", "socket"}, {"name", "PurchaseFromInventory"}, {"action", "duplicate"},
                            {"userId", links.userId}});
  }
  ChestViewPanel& panel = openChests(2);
  EXPECT_EQ(card(panel, 0).quantity->getComponentInChildren<engine::ui::Text>(true)->text(), "3+");
  EXPECT_FALSE(card(panel, 1).quantity->activeSelf()) << "one RARE chest shows no count";
  EXPECT_EQ(panel.keyQuantity->text(), "10");

  card(panel, 1).button->onClick();  // the RARE card
  // Runs a frame without letting time pass, so the click takes effect but no animation moves on.
  t.step(0);
  InventoryDetailHandler& details = *panel.inventoryDetailHandler;
  ASSERT_EQ(details.singleUnlockButton->itemPrice, 3);
  EXPECT_EQ(details.multiUnlockButton->itemPrice, 15);
  // The multiple opening costs 15 and the player has 10 keys, so the direct call must change
  // nothing.
  details.multiUnlockButton->UnlockChests();
  EXPECT_EQ(UserData::GetUserShop()->key, 10) << "the multiple button lowers no keys";

  // Three attempts before any reply can arrive. The last calls the method itself, so a disabled
  // button alone would not stop it; the opening in progress has to.
  details.singleUnlockButton->thisButton->onClick();
  details.singleUnlockButton->thisButton->onClick();
  details.singleUnlockButton->UnlockChest();
  // The local wallet drops from 10 to 7 at once, before the server has answered.
  EXPECT_EQ(UserData::GetUserShop()->key, 7) << "lowered once";
  EXPECT_EQ(panel.keyQuantity->text(), "10") << "the key text waits for the reply";
  EXPECT_TRUE(panel.loading->activeSelf());
  EXPECT_FALSE(details.singleUnlockButton->thisButton->interactable());
  EXPECT_FALSE(details.multiUnlockButton->thisButton->interactable());
  EXPECT_FALSE(card(panel, 0).button->interactable());

  ChestUnlockedModal& reveal = *panel.chestUnlockedModal;
  ASSERT_TRUE(settle([&] { return reveal.gameObject().activeSelf(); })) << "the reveal opens";
  ASSERT_TRUE(settle([&] { return openings() == transports(); }));
  // The twin's answer and the wallet the opening asks for, before any card.
  drain(400);
  // The wait above ends as soon as the expected number is reached. Asking again after the drain
  // catches a request sent too many.
  EXPECT_EQ(openings(), transports()) << "one request per transport";
  EXPECT_FALSE(panel.loading->activeSelf());
  const json::Tree after = inventory();
  ASSERT_EQ(after["grants"].size(), 1u) << "one chest granted";
  // Index 3 is the RARE chest, made last in the list above.
  EXPECT_EQ(after["grants"][0]["id"], set["chests"][3]["Id"]) << "the last RARE item was sent";
  EXPECT_EQ(control.account(links.userId)["key"], 7) << "charged once";

  // Lets the reveal play to its end, when its confirm button becomes usable.
  advance(3.5);
  const auto& granted = after["grants"][0]["addedRewards"];
  std::size_t expectedCards = 0;
  std::set<std::string> powerUps;
  for (const auto& reward : granted) {
    // Rewards of Type 4 with equal values share one card, while each other reward has its own. Two
    // equal ones and one of another type would give two cards.
    if (reward["Type"] == 4) powerUps.insert(reward["Value"].dump());
    else ++expectedCards;
  }
  EXPECT_EQ(reveal.Cards().size(), expectedCards + powerUps.size()) << "one reveal, not restarted by the twin";
  EXPECT_TRUE(reveal.confirmButton->interactable());
  expectWalletAsServer();
  EXPECT_EQ(panel.keyQuantity->text(), "7");
  EXPECT_EQ(panel.chestItemContainer->childCount(), 1u) << "the RARE card is gone with its chest";
  reveal.CloseModal();
  // Removes the fault from the server, which keeps running after this test.
  control.post("faults/clear", json::Tree::object());
}

TEST_P(ChestsOnServer, ARefusedOpeningShowsNoRevealAndRestoresTheKeys) {
  inventory({{"key", 5}, {"chests", json::Tree::array({{{"rarity", 1}}})}});
  ChestViewPanel& panel = openChests(1);
  InventoryDetailHandler& details = *panel.inventoryDetailHandler;
  ASSERT_TRUE(details.singleUnlockButton->thisButton->interactable());
  // Changes the server only. The client still believes it has 5 keys, enough for the price of 3,
  // and so it sends the request.
  inventory({{"key", 1}});  // spent elsewhere: the server refuses
  details.singleUnlockButton->UnlockChest();
  // 5 less 3, taken before the refusal is known.
  EXPECT_EQ(UserData::GetUserShop()->key, 2);
  ASSERT_TRUE(settle([&] { return !panel.Opening(); }));
  EXPECT_FALSE(panel.loading->activeSelf());
  EXPECT_TRUE(card(panel, 0).button->interactable());
  // The end of the opening does not itself bring the right number, so the wallet is waited for
  // separately.
  ASSERT_TRUE(settle([&] { return UserData::GetUserShop()->key == 1; })) << "the next wallet restores the keys";
  drain(300);
  // Gives a reveal started by mistake the time to appear before its absence is checked.
  advance(3);
  EXPECT_FALSE(panel.chestUnlockedModal->gameObject().activeSelf());
  EXPECT_EQ(panel.keyQuantity->text(), "1");
  EXPECT_FALSE(details.singleUnlockButton->thisButton->interactable()) << "one key does not open a RARE chest";
  EXPECT_EQ(inventory()["grants"].size(), 0u);
  expectWalletAsServer();
}

TEST_P(ChestsOnServer, AnOpeningWhoseAnswersAreLostEndsAndShowsTheServersState) {
  inventory({{"key", 4}, {"chests", json::Tree::array({{{"rarity", 0}}, {{"rarity", 0}}})}});
  ChestViewPanel& panel = openChests(1);
  // Faults are matched by name, and the socket event and the REST endpoint have different names,
  // so both are needed to lose every answer.
  for (const char* name : {"PurchaseFromInventory", "purchase_from_inventory"}) {
    control.post("faults", {{"transport", "*"}, {"name", name}, {"action", "drop"}, {"userId", links.userId}});
  }
  panel.inventoryDetailHandler->singleUnlockButton->UnlockChest();
  ASSERT_TRUE(panel.Opening());
  // The socket's acknowledgement waits ten seconds at most; REST gives up sooner.
  ASSERT_TRUE(settle([&] { return !panel.Opening(); }, 15000)) << "the opening gives up in bounded time";
  control.post("faults/clear", json::Tree::object());
  // Without an answer the client cannot tell whether the chest was opened, so the keys are
  // compared with the server's and not with a fixed number.
  ASSERT_TRUE(settle([&] { return UserData::GetUserShop()->key == control.account(links.userId)["key"].get<int>(); }));
  drain(300);
  advance(3);
  EXPECT_FALSE(panel.loading->activeSelf());
  EXPECT_FALSE(panel.chestUnlockedModal->gameObject().activeSelf()) << "no reveal without an answer";
  expectWalletAsServer();
  const std::size_t chestsLeft = inventory()["chests"].size();
  // Works for either outcome: two chests left show "2+", and a single one shows no count.
  const std::string count = chestsLeft > 1 ? std::to_string(chestsLeft) + "+" : "";
  EXPECT_EQ(card(panel, 0).quantity->getComponentInChildren<engine::ui::Text>(true)->text(), count)
      << "the cards show the server's chests";
}

// While the first-cosmetic hint is still to come, the reveal of an opening
// tells the hint it is up until it closes, whichever way it closes.
TEST_P(ChestsOnServer, TheRevealIsKnownOpenUntilItClosesWhileTheCosmeticHintWaits) {
  struct Case {
    const char* name;
    bool hintDone;  // "CosmeticFTUETriggered" stored true
    bool byBack;    // closed by Back rather than its confirm button
  };
  const Case cases[] = {{"closed by its button", false, false},
                        {"closed by Back", false, true},
                        {"the hint already shown", true, false}};
  json::Tree chests = json::Tree::array();
  // One chest for each case, since every case opens one on the same page.
  for (int i = 0; i < 3; ++i) chests.push_back({{"rarity", 0}});
  inventory({{"key", 30}, {"chests", chests}});
  ChestViewPanel& panel = openChests(1);
  ChestUnlockedModal& reveal = *panel.chestUnlockedModal;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save->set(FTUEManager::CosmeticTriggeredKey, c.hintDone);
    // The status is static and outlives a case, so it is reset before each.
    FTUEManager::ChangeChestModalOpenStatus(false);
    // The button stays disabled until the previous opening is over, and a call made earlier would
    // not start a new one.
    ASSERT_TRUE(settle([&] { return panel.inventoryDetailHandler->singleUnlockButton->thisButton->interactable(); }));
    panel.inventoryDetailHandler->singleUnlockButton->UnlockChest();
    ASSERT_TRUE(settle([&] { return reveal.gameObject().activeSelf(); })) << "the reveal opens";
    // The reveal reports itself open only while the hint is still to come, so the third case
    // expects false throughout.
    EXPECT_EQ(FTUEManager::GetChestModalOpenStatus(), !c.hintDone);
    drain(300);
    advance(3.5);
    // The reveal must have finished, or closing it would not test what a player can do.
    ASSERT_TRUE(reveal.confirmButton->interactable());
    EXPECT_EQ(FTUEManager::GetChestModalOpenStatus(), !c.hintDone) << "still up until it closes";
    if (c.byBack) {
      back->HandleBackButtonPress();
    } else {
      reveal.CloseModal();
    }
    EXPECT_FALSE(reveal.gameObject().activeSelf());
    EXPECT_FALSE(FTUEManager::GetChestModalOpenStatus());
  }
}

TEST_P(ChestsOnServer, HidingTheTabWhileTheOpeningIsInFlightRevealsTheChestSent) {
  json::Tree chests = json::Tree::array();
  // The server gets the LEGENDARY chest first, yet its card comes second, after COMMON.
  for (int rarity : {2, 0}) chests.push_back({{"rarity", rarity}});
  inventory({{"key", 9}, {"chests", chests}});
  ChestViewPanel& panel = openChests(2);
  card(panel, 1).button->onClick();  // LEGENDARY (made after COMMON)
  t.step(0);
  for (const char* name : {"PurchaseFromInventory", "purchase_from_inventory"}) {
    // Holds the answers back for 500 ms, so the tab is certain to be hidden before they arrive.
    control.post("faults", {{"transport", "*"}, {"name", name}, {"action", "late"}, {"ms", 500}, {"userId", links.userId}});
  }
  panel.inventoryDetailHandler->singleUnlockButton->UnlockChest();
  // No frame runs between the opening and the change of tab.
  changer->ChangeTab(InventoryTabs::PowerUps);
  t.step(0);
  // The selection is gone while the request is still under way, so the reveal cannot rely on it to
  // know which chest was sent.
  EXPECT_EQ(panel.CurrentSelected(), nullptr) << "hiding the tab clears the selection";
  ASSERT_TRUE(settle([&] { return !panel.Opening(); }, 8000));
  control.post("faults/clear", json::Tree::object());
  drain(400);
  const json::Tree after = inventory();
  ASSERT_EQ(after["grants"].size(), 1u);
  // A 0 here would mean that the COMMON chest had been opened instead.
  EXPECT_EQ(after["grants"][0]["rarity"], 2) << "the chest sent is the chest opened";
  EXPECT_EQ(ChestUnlockedModal::ChestSpriteIndex(ChestRarity::LEGENDARY), 2u);
  changer->ChangeTab(InventoryTabs::Chests);
  ASSERT_TRUE(settle([&] { return panel.chestItemContainer->childCount() == 1; }));
  advance(3);
  expectWalletAsServer();
}

TEST_P(ChestsOnServer, ThePowerUpsTabListsWhatTheShopSellsWithTheCountsOwned) {
  changer = &push<InventoryTabChanger>(InventoryPage::TemplateName);
  changer->ChangeTab(InventoryTabs::PowerUps);
  auto* tab = changer->SelectedTab()->getComponent<PowerUpsInventoryPanel>();
  ASSERT_TRUE(tab);
  // Waits for the selection too, because cards alone do not show that one has been chosen.
  ASSERT_TRUE(settle([&] { return tab->container->childCount() > 0 && tab->CurrentSelected(); }));
  drain(300);
  InventoryPowerUp& first = *tab->container->child(0)->getComponent<InventoryPowerUp>();
  EXPECT_EQ(tab->CurrentSelected(), &first) << "the first card is selected";
  EXPECT_EQ(first.statusText->text(), "انتخاب شده");
  // The selected card cannot be pressed again.
  EXPECT_FALSE(first.button->interactable());
  EXPECT_TRUE(tab->detailHandler->content->activeSelf());
}

TEST_P(ChestsOnServer, TheTabsThePrizesAndTheRevealCanBeReadAndTapped) {
  json::Tree chests = json::Tree::array();
  // Five chests in four rarities, so four cards.
  for (int rarity : {0, 1, 1, 2, 4}) chests.push_back({{"rarity", rarity}});
  inventory({{"key", 20}, {"chests", chests}});
  ChestViewPanel& panel = openChests(4);
  // Lets a second pass so that movement ends, then checks the given object, or the top screen if
  // none is given, and saves a picture under the name.
  auto look = [&](const std::string& name, engine::GameObject* root = nullptr) {
    t.runFor(1.0);
    const auto problems = screencheck::check(
        t.engine(), root ? *root : stack->top()->gameObject(),
        {.picture = (std::filesystem::path(::testing::TempDir()) / ("inventory-" + name + ".png")).string()});
    EXPECT_TRUE(problems.empty()) << name << ": " << screencheck::join(problems);
  };
  look("Chests");
  panel.inventoryDetailHandler->OpenDescriptionPopup();
  look("Prizes", &panel.inventoryDetailHandler->descriptionPopup->gameObject());
  panel.inventoryDetailHandler->CloseDescriptionPopup();
  panel.inventoryDetailHandler->singleUnlockButton->UnlockChest();
  // The reveal is examined only after the opening has ended and its cards have had time to appear.
  ASSERT_TRUE(settle([&] { return !panel.Opening(); }));
  drain(300);
  advance(3);
  look("Reveal", &panel.chestUnlockedModal->gameObject());
  panel.chestUnlockedModal->CloseModal();
  changer->ChangeTab(InventoryTabs::PowerUps);
  auto* tab = changer->SelectedTab()->getComponent<PowerUpsInventoryPanel>();
  ASSERT_TRUE(settle([&] { return tab->CurrentSelected() != nullptr; }));
  drain(300);
  look("PowerUps");
}

// The road the player takes: the tab bar's Cosmetic page, its chests tab,
// a chest opened and revealed; the wallet on screen ends as the server's.
TEST_P(ChestsOnServer, TheCosmeticPagesChestsTabOpensAChestAndEndsWithTheServersWallet) {
  // The MYTHIC chest is made first, but the list still puts COMMON in front, so card 0 costs 1 key
  // and card 1 costs 8.
  inventory({{"key", 6}, {"coin", 40}, {"chests", json::Tree::array({{{"rarity", 3}}, {{"rarity", 0}}})}});
  CosmeticsPanel::AddTemplate(engine::Resources::current());
  CosmeticsPanel& page = push<CosmeticsPanel>(CosmeticsPanel::TemplateName);
  page.ChestTabButton->getComponent<engine::ui::Button>()->onClick();
  t.step(0);
  ChestViewPanel* panel = ChestViewPanel::Instance();
  ASSERT_TRUE(panel && panel->gameObject().activeInHierarchy()) << "the chests tab shows the chest view";
  // The same wait as in openChests, repeated because that helper pushes a different page.
  ASSERT_TRUE(settle([&] {
    return panel->chestItemContainer->childCount() == 2 && panel->inventoryDetailHandler->initialized &&
           panel->inventoryDetailHandler->singleUnlockButton->itemPrice > 0;
  }));
  drain(300);
  EXPECT_EQ(panel->inventoryDetailHandler->singleUnlockButton->itemPrice, 1) << "the COMMON card comes first";
  card(*panel, 1).button->onClick();  // MYTHIC, 8 keys: more than the player has
  t.step(0);
  // 8 keys are needed and the player has 6, so selecting the card must disable the button.
  // Selecting COMMON next has to enable it again.
  EXPECT_FALSE(panel->inventoryDetailHandler->singleUnlockButton->thisButton->interactable());
  card(*panel, 0).button->onClick();
  t.step(0);
  panel->inventoryDetailHandler->singleUnlockButton->thisButton->onClick();
  ASSERT_TRUE(settle([&] { return !panel->Opening(); }));
  drain(400);
  advance(3);
  EXPECT_GT(panel->chestUnlockedModal->Cards().size(), 0u);
  EXPECT_EQ(inventory()["grants"].size(), 1u);
  expectWalletAsServer();
  const auto problems = screencheck::check(
      t.engine(), panel->chestUnlockedModal->gameObject(),
      {.picture = (std::filesystem::path(::testing::TempDir()) / "cosmetics-page-reveal.png").string()});
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
  panel->chestUnlockedModal->CloseModal();
  // Time for the closed reveal to leave the screen before the tab beneath it is checked.
  t.runFor(1);
  const auto chestTab = screencheck::check(
      t.engine(), stack->top()->gameObject(),
      {.picture = (std::filesystem::path(::testing::TempDir()) / "cosmetics-page-chests.png").string()});
  EXPECT_TRUE(chestTab.empty()) << screencheck::join(chestTab);

  // The page's third tab lists the power-ups.
  engine::GameObject* powerUpsButton = page.gameObject().findChild("Tabs/PowerUpsTabButton");
  ASSERT_TRUE(powerUpsButton);
  powerUpsButton->getComponent<engine::ui::Button>()->onClick();
  t.step(0);
  auto* powerUps = page.gameObject().findChild("Tabs/PowerUpsTab");
  ASSERT_TRUE(powerUps && powerUps->activeInHierarchy());
  auto* list = powerUps->getComponent<PowerUpsInventoryPanel>();
  ASSERT_TRUE(list);
  ASSERT_TRUE(settle([&] { return list->container->childCount() > 0 && list->CurrentSelected(); }));
  // Both panels belong to the same page, so showing one tab must hide the other.
  EXPECT_FALSE(panel->gameObject().activeInHierarchy()) << "the chests tab is hidden";
  t.runFor(1);
  const auto powerUpTab = screencheck::check(
      t.engine(), stack->top()->gameObject(),
      {.picture = (std::filesystem::path(::testing::TempDir()) / "cosmetics-page-power-ups.png").string()});
  EXPECT_TRUE(powerUpTab.empty()) << screencheck::join(powerUpTab);
}

// Runs each test above once per connection type and puts the type's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Transports, ChestsOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const auto& info) { return std::string(json::enumName(info.param).value_or("?")); });

}  // namespace
