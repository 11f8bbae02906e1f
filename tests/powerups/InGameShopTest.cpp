// The in-match purchase's own judgement of the wallet: a price the wallet
// cannot pay, in its own currency, or a price that is no amount, shows the
// currency's toast, reports "Failed" and sends nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/managers/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "network/ServerAndData/UserData.h"
#include "powerups/InGameShop.h"
#include "tests/powerups/support/PowerUpItems.h"

namespace {

using Modules::Shop::Enums::CurrencyType;
using ServerAndData::UserData;

struct InGameShopTest : ::testing::Test {
  InGameShopTest() {
    // The members are built before this body runs, so the engine is already there when the object
    // is created.
    shop = &engine::GameObject::create("InGameShop").addComponent<InGameShop>();
    // This mode gives the InGameReward label that the expected event lines end with.
    Managers::GameManager::ChangeActiveGameMode(GameMode::PVP_TURN_BASE);
  }
  ~InGameShopTest() override { UserData::UserShop.reset(); }

  engine::testing::TestEngine t;
  engine::LogCapture log;
  InGameShop* shop = nullptr;
};

TEST_F(InGameShopTest, APriceTheWalletCannotPayShowsItsCurrencysToastAndSendsNothing) {
  struct Case {
    const char* name;
    CurrencyType currency;
    std::string price;
    int coins, keys;
    const char* toast;
  };
  // The first two rows are one unit short in the item's own currency: 199 coins for 200, and 1 key
  // for 2 however many coins there are. The other rows have a full wallet, so only the form of the
  // price can refuse them. A lenient number parser would take " 2" as 2 and "2.5" as 2, and -5
  // would pass a plain comparison with 5000.
  const std::vector<Case> cases{
      {"one coin short", CurrencyType::COIN, "200", 199, 50, "سکه کافی ندارید!"},
      {"one key short, however many coins", CurrencyType::KEY, "2", 5000, 1, "کلید کافی ندارید!"},
      {"a store reference is no amount", CurrencyType::COIN, "tarnwick_heal", 5000, 50, "سکه کافی ندارید!"},
      {"a signed amount", CurrencyType::COIN, "-5", 5000, 50, "سکه کافی ندارید!"},
      {"an amount with a space", CurrencyType::KEY, " 2", 5000, 50, "کلید کافی ندارید!"},
      {"a fraction", CurrencyType::COIN, "2.5", 5000, 50, "سکه کافی ندارید!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one item id, so lines left from the row before would satisfy the checks on
    // this one.
    log.clear();
    UserShop wallet;
    wallet.coin = c.coins;
    wallet.key = c.keys;
    UserData::UserShop = wallet;
    int succeeded = 0, failed = 0;
    const auto item = poweruptest::powerUpItem("power-x", PowerUpAbility::HEAL, PowerUpRarity::RARE, c.currency, c.price);
    shop->BuyWithResource(item, [&] { ++succeeded; }, [&] { ++failed; });
    // Checked straight after the call: a refusal by the wallet does not wait for any reply.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 0);
    EXPECT_FALSE(shop->PurchasePending());
    EXPECT_FALSE(InGameShop::LatestPowerUpToBuy.has_value());
    // The test sets up nothing to show a toast, so the message is looked for in the log line
    // written in its place.
    EXPECT_TRUE(log.contains(std::string("no toast to show \"") + c.toast + "\""));
    EXPECT_TRUE(log.contains("Design event: InGameShop:POWERUP:power-x:Clicked:InGameReward_Normal_7days"));
    EXPECT_TRUE(log.contains("Design event: InGameShop:POWERUP:power-x:Failed:InGameReward_Normal_7days"));
    // Started is reported for a purchase that goes ahead, so its absence shows that this one
    // stopped at the wallet.
    EXPECT_FALSE(log.contains(":Started:"));
  }
}

TEST_F(InGameShopTest, ABalanceEqualToThePriceIsEnough) {
  UserShop wallet;
  // Exactly the price: a strict comparison would turn this purchase down, as it rightly does with
  // 199.
  wallet.coin = 200;
  UserData::UserShop = wallet;
  int failed = 0;
  shop->BuyWithResource(
      poweruptest::powerUpItem("power-heal-rare", PowerUpAbility::HEAL, PowerUpRarity::RARE, CurrencyType::COIN, "200"),
      [] {}, [&] { ++failed; });
  EXPECT_EQ(failed, 0);
  // No reply is handed in, so the purchase is still waiting and LatestPowerUpToBuy still holds its
  // item.
  EXPECT_TRUE(shop->PurchasePending());
  EXPECT_TRUE(log.contains("Design event: InGameShop:POWERUP:power-heal-rare:Started:InGameReward_Normal_7days"));
  ASSERT_TRUE(InGameShop::LatestPowerUpToBuy.has_value());
  EXPECT_EQ(InGameShop::LatestPowerUpToBuy->Id, "power-heal-rare");
}

}  // namespace
