// The chest reveal on the manual clock (its timeline on unscaled time, the
// merged power-up cards, the local credit that stops once a server copy of
// the wallet came in), the order the rewards are revealed in, and the
// analytics of an opening.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/Text.h"
#include "items/ChestUnlockedModal.h"
#include "items/RewardSorter.h"
#include "items/inventory/ChestOpeningAnalytics.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/Rewards.h"
#include "services/GameAnalyticsManager.h"

using ServerAndData::UserData;

namespace {

using CosmeticItem = ItemConstants::CosmeticItem;
using CosmeticRarity = ItemConstants::CosmeticRarity;
using CosmeticType = ItemConstants::CosmeticType;

// The four helpers return the base pointer type, so rewards of different kinds can stand in one
// braced list.
std::shared_ptr<IReward> coin(int n) { return std::make_shared<CoinReward>(n); }
std::shared_ptr<IReward> key(int n) { return std::make_shared<KeyReward>(n); }
std::shared_ptr<IReward> power(PowerUpAbility a, PowerUpRarity r) {
  return std::make_shared<PowerUpReward>(PowerUpValue(a, r));
}
// The rarity is fixed at Common; the tests here tell cosmetics apart by type and index alone.
std::shared_ptr<IReward> cosmetic(CosmeticType type, int index) {
  return std::make_shared<CosmeticReward>(CosmeticItem(type, CosmeticRarity::Common, index));
}

// Each test gets its own engine, Back handler, reveal and starting wallet. The engine is a member,
// so it is already running when the constructor body creates game objects.
class ChestReveal : public testing::Test {
 protected:
  // The wallet is static state in UserData, so it is reset first and then given known amounts. The
  // credits below are counted from these 100 coins and 4 keys.
  ChestReveal() {
    UserData::ResetState();
    back = &engine::GameObject::create("Back").addComponent<BackButtonHandler>();
    auto& canvas = engine::ui::Canvas::createRoot("Canvas").gameObject();
    modal = &ChestUnlockedModal::Create(canvas);
    ::UserShop shop;
    shop.coin = 100;
    shop.key = 4;
    UserData::SetUserShop(shop);
    t.step(0);
  }
  // Clears the static wallet again, so that no later test in the process starts from this one's
  // credits. The body runs before the engine member is destroyed.
  ~ChestReveal() override { UserData::ResetState(); }

  // Activates the modal before it starts the reveal, since an earlier close or hide leaves the
  // object inactive. One test can therefore call this several times.
  void show(RewardList rewards, ChestRarity rarity = ChestRarity::COMMON) {
    modal->gameObject().setActive(true);
    modal->ShowModal({std::move(rewards), rarity});
  }

  engine::testing::TestEngine t;
  BackButtonHandler* back = nullptr;
  ChestUnlockedModal* modal = nullptr;
};

// The expected times fit one timeline: the first card at 1.00, a wait of 0.15 after each of the
// first six cards and none after later ones, then one more second until the button is usable.
// Three cards give 1.00 + 3 x 0.15 + 1.00 = 2.45; nine give 1.00 + 6 x 0.15 + 1.00 = 2.90.
TEST_F(ChestReveal, RewardsAppearOnTheUnscaledClockAndTheConfirmButtonComesLast) {
  struct Case {
    std::size_t rewards;
    std::vector<double> appear;  // when each card is first seen
    double usable;
  };
  const Case cases[] = {
      {3, {1.00, 1.15, 1.30}, 2.45},
      {9, {1.00, 1.15, 1.30, 1.45, 1.60, 1.75, 1.90, 1.90, 1.90}, 2.90},
      {0, {}, 2.00},
  };
  // The checks allow two frames, about 0.017 seconds, which is far less than the 0.15 between two
  // cards, so a card in the wrong slot is still noticed.
  constexpr double frame = 1.0 / 120;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewards);
    RewardList rewards;
    for (std::size_t i = 0; i < c.rewards; ++i) rewards.push_back(coin(static_cast<int>(i + 1)));
    // At a quarter of the speed, a card timed on game time would first appear after 4 real
    // seconds, outside the 3.5 second window below, and the count check would fail.
    t.engine().setTimeScale(0.25);  // game time runs slower; the reveal must not
    show(rewards);
    const double start = t.engine().time().unscaledTime;
    // Holds one time for each card. Cards that appear within one frame get the same time, which is
    // how the last three of nine all come to 1.90.
    std::vector<double> appeared;
    std::optional<double> usable;
    // Back has to be locked from the moment of showing, before the first frame has run.
    EXPECT_TRUE(back->lockBack());
    // The window ends well after the latest expected time, 2.90, so cards beyond the expected
    // count would be seen too.
    while (t.engine().time().unscaledTime - start < 3.5) {
      t.step(frame);
      const double now = t.engine().time().unscaledTime - start;
      while (appeared.size() < modal->Cards().size()) appeared.push_back(now);
      if (!usable && modal->confirmButton->interactable()) usable = now;
    }
    ASSERT_EQ(appeared.size(), c.appear.size());
    for (std::size_t i = 0; i < appeared.size(); ++i) EXPECT_NEAR(appeared[i], c.appear[i], 2 * frame) << i;
    // Stops here if the button never became usable, because the next line reads the optional's
    // value.
    ASSERT_TRUE(usable);
    EXPECT_NEAR(*usable, c.usable, 2 * frame);
    EXPECT_FALSE(back->lockBack()) << "Back works again once the button is usable";
    // The engine and the modal are shared by all cases, so the speed is restored and the modal
    // closed before the next case shows it again.
    t.engine().setTimeScale(1);
    modal->CloseModal();
    t.step(0);
  }
}

// The rewards fall due at 1.00, 1.15 and 1.30, and the test looks between them, at 1.05, 1.20 and
// 1.40. Ability and rarity must both match for a merge: the COMMON one gets a card of its own.
TEST_F(ChestReveal, EqualPowerUpsShareOneCardWithTheirCount) {
  show({power(PowerUpAbility::HEAL, PowerUpRarity::RARE), power(PowerUpAbility::HEAL, PowerUpRarity::RARE),
        power(PowerUpAbility::HEAL, PowerUpRarity::COMMON)});
  t.runFor(1.05);
  ASSERT_EQ(modal->Cards().size(), 1u);
  EXPECT_FALSE(modal->Cards()[0]->quantitySection->activeSelf()) << "one copy shows no count";
  t.runFor(0.15);
  auto cards = modal->Cards();
  ASSERT_EQ(cards.size(), 1u) << "the second HEAL RARE joins the first card";
  EXPECT_TRUE(cards[0]->quantitySection->activeSelf());
  EXPECT_EQ(cards[0]->quantityTxt->text(), "2");
  t.runFor(0.2);
  // The local list is a copy taken earlier, so it is fetched again to see the card added since.
  cards = modal->Cards();
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]->quantity, 2);
  EXPECT_EQ(cards[1]->quantity, 1);
  EXPECT_FALSE(cards[1]->quantitySection->activeSelf());
}

// The first three cards bring 100 + 250 = 350 coins and 4 + 3 = 7 keys. The server's 390 coins
// already include the last 40, so a local credit after it would show 430.
TEST_F(ChestReveal, CardsCreditTheWalletOnlyUntilAServerCopyReplacesIt) {
  show({coin(250), key(3), cosmetic(CosmeticType::Body, 9), coin(40)});
  t.runFor(0.9);
  EXPECT_EQ(UserData::GetUserShop()->coin, 100) << "not before the card is shown";
  t.runFor(0.4);  // the coin, key and cosmetic cards
  EXPECT_EQ(UserData::GetUserShop()->coin, 350);
  EXPECT_EQ(UserData::GetUserShop()->key, 7);
  ASSERT_EQ(UserData::GetUserShop()->ownedCosmetics.size(), 1u);

  // The wallet the openers ask for arrives: it already holds every reward.
  ::UserShop server;
  server.coin = 390;
  server.key = 7;
  UserData::SetUserShop(server);
  // Enough time for the fourth card, due at 1.45. It must still be shown; only its credit is left
  // out.
  t.runFor(1.0);
  ASSERT_EQ(modal->Cards().size(), 4u);
  EXPECT_EQ(UserData::GetUserShop()->coin, 390) << "the last coin card is not counted a second time";
  EXPECT_EQ(UserData::GetUserShop()->key, 7);

  // A reveal started after that reply credits again.
  show({coin(10)});
  // The new reveal's single card is due at 1.00, and its credit builds on the server's amount: 390
  // + 10 = 400.
  t.runFor(1.1);
  EXPECT_EQ(UserData::GetUserShop()->coin, 400);
}

TEST_F(ChestReveal, ItsConfirmButtonTakesTheTapOverTheTabBar) {
  // The tab bar's layer, over the pages: here a bar as tall as the screen,
  // so that wherever the button is, the bar would take its tap.
  auto& bar = engine::ui::Canvas::createRoot("TabBar");
  bar.setOverrideSorting(true);
  bar.setSortingLayerName("Overlay");
  bar.setSortingOrder(20);
  engine::ui::Image& barFace = engine::ui::createImage(bar.gameObject(), "Bar");
  barFace.transform().stretch();
  show({coin(5)});
  // With one card the button is usable at about 1.00 + 0.15 + 1.00 = 2.15, so three seconds leave
  // room.
  t.runFor(3);
  ASSERT_TRUE(modal->confirmButton->interactable());

  engine::ui::Graphic* hit =
      engine::ui::raycast(t.engine(), modal->confirmButton->transform().worldRect().center());
  ASSERT_NE(hit, nullptr);
  bool onTheButton = false;
  // The raycast may return a graphic nested inside the button, such as its label, so the parents
  // are walked up until the button or the root is reached.
  for (const engine::Transform* at = &hit->gameObject().transform(); at; at = at->parent()) {
    onTheButton = onTheButton || at == &modal->confirmButton->transform();
  }
  EXPECT_TRUE(onTheButton) << "the tap went to " << hit->gameObject().name();
}

TEST_F(ChestReveal, HidingTheRevealStopsItAndBackClosesItOnceReady) {
  show({coin(5), coin(6), coin(7)});
  // Only the first card, due at 1.00, has been shown; the second would follow at 1.15. Hence one
  // card and 100 + 5 = 105 coins after the hiding, however long the clock then runs.
  t.runFor(1.1);
  EXPECT_TRUE(back->lockBack());
  modal->gameObject().setActive(false);
  t.runFor(3);
  EXPECT_EQ(modal->Cards().size(), 1u) << "rewards not yet shown stay unshown";
  EXPECT_EQ(UserData::GetUserShop()->coin, 105);
  EXPECT_FALSE(back->lockBack());
  // A reveal hidden before its end must leave no Back action behind, or a later Back press would
  // be spent on a modal that is no longer on the screen.
  EXPECT_EQ(back->BackActionCount(), 0u);

  const std::size_t before = back->BackActionCount();
  show({coin(1)});
  t.runFor(3);
  // By now the button is usable, and the reveal has put exactly one closing action on the stack.
  // The press below uses it up, so the count returns to where it was.
  EXPECT_EQ(back->BackActionCount(), before + 1);
  back->HandleBackButtonPress();
  t.step(0);
  EXPECT_FALSE(modal->gameObject().activeSelf());
  EXPECT_EQ(back->BackActionCount(), before);
}

// The input is shuffled so that each rule has to move something: eye passes body, and the COMMON
// limiter passes the RARE heals because ability counts before rarity.
TEST(RewardSorter, OrdersByTypeThenPartThenAbilityAndRarityKeepingTies) {
  const auto heal1 = power(PowerUpAbility::HEAL, PowerUpRarity::RARE);
  const auto heal2 = power(PowerUpAbility::HEAL, PowerUpRarity::RARE);
  const auto limiter = power(PowerUpAbility::KEY_LIMITER, PowerUpRarity::COMMON);
  const auto body = cosmetic(CosmeticType::Body, 3);
  const auto eye = cosmetic(CosmeticType::Eye, 2);
  const auto keys = key(5);
  const auto coins = coin(100);
  const RewardList sorted = RewardSorter::SortRewards({keys, heal1, coins, body, limiter, heal2, eye});
  const RewardList expected = {coins, keys, eye, body, limiter, heal1, heal2};
  // The elements are shared pointers, which compare by address. That is what makes heal1 and
  // heal2, equal in value, tell their order apart.
  EXPECT_EQ(sorted, expected);
}

TEST(ChestOpeningAnalytics, SendsASourcePerRewardAndASinkForTheChest) {
  engine::testing::TestEngine t;
  engine::GameObject::create("Analytics").addComponent<GameAnalyticsManager>();
  // The capture starts after the manager is added, so what it logs on creation does not take part
  // in the checks.
  engine::LogCapture log;
  ChestOpeningAnalytics::SendOpening(ChestRarity::RARE, {coin(100)});
  EXPECT_TRUE(log.contains("Source"));
  EXPECT_TRUE(log.contains("PaidChestReward-Coin, Amount: 100"));
  EXPECT_TRUE(log.contains("PaidChestReward-CHEST-RARE, Amount: 1"));

  // A physical prize names no currency: it is skipped, the others still go.
  log.clear();
  // The physical prize stands first on purpose: if it ended the sending instead of being passed
  // over, the key and power-up lines would be missing. Passing it over must not log an error
  // either.
  ChestOpeningAnalytics::SendOpening(ChestRarity::FirstBox,
                                     {std::make_shared<PhysicalReward>("هدفون"), key(2),
                                      power(PowerUpAbility::HIDE_WORD, PowerUpRarity::LEGENDARY)});
  EXPECT_TRUE(log.contains("FreeChest1_Reward-Key, Amount: 2"));
  EXPECT_TRUE(log.contains("FreeChest1_Reward-PowerHideC, Amount: 1"));
  EXPECT_TRUE(log.contains("FreeChest1_Reward-CHEST-FirstBox"));
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

}  // namespace
