/*
 * Checks the registry of notification dots and the widgets that show them, against a real save
 * file in a scratch folder. Registering or consuming an id in BadgeCenter raises an event, and the
 * badges light up or go out as the registry changes. The registry is reached through static calls,
 * so the fixture must set the save file before it creates a BadgeCenter. The widget tests build on
 * the same fixture and run a frame after making a badge, before they check it.
 */
#include "core/SaveFileUtility.h"
#include "core/badges/BadgeCenter.h"
#include "core/badges/NotificationBadge.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/testing/UiTesting.h"
#include "items/AtlasManager.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Location = BadgeNotificationLocation;
using Modules::Shop::Enums::ShopItemCategory;
using Modules::Shop::Models::ShopItem;
using ServerAndData::UserData;
using CosmeticType = ItemConstants::CosmeticType;

namespace {

// Gives every chest the same Id, "900", so a test that tells chests apart can do so only by their
// rarity.
ShopItem chestItem(ChestRarity rarity) {
  ShopItem item;
  item.Id = "900";
  item.Category = ShopItemCategory::CHEST;
  item.Reward = std::make_shared<ChestReward>(rarity);
  return item;
}

ItemConstants::CosmeticItem cosmetic(int index) {
  return {CosmeticType::Body, ItemConstants::CosmeticRarity::Common, index};
}

}  // namespace

class BadgeCenterTest : public ::testing::Test {
 protected:
  BadgeCenterTest() { open(); }
  // The save file is a member and outlives this body, so it is detached here, before it is
  // destroyed. The cosmetic cards are static and would otherwise be seen by the next test.
  ~BadgeCenterTest() override {
    SaveFileUtility::SetFile(nullptr);
    AtlasManager::cosmeticCards.clear();
  }
  // Opens the save file afresh and starts a registry from it, as a new run does.
  void open() {
    // Detaches the old file first, because the assignment on the next line destroys it. The save
    // types are registered before the file is handed over, and the registry is created last so
    // that it can read its saved state.
    SaveFileUtility::SetFile(nullptr);
    save = std::make_unique<engine::SaveFile>(folder.path());
    UserData::RegisterSaveTypes(*save);
    SaveFileUtility::SetFile(save.get());
    center = &engine::GameObject::create("BadgeCenter").addComponent<BadgeCenter>();
  }
  // Records every event the registry raises.
  void listen() {
    // Both kinds of event go into one list. A consumed id is stored as -1000 - id, so consuming 12
    // gives -1012 and cannot be mistaken for registering 12.
    registered = BadgeCenter::newBadgeRegistered().add([this](Location l, int id) { events.push_back({l, id}); });
    consumed = BadgeCenter::badgeConsumed().add([this](Location l, int id) { events.push_back({l, -1000 - id}); });
  }
  const std::vector<std::int32_t>& ids(Location l) { return BadgeCenter::registeredBadges()[l]; }

  engine::testing::TestEngine t;
  engine::testing::ScratchFolder folder;
  std::unique_ptr<engine::SaveFile> save;
  BadgeCenter* center = nullptr;
  std::vector<std::pair<Location, int>> events;
  // Declared after events and therefore destroyed before it, since the handlers write to that
  // vector.
  engine::ScopedConnection registered, consumed;
};

TEST_F(BadgeCenterTest, AnIdIsHeldOnceAndOneConsumptionTakesItAway) {
  listen();
  BadgeCenter::RegisterToNotification(Location::Chests, 1);
  BadgeCenter::RegisterToNotification(Location::Chests, 1);
  BadgeCenter::RegisterToNotification(Location::Cosmetics, 12);
  BadgeCenter::RegisterToNotification(Location::Cosmetics, 12);
  EXPECT_EQ(ids(Location::Chests), std::vector<std::int32_t>{1});
  EXPECT_EQ(ids(Location::Cosmetics), std::vector<std::int32_t>{12});
  // Four calls raise two events: registering an id that is already held is silent.
  EXPECT_EQ(events.size(), 2u);

  BadgeCenter::ConsumeBadge(Location::Cosmetics, 12);
  EXPECT_FALSE(BadgeCenter::LocationContainsNotification(Location::Cosmetics));
  EXPECT_TRUE(BadgeCenter::LocationContainsNotification(Location::Chests));
  EXPECT_EQ(events.back(), (std::pair<Location, int>{Location::Cosmetics, -1012}));
}

TEST_F(BadgeCenterTest, ChestCountsRegisterOnlyNewChestsAndNeverGoBelowZero) {
  // One rare chest is already known, so a list of three holds two new ones. They still give a
  // single dot, because the id comes from the rarity: 1 for RARE here and 2 for LEGENDARY below.
  BadgeCenter::prevChestCount()[ChestRarity::RARE] = 1;
  const std::vector<ShopItem> three(3, chestItem(ChestRarity::RARE));
  BadgeCenter::HandleNewChests(three);
  EXPECT_EQ(ids(Location::Chests), std::vector<std::int32_t>{1});
  EXPECT_EQ(BadgeCenter::prevChestCount()[ChestRarity::RARE], 3);

  BadgeCenter::ConsumeBadge(Location::Chests, 1);
  // Two chests against a stored count of three means nothing is new. No dot appears, and the count
  // stays at 3 instead of dropping to the length of the list.
  BadgeCenter::HandleNewChests(std::vector<ShopItem>(2, chestItem(ChestRarity::RARE)));
  EXPECT_TRUE(ids(Location::Chests).empty());
  EXPECT_EQ(BadgeCenter::prevChestCount()[ChestRarity::RARE], 3);

  BadgeCenter::HandleNewChest(ChestReward(ChestRarity::LEGENDARY));
  EXPECT_EQ(ids(Location::Chests), std::vector<std::int32_t>{2});
  EXPECT_EQ(BadgeCenter::prevChestCount()[ChestRarity::LEGENDARY], 1);

  BadgeCenter::ChestConsumed(ChestRarity::LEGENDARY);
  // The second consumption finds the count at 0 already and must leave it there: 1, 0, 0.
  BadgeCenter::ChestConsumed(ChestRarity::LEGENDARY);
  EXPECT_EQ(BadgeCenter::prevChestCount()[ChestRarity::LEGENDARY], 0);

  // The counts were saved on consumption; the dots are saved when the app pauses.
  BadgeCenter::RegisterToNotification(Location::Shop, 40);
  t.engine().setPaused(true);
  // Reads the same folder again through a new SaveFile and a new registry, so the values checked
  // next must come from disk.
  open();
  EXPECT_EQ(BadgeCenter::prevChestCount()[ChestRarity::RARE], 3);
  EXPECT_EQ(BadgeCenter::prevChestCount()[ChestRarity::LEGENDARY], 0);
  EXPECT_EQ(ids(Location::Shop), std::vector<std::int32_t>{40});
}

TEST_F(BadgeCenterTest, ShopItemsAreKnownByTheirIdAndChestsByTheirRarity) {
  ShopItem coins;
  coins.Id = "17";
  coins.Category = ShopItemCategory::COIN;
  ShopItem odd = coins;
  // An id that is not a number cannot match a registered one. The lookup answers false for it
  // instead of failing.
  odd.Id = "gold-pack";
  EXPECT_FALSE(BadgeCenter::RegisteredToBadgeCenter(coins, Location::Inventory));
  BadgeCenter::RegisterToNotification(Location::Inventory, 17);
  // This is the id the mythic chest below is found by. Its own Id of "900" is not registered.
  BadgeCenter::RegisterToNotification(Location::Inventory, 3);
  EXPECT_TRUE(BadgeCenter::RegisteredToBadgeCenter(coins, Location::Inventory));
  EXPECT_FALSE(BadgeCenter::RegisteredToBadgeCenter(odd, Location::Inventory));
  EXPECT_TRUE(BadgeCenter::RegisteredToBadgeCenter(chestItem(ChestRarity::MYTHIC), Location::Inventory));
  EXPECT_FALSE(BadgeCenter::RegisteredToBadgeCenter(cosmetic(5)));
}

class BadgeWidgetTest : public BadgeCenterTest {
 protected:
  // Builds a card with a dot and a badge component, and fills in the fields while the lifecycle
  // batch is open. An id of -1 stands for any id, and an item badge may be left without locations
  // until it is bound to an item.
  NotificationBadge& badge(bool parent, std::vector<Location> locations, int id = -1) {
    engine::Engine::LifecycleBatch batch(t.engine());
    auto& canvas = engine::ui::Canvas::createRoot("Canvas");
    engine::ui::Button& card = engine::ui::createButton(canvas.gameObject(), "Card");
    auto& b = card.gameObject().addComponent<NotificationBadge>();
    b.badgeVisual = &engine::ui::createImage(card.gameObject(), "Dot").transform();
    b.isParent = parent;
    b.locations = std::move(locations);
    b.itemButton = &card;
    b.id = id;
    return b;
  }
  bool dot(const NotificationBadge& b) { return b.badgeVisual->gameObject().activeSelf(); }
};

TEST_F(BadgeWidgetTest, AParentBadgeIsLitWhileAnyOfItsLocationsHoldsDots) {
  NotificationBadge& parent = badge(true, {Location::Chests, Location::Cosmetics});
  t.step();
  EXPECT_FALSE(parent.lit());
  EXPECT_FALSE(dot(parent));

  BadgeCenter::RegisterToNotification(Location::Cosmetics, 12);
  EXPECT_TRUE(dot(parent));
  // Taken before a frame has run since the dot was lit, so it is the height from which the bobbing
  // starts.
  const float restY = parent.badgeVisual->localPosition().y;
  t.runFor(0.5);
  EXPECT_GT(parent.badgeVisual->localPosition().y, restY);  // it bobs

  // Zero is an ordinary id. With a dot in each location, consuming the cosmetic one leaves the
  // parent lit, and it goes out only once the chest dot is consumed as well.
  BadgeCenter::RegisterToNotification(Location::Chests, 0);
  BadgeCenter::ConsumeBadge(Location::Cosmetics, 12);
  EXPECT_TRUE(dot(parent));
  BadgeCenter::ConsumeBadge(Location::Chests, 0);
  EXPECT_FALSE(dot(parent));

  // Hidden by the footer while its page shows, back as it was after.
  BadgeCenter::RegisterToNotification(Location::Chests, 1);
  parent.TemporaryDisableBadge();
  EXPECT_FALSE(dot(parent));
  parent.EnableBadgeLastState();
  EXPECT_TRUE(dot(parent));
}

TEST_F(BadgeWidgetTest, AnItemBadgeGoesOutWhenTappedAndWithAnyIdOnAnyConsumption) {
  BadgeCenter::RegisterToNotification(Location::Cosmetics, 8);
  NotificationBadge& item = badge(false, {});
  t.step();
  // Binding gives the badge the item's location and id, although it was created without either. It
  // lights at once because 8 is already registered.
  item.InitializeItemNotificationBadge(cosmetic(8));
  EXPECT_TRUE(dot(item));
  // The tap does more than hide the dot: it consumes id 8 in the registry, which the check after
  // the next one confirms.
  ASSERT_TRUE(engine::ui::testing::click(t, *item.itemButton));
  EXPECT_FALSE(dot(item));
  EXPECT_FALSE(BadgeCenter::LocationContainsNotification(Location::Cosmetics));

  NotificationBadge& any = badge(false, {Location::Chests}, -1);
  t.step();
  // Lit by hand, with no dot registered for it. Consuming id 6 then puts it out, although 6 was
  // never registered in this test, because the badge's own id is -1.
  any.EnableBadge();
  BadgeCenter::ConsumeBadge(Location::Chests, 6);
  EXPECT_FALSE(dot(any));

  NotificationBadge& unbound = badge(false, {});
  t.step();
  BadgeCenter::RegisterToNotification(Location::Chests, 2);
  // Calls the handler directly. With no item and no location there is nothing to consume, so the
  // chest dot must survive.
  unbound.itemButton->onClick();  // never bound: ignored
  EXPECT_TRUE(BadgeCenter::LocationContainsNotification(Location::Chests));
}

TEST_F(BadgeWidgetTest, ACosmeticTabIsLitOnlyForItsOwnType) {
  // A registered cosmetic is only a location and a number. These cards supply the type that
  // belongs to each number: 3 is an Eye and 12 is a Body.
  AtlasManager::cosmeticCards[CosmeticType::Eye] = {CosmeticCard{{}, CosmeticType::Eye, {}, 3, "eye-3"}};
  AtlasManager::cosmeticCards[CosmeticType::Body] = {CosmeticCard{{}, CosmeticType::Body, {}, 12, "body-12"}};
  CosmeticTabNotificationBadge* tab = nullptr;
  {
    engine::Engine::LifecycleBatch batch(t.engine());
    auto& canvas = engine::ui::Canvas::createRoot("Canvas");
    tab = &canvas.gameObject().addComponent<CosmeticTabNotificationBadge>();
    tab->badgeVisual = &engine::ui::createImage(canvas.gameObject(), "Dot").transform();
    tab->isParent = true;
    tab->locations = {Location::Cosmetics};
    tab->tabType = CosmeticType::Body;
  }
  t.step();
  // Id 3 is in the tab's location but belongs to the Eye type, so the Body tab stays dark until 12
  // arrives.
  BadgeCenter::RegisterToNotification(Location::Cosmetics, 3);
  EXPECT_FALSE(dot(*tab));
  BadgeCenter::RegisterToNotification(Location::Cosmetics, 12);
  EXPECT_TRUE(dot(*tab));
  EXPECT_TRUE(BadgeCenter::CosmeticTypeContainsNotification(CosmeticType::Body));
  // Id 3 is still registered at this point, so the tab goes out by its type and not because the
  // location is empty.
  BadgeCenter::ConsumeBadge(Location::Cosmetics, 12);
  EXPECT_FALSE(dot(*tab));
  EXPECT_FALSE(BadgeCenter::CosmeticTypeContainsNotification(CosmeticType::Body));
}
