// The power-up list on the match screen against the local game server,
// with both transports: a player in a match opens it, taps a power-up it
// does not own, and the server sells it once and is asked to use it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "powerups/PowerUpModal.h"
#include "tests/match/support/MatchPlay.h"

namespace {

using matchtest::kHidden;

class PowerUpList : public matchtest::MatchPlay {};

TEST_P(PowerUpList, APowerUpBoughtFromTheListIsSoldOnceAndUsed) {
  setUpMatch(kHidden, json::Tree::array({"بهار"}));
  start();
  ASSERT_TRUE(reachTurn(1));
  control.post("player", {{"userId", userId()}, {"coin", 500}});
  auto* open = panel().gameObject().findChild("PowerUpListButton");
  ASSERT_NE(open, nullptr);
  open->getComponent<engine::ui::Button>()->onClick();
  PowerUpModal* modal = PowerUpModal::Instance();
  ASSERT_NE(modal, nullptr);
  EXPECT_TRUE(modal->Open());
  // Card 6 is the common heal (the catalogue lists ability by ability).
  ASSERT_TRUE(play([&] {
    return modal->CreatedPowerUps().size() == 12 && modal->CreatedPowerUps()[6]->Interactable() &&
           modal->coinQuantity->text() == "500";
  }));
  InGamePowerUp& heal = *modal->CreatedPowerUps()[6];
  EXPECT_EQ(heal.price->text(), "100");
  heal.powerUpButton->onClick();
  ASSERT_TRUE(play([&] { return operationsNamed("UsePowerUp", "use_power_up").size() == 2; }));
  play([] { return false; }, 500);
  const auto purchases = operationsNamed("PurchaseShopItem", "purchase_shop_item");
  ASSERT_EQ(purchases.size(), 2u) << "one purchase, on each transport";
  for (const auto& op : purchases) {
    EXPECT_EQ(op.body,
              R"({"ShopItemId":"power-heal-common","MarketPlace":0,"PurchaseToken":null,"PurchaseData":null,"DataSignature":null})");
  }
  for (const auto& op : operationsNamed("UsePowerUp", "use_power_up")) EXPECT_EQ(op.body, R"({"ability":2,"rarity":0})");
  EXPECT_LE(control.account(userId())["coin"].get<int>(), 400) << "the purchase was paid";
}

INSTANTIATE_TEST_SUITE_P(BothTransports, PowerUpList, testing::Values(ConnectionType::RestAndSocket),
                         matchtest::connectionName);

}  // namespace
