// The chests tab's parts without a server: the prize lines of a chest and
// the block that keeps the first table it is given, the chest card's price,
// count and red-dot place, and the unlock button's price check.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "items/inventory/ChestViewPanel.h"
#include "items/inventory/InventoryDetailHandler.h"
#include "items/inventory/InventoryItem.h"
#include "json/Json.h"
#include "network/ServerAndData/UserData.h"

using ServerAndData::UserData;

namespace {

// EXPECT is used because ASSERT cannot return from a function with a result. Text that does not
// parse is reported in full and the test goes on with an empty table.
ChestInformation table(const char* text) {
  auto read = json::read<ChestInformation>(text);
  EXPECT_TRUE(read) << text;
  return read ? *read : ChestInformation{};
}

// A null table leaves the setter open, the first real one closes it, and a later one is ignored.
// SetData then shows a prize row only if the chest of that rarity holds something for it.
TEST(ChestInfoSetter, KeepsTheFirstTableAndShowsOnlyTheLinesAChestHolds) {
  engine::testing::TestEngine t;
  auto& root = engine::GameObject::create("Prizes");
  auto& setter = root.addComponent<ChestInfoSetter>();
  std::map<RewardType, engine::GameObject*> rows;
  // Each text sits two levels down, in a line inside a row, and the row is what must be hidden, so
  // the rows are kept for the checks.
  for (RewardType type : {RewardType::COIN, RewardType::COSMETIC, RewardType::POWERUP}) {
    auto& row = engine::GameObject::create("Row", &root);
    auto& line = engine::GameObject::create("Line", &row);
    setter.prizeSections[type] = &engine::ui::createText(line, "Text");
    rows[type] = &row;
  }
  setter.InitializeInfos(nullptr);
  EXPECT_FALSE(setter.initialized) << "a caller without a table yet leaves the block open";
  const ChestInformation first = table(
      R"({"coinInChest": {"RARE": {"min": 0, "max": 0}}, "cosmeticNumberInChest": {"RARE": {"Common": 1, "Rare": 2}},
          "powerUpNumberInChest": {"RARE": {}}})");
  setter.InitializeInfos(&first);
  const ChestInformation later = table(
      R"({"coinInChest": {"RARE": {"min": 5, "max": 9}}, "cosmeticNumberInChest": {}, "powerUpNumberInChest": {}})");
  // This table would reverse the outcome if it were taken: coins from 5 to 9 would show their row
  // and the cosmetics would have nothing to count.
  setter.InitializeInfos(&later);
  ASSERT_TRUE(setter.initialized);

  setter.SetData(ChestRarity::RARE);
  EXPECT_FALSE(rows[RewardType::COIN]->activeSelf()) << "no coin range";
  EXPECT_FALSE(rows[RewardType::POWERUP]->activeSelf()) << "no power-ups";
  EXPECT_TRUE(rows[RewardType::COSMETIC]->activeSelf());
  // The counts of all cosmetic rarities are added up: 1 Common and 2 Rare make 3.
  EXPECT_EQ(setter.prizeSections[RewardType::COSMETIC]->text(), "3 عدد");
}

TEST(InventoryItem, PricesCountsAndRedDotPlaces) {
  using Modules::Shop::Enums::CurrencyType;
  using Modules::Shop::Models::Price;
  struct PriceCase {
    Price price;
    const char* shown;
  };
  // Zero is written as the word for free. A store value shows the amount before its underscore
  // without the dot, so 12.000_IRR becomes 12000, and one that holds only a product id shows
  // nothing.
  for (const PriceCase& c : {PriceCase{{CurrencyType::KEY, "5"}, "5"}, PriceCase{{CurrencyType::COIN, "0"}, "رایگان"},
                             PriceCase{{CurrencyType::SKU, "12.000_IRR"}, "12000"},
                             PriceCase{{CurrencyType::SKU, "tarnwick_coin_500"}, ""}}) {
    EXPECT_EQ(InventoryItem::PriceText(c.price), c.shown) << c.price.Value;
  }
  for (RewardType type : {RewardType::PHYSICAL, RewardType::BUNDLE, RewardType::COIN, RewardType::POWERUP}) {
    EXPECT_EQ(InventoryItem::BadgeLocation(type), BadgeNotificationLocation::Unknown);
  }
  EXPECT_EQ(InventoryItem::BadgeLocation(RewardType::CHEST), BadgeNotificationLocation::Chests);

  engine::testing::TestEngine t;
  auto& card = engine::GameObject::create("Card").addComponent<InventoryItem>();
  auto& quantity = engine::GameObject::create("Quantity", &card.gameObject());
  auto& text = engine::ui::createText(quantity, "Count");
  card.quantity = &quantity;
  // One piece hides the badge and empties its text, 2 reads 2+, and from the far side of the limit
  // 150 reads 99+.
  for (auto [count, shown] : {std::pair{1, ""}, std::pair{2, "2+"}, std::pair{150, "99+"}}) {
    card.SetQuantity(count);
    EXPECT_EQ(quantity.activeSelf(), count > 1) << count;
    EXPECT_EQ(text.text(), shown) << count;
  }
}

TEST(InventoryUnlockButton, IsPressableOnlyWhileTheKeysCoverThePrice) {
  engine::testing::TestEngine t;
  // The wallet is static, so it is reset before and after the test to keep the five keys from
  // leaking either way.
  UserData::ResetState();
  ::UserShop shop;
  shop.key = 5;
  UserData::SetUserShop(shop);
  auto& button = engine::ui::createButton(engine::GameObject::create("Root"), "Unlock");
  auto& unlock = button.gameObject().addComponent<InventoryUnlockButton>();
  unlock.thisButton = &button;
  unlock.priceHolder = &engine::ui::createText(button.gameObject(), "Price");
  struct Case {
    int price;
    const char* text;
    bool pressable;
  };
  // The player holds 5 keys: a price of 5 is still covered, while 6 is one short and turns the
  // button off.
  for (const Case& c : {Case{0, "رایگان", true}, Case{5, "5", true}, Case{6, "6", false}}) {
    unlock.SetPrice(c.price);
    EXPECT_EQ(unlock.priceHolder->text(), c.text);
    EXPECT_EQ(button.interactable(), c.pressable) << c.price;
    // Green alone tells the two colours apart: it is 1 in white and 0 in red.
    EXPECT_EQ(unlock.priceHolder->color().g, c.pressable ? 1.0f : 0.0f) << "white or red";
  }
  // Called directly while the price stands at 6.
  unlock.UnlockChests();
  EXPECT_EQ(UserData::GetUserShop()->key, 5) << "the multiple button lowers no keys";
  UserData::ResetState();
}

}  // namespace
