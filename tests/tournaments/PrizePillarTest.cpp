// The prize pillars of a board's top places, filled from a tournament's
// top-place rewards against a small card catalogue.
#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "network/content/Rewards.h"
#include "tests/items/support/CatalogueFixture.h"
#include "tests/support/ScreenLegibility.h"
#include "tournaments/boards/TournamentPrizePillar.h"

namespace {

// The fixture wires one pillar by hand. The picture, name, coin block and counter are all under
// the container, so switching the container shows or hides the prize as a whole.
class PrizePillarTest : public testing::Test {
 protected:
  PrizePillarTest() {
    engine::GameObject& root = engine::ui::Canvas::createRoot("Canvas").gameObject();
    engine::GameObject& holder = engine::GameObject::create("Pillar", &root);
    pillar = &holder.addComponent<TournamentPrizePillarHandler>();
    container = &engine::GameObject::create("Rewards", &holder);
    pillar->rewardContainer = container;
    pillar->prize = &engine::ui::createImage(*container, "Prize");
    pillar->prizeName = &engine::ui::createText(*container, "PrizeName");
    coinBlock = &engine::GameObject::create("CoinBlock", container);
    // The coin amount sits in a row of its own inside the coin block, so the tests can watch the
    // block as a whole.
    engine::GameObject& coinRow = engine::GameObject::create("CoinRow", coinBlock);
    pillar->description = &RewardItemValue::Create(coinRow, {0, 0}, {100, 40}, 24);
    counter = &engine::GameObject::create("Counter", container);
    pillar->countText = &engine::ui::createText(*counter, "Count");
    // The container starts hidden, so a successful fill has to show it and a refused one has to
    // leave it hidden.
    container->setActive(false);
  }

  // An empty name means that no picture has been set yet.
  std::string shownSprite() const {
    const auto& sprite = pillar->prize->sprite();
    return sprite ? sprite->name : std::string();
  }

  // Members are built in this order and destroyed in reverse, so the engine is there before the
  // catalogue is booted and is still there when the catalogue goes.
  engine::testing::TestEngine t;
  testsupport::BootedCatalogue catalogue{testsupport::fixtureCards()};
  TournamentPrizePillarHandler* pillar = nullptr;
  engine::GameObject *container = nullptr, *coinBlock = nullptr, *counter = nullptr;
};

// Makes a reward of the concrete type R and returns it as the base pointer that a RewardList
// holds, which keeps the tables below short.
template <class R, class... Args>
std::shared_ptr<IReward> reward(Args... args) {
  return std::make_shared<R>(args...);
}

TEST_F(PrizePillarTest, EachKindOfPrizeShowsItsCardNameAndCounter) {
  // Places count from 1, so place 2 of the coins 900 and 250 shows 250. The counter is hidden for
  // a coin prize of 1 and for a chest. Picture P2 needs the whole list to be physical: with a key
  // at place 2 beside a phone, the key's own card K10 is shown.
  const struct {
    const char* what;
    RewardList rewards;
    int place;
    const char* sprite;
    const char* name;
    const char* count;  // null: the counter is hidden
  } cases[] = {
      {"a coin prize of 1", {reward<CoinReward>(1), reward<CoinReward>(1)}, 1, "C500", "سکه", nullptr},
      {"a coin prize of 250", {reward<CoinReward>(900), reward<CoinReward>(250)}, 2, "C500", "سکه", "250"},
      {"a key prize with its tournament picture", {reward<KeyReward>(50)}, 1, "K50T", "کلید", "50"},
      {"a chest", {reward<CoinReward>(5), reward<ChestReward>(ChestRarity::LEGENDARY)}, 2, "Chest2", "", nullptr},
      {"all physical: the editor's pictures",
       {reward<PhysicalReward>("گوشی همراه"), reward<PhysicalReward>("هدفون")},
       2,
       "P2",
       "هدفون",
       nullptr},
      {"physical among others: not the editor's picture",
       {reward<PhysicalReward>("گوشی همراه"), reward<KeyReward>(10)},
       2,
       "K10",
       "کلید",
       "10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The counter starts in the opposite state to the expected one, so the fill has to switch it
    // in each row. For the single coin it starts shown and must end hidden.
    counter->setActive(c.count == nullptr);
    coinBlock->setActive(true);
    // A refused fill leaves the earlier look in place, so the test stops here and does not compare
    // against the row before.
    ASSERT_TRUE(TournamentPrizePillarHandler::FillPrizePillar(GameMode::PVP_TURN_BASE, c.rewards, c.place, *pillar));
    EXPECT_EQ(shownSprite(), c.sprite);
    EXPECT_EQ(pillar->prizeName->plainText(), c.name);
    EXPECT_TRUE(container->activeSelf());
    EXPECT_TRUE(pillar->prize->gameObject().activeSelf());
    EXPECT_FALSE(coinBlock->activeSelf()) << "the coin description is for the coin-amount look only";
    EXPECT_EQ(counter->activeSelf(), c.count != nullptr);
    // With a null count the counter is hidden and its text is not checked; the null must not reach
    // the comparison either.
    if (c.count) {
      EXPECT_EQ(pillar->countText->plainText(), c.count);
    }
  }
}

TEST_F(PrizePillarTest, APrizeWithoutALookOrAPictureLeavesThePillarAsItWas) {
  // Three different reasons to refuse: a kind of reward with no look, place 3 in a list of one,
  // and a chest for which no picture is found.
  const struct {
    const char* what;
    RewardList rewards;
    int place;
  } cases[] = {
      {"a cosmetic", {reward<CosmeticReward>(ItemConstants::CosmeticItem())}, 1},
      {"a place beyond the list", {reward<CoinReward>(5)}, 3},
      {"a chest without a card", {reward<ChestReward>(ChestRarity::RARE)}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(TournamentPrizePillarHandler::FillPrizePillar(GameMode::PVP_TURN_BASE, c.rewards, c.place, *pillar));
    // Nothing is reset between the rows, because a refused fill must not change the pillar. A row
    // that did change it would fail here.
    EXPECT_FALSE(container->activeSelf());
    EXPECT_EQ(shownSprite(), "");
  }
}

TEST_F(PrizePillarTest, ACoinAmountHidesThePrizeAndShowsTheCoinBlock) {
  // This path takes a bare amount and no reward list. It uses the coin block in place of the
  // picture and name, the reverse of what FillPrizePillar shows.
  pillar->SetupCoinPrizePillar(700);
  EXPECT_TRUE(container->activeSelf());
  EXPECT_TRUE(coinBlock->activeSelf());
  EXPECT_FALSE(pillar->prize->gameObject().activeSelf());
  EXPECT_FALSE(pillar->prizeName->gameObject().activeSelf());
  EXPECT_EQ(pillar->description->valueText->plainText(), "۷۰۰") << "drawn in Persian digits, without the X mark";
  pillar->gameObject().setActive(false);
  EXPECT_FALSE(container->activeSelf()) << "hiding the pillar hides its prize";
}

TEST_F(PrizePillarTest, TheNameAndCounterAreLegible) {
  // The pillar's parent is the canvas root. A dark image on it gives the white text a known
  // background to be checked against.
  engine::GameObject& canvas = pillar->gameObject().transform().parent()->gameObject();
  canvas.addComponent<engine::ui::Image>().setColor({0x2A / 255.f, 0x1F / 255.f, 0x3D / 255.f, 1});
  container->transform().setSize({400, 400});
  pillar->prize->transform().setSize({160, 160});
  // The texts go above and below the picture so that nothing overlaps. With centred pivots the
  // picture reaches 80 from the middle, and a text 60 high at 130 begins at 100, which leaves a
  // gap of 20.
  for (auto [text, y] : {std::pair{pillar->prizeName.get(), 130.f}, std::pair{pillar->countText.get(), -130.f}}) {
    text->transform().setSize({360, 60});
    text->transform().setAnchoredPosition({0, y});
    text->setFontSize(32);
    text->setColor(engine::Color::white());
    text->setAlignment(engine::ui::TextAlignment::Center);
  }
  // The counter gets the container's size, so the offset of -130 for its text is measured in a box
  // as large as the one around the name.
  counter->transform().setSize({400, 400});
  // The prize has to be more than a single item, as 250 is here, or the counter might stay hidden
  // and its text would not be on screen to check.
  ASSERT_TRUE(TournamentPrizePillarHandler::FillPrizePillar(
      GameMode::PVP_TURN_BASE, {reward<KeyReward>(900), reward<KeyReward>(250)}, 2, *pillar));
  // Lets the engine run for a moment after the changes, before the screen is examined.
  t.runFor(0.2);
  // The picture goes to the test's temporary directory, so a failure can be looked at as well as
  // read.
  const auto problems = screencheck::check(
      t.engine(), canvas, {.picture = (std::filesystem::path(::testing::TempDir()) / "prize-pillar.png").string()});
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
}

}  // namespace
