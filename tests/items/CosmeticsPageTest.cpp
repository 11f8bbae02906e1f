// The cosmetics page without a server: its grids filled from user-shop
// replies, the cards' clicks and the equip request and replies.
#include "core/SaveFileUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/localization/LocalizationController.h"
#include "engine/events/EventBus.h"
#include "menu/FooterButtonsController.h"
#include "menu/MenuDataHolder.h"
#include "engine/core/Log.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "items/cosmetics/CosmeticsPanel.h"
#include "items/cosmetics/ItemCardActions.h"
#include "items/cosmetics/ItemContentFiller.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"
#include "network/dto/UserShop.h"
#include "tests/items/support/CatalogueFixture.h"
#include "tests/support/ScreenLegibility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using CosmeticItem = ItemConstants::CosmeticItem;
using CosmeticType = ItemConstants::CosmeticType;
using CosmeticRarity = ItemConstants::CosmeticRarity;
using ItemLocation = ItemConstants::ItemLocation;
using Modules::Network::Common::CallReply;
using Modules::Network::Common::EnvelopeFields;
using ServerAndData::UserData;

namespace {

// The rarity is fixed at Common, which the JSON builders below write as 0.
CosmeticItem item(CosmeticType type, int index) { return {type, CosmeticRarity::Common, index}; }

// The six worn cosmetics of the equip example, by index.
std::vector<CosmeticItem> exampleOutfit() {
  return {item(CosmeticType::Eye, 3),       item(CosmeticType::Body, 1),      item(CosmeticType::Cloth, 2),
          item(CosmeticType::Mouth, 4),     item(CosmeticType::SpotLight, 5), item(CosmeticType::Banner, 6)};
}

// Builds a successful REST reply without any network. Passing no value gives an envelope that
// arrived but carries no response, which differs from an empty text.
CallReply reply(std::optional<std::string> response) {
  return CallReply{CallReply::Via::Rest, EnvelopeFields{200, "", std::move(response)}};
}

// Each cosmetic is wrapped as a reward, with an outer Type of 3 and the cosmetic itself under
// Value. The inner Type is the enum's number, so Eye 3 becomes Type 0 with Index 3.
std::string shopJson(const std::vector<CosmeticItem>& owned) {
  json::Tree shop = {{"coin", 100}, {"key", 2}, {"ownedCosmetics", json::Tree::array()}};
  for (const CosmeticItem& c : owned) {
    shop["ownedCosmetics"].push_back(
        {{"Type", 3}, {"Value", {{"Type", static_cast<int>(c.Type)}, {"Rarity", 0}, {"Index", c.Index}}}});
  }
  return shop.dump();
}

// The reply to an equip request: a whole user, whose cosmetic list is what the server says is
// worn. The wrapping is the same as in the shop's list.
std::string userJson(const std::string& id, const std::vector<CosmeticItem>& worn) {
  json::Tree user = {{"userId", id}, {"username", "سارا"}, {"avatar", 1}, {"coin", 10}, {"tutorial", json::Tree::array()}};
  user["cosmetic"] = json::Tree::array();
  for (const CosmeticItem& c : worn) {
    user["cosmetic"].push_back(
        {{"Type", 3}, {"Value", {{"Type", static_cast<int>(c.Type)}, {"Rarity", 0}, {"Index", c.Index}}}});
  }
  return user.dump();
}

// Holds the page's surroundings: an engine, a save folder, the shipped catalogue and a user in the
// example outfit. Replies are handed to the grid directly, so most tests need no call to be
// answered.
class CosmeticsPageTest : public ::testing::Test {
 protected:
  CosmeticsPageTest()
      : dir_(std::filesystem::temp_directory_path() /
             ("cosmetics-" + std::to_string(::getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // The folder name holds the process id and the test's name, so tests do not meet in it. A
    // folder left by a broken run is removed, or its saved cosmetics would be read here.
    std::filesystem::remove_all(dir_);
    save_ = std::make_unique<engine::SaveFile>(dir_);
    UserData::RegisterSaveTypes(*save_);
    SaveFileUtility::SetFile(save_.get());
    // The two card maps are static and outlive a test, so entries left from an earlier page are
    // dropped before this one fills them.
    ItemContentFiller::InstantiatedOwnedItems.clear();
    ItemContentFiller::InstantiatedNotOwnedItems.clear();
    UserData::User = ::User{"player-1", "سارا", 1, 10, {}, exampleOutfit()};
    UserData::LatestUserData = UserData::User;
  }
  ~CosmeticsPageTest() override {
    // The utility holds a plain pointer to the save file, so it is cleared before the file object
    // is destroyed with the other members.
    SaveFileUtility::SetFile(nullptr);
    std::filesystem::remove_all(dir_);
  }

  // The page built from its template under a canvas, its Eye grid shown.
  ItemContentFiller& eyeGrid() {
    CosmeticsPanel::AddTemplate(engine::Resources::current());
    engine::GameObject& canvas = engine::ui::Canvas::createRoot("Canvas").gameObject();
    page = engine::Resources::current().instantiate(CosmeticsPanel::TemplateName, &canvas);
    t.step(0);
    for (ItemContentFiller* grid : page->getComponentsInChildren<ItemContentFiller>(true)) {
      if (grid->cosmeticType == CosmeticType::Eye) return *grid;
    }
    // Records the failure but does not stop the test. The function must still return a reference,
    // so it falls back to the first grid.
    ADD_FAILURE() << "no Eye grid";
    return *page->getComponentInChildren<ItemContentFiller>(true);
  }
  // The cards the grid's list shows now.
  static std::vector<ItemCard*> shownCards(const ItemContentFiller& grid) {
    std::vector<ItemCard*> shown;
    for (ItemCard* card : grid.scrollRect->content()->gameObject().getComponentsInChildren<ItemCard>(false)) {
      shown.push_back(card);
    }
    return shown;
  }

  // Declared first, so the engine exists before the save file and the catalogue are made and is
  // destroyed after them.
  engine::testing::TestEngine t;
  std::filesystem::path dir_;
  std::unique_ptr<engine::SaveFile> save_;
  testsupport::BootedCatalogue catalogue{*engine::readDataAsset<CatalogueCards>("items/cards.json")};
  engine::GameObject* page = nullptr;
};

}  // namespace

// Goes through two shop replies to see both the first split and the move of one card from locked
// to owned.
TEST_F(CosmeticsPageTest, TheGridSplitsOwnedFromLockedAndMarksTheWornOne) {
  ItemContentFiller& grid = eyeGrid();
  grid.HandleShopReply(reply(shopJson({item(CosmeticType::Eye, 3), item(CosmeticType::Eye, 0)})));
  // The total is taken from the atlas rather than written as a number, so the test still holds
  // when more eyes are drawn. Owned and locked must add up to it.
  const std::size_t eyes = AtlasManager::GetCosmeticSpritesOfType(CosmeticType::Eye).size();
  EXPECT_EQ(grid.OwnedCosmetics().size(), 2u);
  EXPECT_EQ(grid.LockedCosmetics().size(), eyes - 2);
  // The maps are keyed by type and index, so a card is found by its cosmetic wherever it stands in
  // the grid.
  const auto& worn = ItemContentFiller::InstantiatedOwnedItems.at({CosmeticType::Eye, 3});
  EXPECT_TRUE(worn->Selected());
  EXPECT_FALSE(ItemContentFiller::InstantiatedOwnedItems.at({CosmeticType::Eye, 0})->Selected());
  EXPECT_FALSE(ItemContentFiller::InstantiatedNotOwnedItems.at({CosmeticType::Eye, 1})->selectButton->interactable());

  // Eye 1 becomes owned: its locked card goes and an owned one is made.
  grid.HandleShopReply(reply(shopJson({item(CosmeticType::Eye, 3), item(CosmeticType::Eye, 0), item(CosmeticType::Eye, 1)})));
  // Lets the engine finish the changes made by the reply before the cards are looked at again.
  t.step(0);
  EXPECT_EQ(grid.OwnedCosmetics().size(), 3u);
  // The locked count has to fall by the one that the owned count rose by; otherwise the cosmetic
  // would be listed twice or lost.
  EXPECT_EQ(grid.LockedCosmetics().size(), eyes - 3);
  EXPECT_FALSE(ItemContentFiller::InstantiatedNotOwnedItems.contains({CosmeticType::Eye, 1}));
  EXPECT_TRUE(ItemContentFiller::InstantiatedOwnedItems.at({CosmeticType::Eye, 1})->selectButton->interactable());
  EXPECT_TRUE(ItemContentFiller::InstantiatedOwnedItems.at({CosmeticType::Eye, 1})->gameObject().activeSelf());
}

// The grid recycles its row views, so the number of card objects depends on the height of the view
// and not on the 300 cosmetics. The test checks this at the top, at the end and after a fresh
// showing.
TEST_F(CosmeticsPageTest, AGridOfThreeHundredMakesOnlyTheRowsInViewAndScrollsToTheLastCard) {
  CatalogueCards cards = *engine::readDataAsset<CatalogueCards>("items/cards.json");
  // The shipped eyes are taken out first, so the type has exactly the 300 made below, with indices
  // 0 to 299 and none twice.
  std::erase_if(cards.cosmeticsCardResourceContainer.resources,
                [](const CosmeticCard& card) { return card.Type == CosmeticType::Eye; });
  for (int i = 0; i < 300; ++i) {
    cards.cosmeticsCardResourceContainer.resources.push_back(
        {testsupport::pic("Eye_3"), CosmeticType::Eye, CosmeticRarity::Common, i, "eye"});
  }
  // Put in place before the page is built, so that the grid takes its eyes from this larger
  // catalogue.
  testsupport::BootedCatalogue many{std::move(cards)};
  ItemContentFiller& grid = eyeGrid();
  grid.gameObject().setActive(true);
  t.step(0);
  // Every third eye owned (0, 3, ... 297); Eye 3 is worn.
  std::vector<CosmeticItem> owned;
  // Gives 100 owned eyes and leaves 200 locked.
  for (int i = 0; i < 300; i += 3) owned.push_back(item(CosmeticType::Eye, i));
  grid.HandleShopReply(reply(shopJson(owned)));
  t.step(0);
  auto* list = grid.scrollRect->getComponent<engine::ui::RecyclingList>();
  ASSERT_NE(list, nullptr);
  // Rows of three, rounded up: 100 owned eyes fill 34 rows, the title takes one, and 200 locked
  // eyes fill 67.
  ASSERT_EQ(list->count(), 34 + 1 + 67);
  // The viewport shows two rows of three; one more row is kept below.
  const auto madeCards = [&] { return grid.scrollRect->content()->gameObject().getComponentsInChildren<ItemCard>(true).size(); };
  EXPECT_EQ(list->rowViewCount(), 3u);
  EXPECT_EQ(madeCards(), 9u);
  // The map lists only cards that exist now, so it holds 9 entries although 100 eyes are owned. A
  // lookup for an eye out of view would find nothing.
  EXPECT_EQ(ItemContentFiller::InstantiatedOwnedItems.size(), 9u);
  EXPECT_TRUE(ItemContentFiller::InstantiatedOwnedItems.at({CosmeticType::Eye, 3})->Selected());

  // At the end: the last locked eye is shown, dimmed, with no more objects.
  grid.scrollRect->setVerticalNormalizedPosition(0);
  t.step(0);
  const engine::Ref<ItemCard> last = ItemContentFiller::InstantiatedNotOwnedItems.at({CosmeticType::Eye, 299});
  EXPECT_TRUE(last->gameObject().activeInHierarchy());
  EXPECT_FALSE(last->selectButton->interactable());
  EXPECT_FALSE(last->Selected());
  // Between two scroll positions a row can be cut at both edges, so a fourth row of three cards is
  // allowed, but no more than that.
  EXPECT_LE(list->rowViewCount(), 4u);
  EXPECT_LE(madeCards(), 12u);
  EXPECT_TRUE(ItemContentFiller::InstantiatedOwnedItems.empty()) << "no owned row is in view";

  // Shown again, the grid is back at the top: the recycled dimmed cards show
  // owned ones, clickable, in full, the worn one checked and only it.
  grid.gameObject().setActive(false);
  grid.gameObject().setActive(true);
  t.step(0);
  // Eyes 0, 3 and 6 make up the first row, and 15 ends the second (9, 12, 15), so both visible
  // rows are tried.
  for (int index : {0, 3, 6, 15}) {
    SCOPED_TRACE(index);
    const engine::Ref<ItemCard> card = ItemContentFiller::InstantiatedOwnedItems.at({CosmeticType::Eye, index});
    EXPECT_TRUE(card->selectButton->interactable());
    // Locked cards are dimmed, so a recycled card that kept its old look would show a lower alpha
    // here.
    EXPECT_FLOAT_EQ(card->border->color().a, 1.0f);
    EXPECT_EQ(card->Selected(), index == 3);
  }
  EXPECT_TRUE(ItemContentFiller::InstantiatedNotOwnedItems.empty());
}

// A failed request must end the loading without touching what the player already sees. Both kinds
// of failure are tried: a reply that can't be read, and no reply.
TEST_F(CosmeticsPageTest, AnUnreadableShopReplyHidesTheOverlayAndKeepsTheCards) {
  ItemContentFiller& grid = eyeGrid();
  grid.HandleShopReply(reply(shopJson({item(CosmeticType::Eye, 3)})));
  const std::size_t owned = grid.OwnedCosmetics().size();
  grid.gameObject().setActive(false);
  // Adds to the wallet while the grid is hidden. On the next showing the grid compares owned
  // counts, 2 in the wallet against its own 1, and asks the shop again.
  UserData::UserShop->ownedCosmetics.push_back(std::make_shared<CosmeticReward>(item(CosmeticType::Eye, 2)));
  grid.gameObject().setActive(true);
  ASSERT_TRUE(grid.Loading()) << "the owned count grew: the shop is asked for again";
  const std::size_t shown = shownCards(grid).size();
  // One owned eye and one row of three locked ones make 4. The eye just added to the wallet has no
  // owned card yet, as the grid waits for the reply.
  EXPECT_EQ(shown, 4u) << "a row with the owned eye and the title row, and a row of locked eyes";
  // The three cases are JSON cut off in the middle, valid JSON of the wrong kind, and an envelope
  // without a response. The last must be checked before any parsing.
  for (const std::optional<std::string>& unreadable : {std::optional<std::string>("{\"coin\": \"many\""),
                                                       std::optional<std::string>("[]"), std::optional<std::string>()}) {
    engine::LogCapture log;
    grid.HandleShopReply(reply(unreadable));
    EXPECT_FALSE(grid.Loading()) << unreadable.value_or("(no response)");
    EXPECT_EQ(grid.OwnedCosmetics().size(), owned);
    EXPECT_EQ(shownCards(grid).size(), shown);
  }
  // No answer at all: the call gives up (no server here) and the overlay goes.
  grid.gameObject().setActive(false);
  // Another eye makes the wallet differ from the grid again, so that this showing starts a new
  // request.
  UserData::UserShop->ownedCosmetics.push_back(std::make_shared<CosmeticReward>(item(CosmeticType::Eye, 4)));
  grid.gameObject().setActive(true);
  EXPECT_TRUE(grid.Loading());
  // Advances the engine by up to 60 seconds, one at a time, and stops as soon as the overlay is
  // gone. The limit keeps a call that never gives up from hanging the test.
  for (int i = 0; i < 60 && grid.Loading(); ++i) t.runFor(1.0);
  EXPECT_FALSE(grid.Loading());
}

TEST_F(CosmeticsPageTest, ACardFilledThreeTimesEquipsOncePerClickAndTheWornOnePlaysNoSound) {
  ItemContentFiller& grid = eyeGrid();
  // The same cards are filled again by each reply. If a fill added a click handler without
  // replacing the last one, a single click would equip several times.
  for (int fill = 0; fill < 3; ++fill) grid.HandleShopReply(reply(shopJson({item(CosmeticType::Eye, 3), item(CosmeticType::Eye, 0)})));
  ItemCard& plain = *ItemContentFiller::InstantiatedOwnedItems.at({CosmeticType::Eye, 0});
  plain.selectButton->onClick();
  // The click changes the local user at once, before any answer: the old eye is removed and the
  // new one is added at the end.
  ASSERT_EQ(UserData::User->cosmetic.back(), item(CosmeticType::Eye, 0));
  EXPECT_EQ(std::count_if(UserData::User->cosmetic.begin(), UserData::User->cosmetic.end(),
                          [](const CosmeticItem& c) { return c.Type == CosmeticType::Eye; }),
            1)
      << "one click, one equip: the Eye replaced once";
  // The save file must already hold the new outfit too, so the choice is kept even if no reply
  // comes.
  EXPECT_EQ(save_->get<std::vector<CosmeticItem>>(UserData::CosmeticsKey, {}), UserData::User->cosmetic);

  // The answer moves the check mark to the cosmetic the server says is worn.
  std::vector<CosmeticItem> worn = UserData::User->cosmetic;
  // The actions object is shared by the tests in a process and remembers the newest reply applied.
  // The number is above those used elsewhere here, so this reply can't be dropped as an older one.
  ItemCardActions::Instance().HandleReply(2000000, reply(userJson("player-1", worn)));
  EXPECT_TRUE(plain.Selected());
  EXPECT_FALSE(ItemContentFiller::InstantiatedOwnedItems.at({CosmeticType::Eye, 3})->Selected());
}

// Equipping takes out the worn cosmetic of the same type and appends the new one. Eye 3 leaves the
// front, the other five keep their order, and Eye 7 goes last, so the list stays at six.
TEST(ItemCardActionsTest, EquippingEyeSevenMovesItLastAndSendsTheWholeList) {
  engine::testing::TestEngine t;
  UserData::User = ::User{"player-1", "سارا", 1, 10, {}, exampleOutfit()};
  ItemCardActions::Instance().SelectAction(item(CosmeticType::Eye, 7), ItemCardState::Owned, ItemLocation::Cosmetics);
  const std::vector<CosmeticItem> expected = {item(CosmeticType::Body, 1), item(CosmeticType::Cloth, 2),
                                              item(CosmeticType::Mouth, 4), item(CosmeticType::SpotLight, 5),
                                              item(CosmeticType::Banner, 6), item(CosmeticType::Eye, 7)};
  EXPECT_EQ(UserData::User->cosmetic, expected);
  // Compared as text, so the key order and the absence of spaces count as well. The outer key is
  // RewardType here, whereas the replies above use Type, and the inner numbers are the enum's own:
  // Banner is 6, not 5.
  EXPECT_EQ(ItemCardActions::ConvertToRequestBody(expected),
            R"([{"RewardType":3,"Value":{"Type":1,"Rarity":0,"Index":1}},)"
            R"({"RewardType":3,"Value":{"Type":2,"Rarity":0,"Index":2}},)"
            R"({"RewardType":3,"Value":{"Type":3,"Rarity":0,"Index":4}},)"
            R"({"RewardType":3,"Value":{"Type":4,"Rarity":0,"Index":5}},)"
            R"({"RewardType":3,"Value":{"Type":6,"Rarity":0,"Index":6}},)"
            R"({"RewardType":3,"Value":{"Type":0,"Rarity":0,"Index":7}}])");
}

// Tries all six pairs of two locations and three states. Since nothing may change, one comparison
// after the loops is enough.
TEST(ItemCardActionsTest, AShopCardOrAnUnknownLocationChangesNothing) {
  engine::testing::TestEngine t;
  UserData::User = ::User{"player-1", "سارا", 1, 10, {}, exampleOutfit()};
  for (ItemLocation location : {ItemLocation::Shop, ItemLocation::InGame}) {
    for (ItemCardState state : {ItemCardState::Selected, ItemCardState::Owned, ItemCardState::NotOwned}) {
      ItemCardActions::Instance().SelectAction(item(CosmeticType::Eye, 7), state, location);
    }
  }
  EXPECT_EQ(UserData::User->cosmetic, exampleOutfit());
}

// A reply is dropped only if its number is lower than the newest one applied. An equal number
// passes, because the same request may be answered over both transports.
TEST(ItemCardActionsTest, EveryReplyIsAppliedInTurnButAnOlderOneNeverReplacesANewer) {
  engine::testing::TestEngine t;
  ItemCardActions& actions = ItemCardActions::Instance();
  // Counts the notices sent after a reply is applied. A dropped or unreadable reply must not raise
  // one, so the count shows which replies took effect.
  int applied = 0;
  engine::Connection counting = ItemCardActions::OnEquipApplied += [&] { ++applied; };
  // Two quick clicks (their requests numbered n and n + 1) answered in order:
  // both replies are applied, the second last.
  UserData::User = ::User{"player-1", "سارا", 1, 10, {}, exampleOutfit()};
  actions.SelectAction(item(CosmeticType::Eye, 7), ItemCardState::Owned, ItemLocation::Cosmetics);
  actions.SelectAction(item(CosmeticType::Eye, 8), ItemCardState::Owned, ItemLocation::Cosmetics);
  // The real request numbers are not visible to the test, so it picks one far above them and gives
  // the first click the number just below.
  const std::uint64_t second = 1000000;  // newer than every request made so far
  actions.HandleReply(second - 1, reply(userJson("player-1", {item(CosmeticType::Eye, 7)})));
  actions.HandleReply(second, reply(userJson("player-1", {item(CosmeticType::Eye, 8)})));
  EXPECT_EQ(applied, 2);
  EXPECT_EQ(UserData::LatestUserData->cosmetic.back(), item(CosmeticType::Eye, 8));
  // The twin of the second reply (the other transport) is applied too.
  actions.HandleReply(second, reply(userJson("player-1", {item(CosmeticType::Eye, 8)})));
  EXPECT_EQ(applied, 3);
  // The first click's answer arriving late does not take the screen back.
  actions.HandleReply(second - 1, reply(userJson("player-1", {item(CosmeticType::Eye, 7)})));
  // Number 999999 is lower than the 1000000 already applied, so the late reply changes neither the
  // count nor the worn eye.
  EXPECT_EQ(applied, 3);
  EXPECT_EQ(UserData::LatestUserData->cosmetic.back(), item(CosmeticType::Eye, 8));
  // Replies that are no user change nothing.
  for (const char* bad : {R"({"error": "cosmetic 2/7 is not owned"})", "not json", "[]"}) {
    engine::LogCapture log;
    actions.HandleReply(second + 1, reply(std::string(bad)));
  }
  EXPECT_EQ(applied, 3);
  EXPECT_EQ(UserData::LatestUserData->cosmetic.back(), item(CosmeticType::Eye, 8));
}

// The expected values fit a running mean rounded down: (average x (sessions - 1) + opened) /
// sessions. For 1, 3 and 4 that is (3 x 3 + 1) / 4 = 2.5, so 2; for 5, 0 and 2 it is 5 / 2, so 2.
TEST(CosmeticsPanelTest, TheOpeningAverageCountsThisSessionsOpenings) {
  struct Case {
    int opened, average, sessions, expected;
  };
  // The last case has no sessions, where a plain division would be by zero; the result must be 0.
  for (const Case& c : {Case{1, 3, 4, 2}, Case{1, 1, 1, 1}, Case{5, 0, 2, 2}, Case{1, 7, 0, 0}}) {
    EXPECT_EQ(CosmeticsPanel::NextOpenedAverage(c.opened, c.average, c.sessions), c.expected)
        << c.opened << " " << c.average << " " << c.sessions;
  }
}

TEST_F(CosmeticsPageTest, ThePageReadsAndEveryControlCanBeTapped) {
  engine::GameObject::create("Localization").addComponent<Modules::Notification::LocalizationController>();
  // Waits up to three seconds for the texts to load, as the page is to be checked with its real
  // wording. The loop ends early once they are there.
  for (int i = 0; i < 30 && !Modules::Notification::LocalizationController::LocalizationLoaded(); ++i) t.runFor(0.1);
  ItemContentFiller& grid = eyeGrid();
  // The Eye tab is found by its object name and clicked like a player would, so the link between
  // tab and grid is checked along the way.
  for (engine::ui::Button* button : page->getComponentsInChildren<engine::ui::Button>()) {
    if (button->gameObject().name() == "GridTab-چشم") button->onClick();
  }
  ASSERT_TRUE(grid.gameObject().activeInHierarchy()) << "the Eye tab shows the Eye grid";
  grid.HandleShopReply(reply(shopJson({item(CosmeticType::Eye, 3), item(CosmeticType::Eye, 0)})));
  page->getComponent<CosmeticsPanel>()->userInfo->Build(*UserData::LatestUserData, false);
  t.runFor(1.0);
  // The environment variable chooses where the picture of the page is written; without it the
  // picture goes to the test's temporary folder.
  const char* out = std::getenv("COSMETICS_PAGE_PNG");
  const auto problems = screencheck::check(
      t.engine(), *page,
      {.picture = out ? std::string(out) : (std::filesystem::path(::testing::TempDir()) / "cosmetics-page.png").string()});
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
  EXPECT_EQ(page->getComponent<CosmeticsPanel>()->itemTypeText->text(), "چشم‌ها");
}

// Follows the page's own Back action through showing, pressing, a tutorial's end and hiding. At
// each point the stack may hold that action once at most.
TEST_F(CosmeticsPageTest, BackLeadsHomeTheShopButtonOpensTheKeysAndAChestTutorialEndRestoresBack) {
  auto& back = engine::GameObject::create("Back").addComponent<BackButtonHandler>();
  std::vector<int> pages;
  // Records the page numbers asked for. No footer is needed, because the page only raises the
  // request.
  engine::Connection asked = FooterButtonsController::ChangePageRequest += [&](int page) { pages.push_back(page); };
  eyeGrid();
  CosmeticsPanel& panel = *page->getComponent<CosmeticsPanel>();
  back.AddBackAction([] {});  // an earlier page's, cleared by the showing
  // Called directly, as no page stack runs in this test. The count of 1 shows that the older
  // action was cleared and the page's own added.
  panel.onPanelShown();
  EXPECT_EQ(back.BackActionCount(), 1u);
  back.HandleBackButtonPress();
  EXPECT_EQ(pages, std::vector<int>{CosmeticsPanel::HomePage});
  // The press used the action up, and the page has to know it. Otherwise it would not add the
  // action again when a tutorial ends.
  EXPECT_FALSE(panel.HomeBackActionPushed());

  // A chest tutorial that cleared the stack ends: Back leads Home again, once.
  engine::EventBus::current().trigger(CosmeticsPanel::ChestsFirstTutorialFinishEvent);
  // The second event finds the action already in place and must not add another, or the player
  // would have to press Back twice.
  engine::EventBus::current().trigger(CosmeticsPanel::ChestsSecondTutorialFinishEvent);
  EXPECT_EQ(back.BackActionCount(), 1u);
  panel.onPanelHidden();
  EXPECT_EQ(back.BackActionCount(), 0u) << "the page takes away only its own action";
  // The page still hears the event after hiding, or may do, but must not act on it: its action
  // would then lie over another page's.
  engine::EventBus::current().trigger(CosmeticsPanel::ChestsFirstTutorialFinishEvent);
  EXPECT_EQ(back.BackActionCount(), 0u) << "a hidden page pushes nothing";

  pages.clear();
  // Two presses ask for the shop page twice, while the note for the shop to scroll to its keys is
  // stored under one name and so exists once.
  panel.ShopPanelButton->onClick();
  panel.ShopPanelButton->onClick();
  EXPECT_EQ(pages, (std::vector<int>{panel.ShopPageNumber, panel.ShopPageNumber}));
  // Taking the value also removes it, which is why the next check finds nothing. A left-over value
  // would make a later visit to the shop scroll by itself.
  EXPECT_EQ(MenuDataHolder::Take<int>("ScrollToKeys"), 1);
  EXPECT_FALSE(MenuDataHolder::Contains("ScrollToKeys")) << "two presses leave one value";
}
