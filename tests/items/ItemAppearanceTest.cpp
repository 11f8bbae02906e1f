/*
 * Checks how ItemAppearance turns shop items, rewards and plain cosmetics into visible parts, and
 * how prices and amounts become text. The fixture boots a catalogue of test cards, and the tests
 * read each part back as a short name through shown. A shop item clears the card before its reward
 * is drawn, while a bare reward is drawn over what is already there, so the order of SetData calls
 * matters on a reused view. Tests that need a blank card create another one under the same root.
 */
#include "engine/core/Log.h"
#include "engine/testing/TestEngine.h"
#include "items/ItemAppearance.h"
#include "network/content/Rewards.h"
#include "shop/PriceLabel.h"
#include "tests/items/support/CatalogueFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using CosmeticType = ItemConstants::CosmeticType;
using CosmeticRarity = ItemConstants::CosmeticRarity;
using Modules::Shop::Models::Price;
using Modules::Shop::Models::ShopItem;
using CurrencyType = Modules::Shop::Enums::CurrencyType;
namespace ui = engine::ui;

namespace {

ShopItem shopItem(std::string id, std::shared_ptr<IReward> reward) {
  ShopItem item;
  item.Id = std::move(id);
  item.Reward = std::move(reward);
  return item;
}

// What a part shows: its sprite's name when visible, else "-".
std::string shown(const engine::Ref<ui::Image>& image) {
  // A dash stands for a part that is missing or switched off, and a question mark for one that is
  // visible without a sprite, so the two cannot be confused.
  if (!image || !image->gameObject().activeSelf()) return "-";
  return image->sprite() ? image->sprite()->name : "?";
}

// The engine is declared first, so it exists before the catalogue and the objects are made and is
// destroyed after the catalogue. The catalogue is optional because it can be built only once the
// cards have been extended.
class ItemAppearanceTest : public ::testing::Test {
 protected:
  ItemAppearanceTest() {
    CatalogueCards cards = testsupport::fixtureCards();
    // This pack's own amount is 2500 while the tests pair its id with a reward of 500, so the
    // picture and the text can be traced to different sources.
    cards.coinPackCardContainer.resources.push_back({"coins-shop-500", testsupport::pic("C500-shop"), 2500, "2500", {}});
    catalogue.emplace(std::move(cards));
    root = &engine::GameObject::create("Root");
    view = &ItemAppearance::Create(*root, {0, 0}, 240);
  }
  engine::testing::TestEngine t;
  std::optional<testsupport::BootedCatalogue> catalogue;
  engine::GameObject* root = nullptr;
  ItemAppearance* view = nullptr;
};

}  // namespace

TEST_F(ItemAppearanceTest, CoinAndKeyPicturesComeByTheShopItemIdAndTheTextByTheReward) {
  // The picture comes from the pack with this id, the number from the reward: 500 and not the
  // pack's 2500.
  view->SetData(shopItem("coins-shop-500", std::make_shared<CoinReward>(500)));
  EXPECT_EQ(shown(view->coin), "C500-shop");
  EXPECT_EQ(view->description->valueText->text(), "500");
  EXPECT_TRUE(view->description->gameObject().activeSelf());

  // A KEY reward drawn next on the same view: the key pack of that id, the
  // smallest since none has it; the coin stays.
  view->SetData(KeyReward(7));
  EXPECT_EQ(shown(view->key), "K10");
  EXPECT_EQ(shown(view->coin), "C500-shop");
  EXPECT_EQ(view->description->valueText->text(), "7");

  ItemAppearance& quiet = ItemAppearance::Create(*root, {0, 0}, 240);
  // Has to be set before SetData, which decides there whether the amount is shown.
  quiet.NeedDescription = false;
  quiet.SetData(shopItem("unknown-id", std::make_shared<CoinReward>(500)));
  EXPECT_EQ(shown(quiet.coin), "C500") << "an unknown id shows the first coin pack";
  EXPECT_FALSE(quiet.description->gameObject().activeSelf());
}

TEST_F(ItemAppearanceTest, AShopItemClearsTheCardBeforeDrawingItsReward) {
  // Leaves an eye and the default body on the card, so there is something for the shop item to
  // clear.
  view->SetData(CosmeticReward({CosmeticType::Eye, CosmeticRarity::Common, 3}));
  view->SetData(shopItem("bundle-shop", std::make_shared<ChestReward>(ChestRarity::LEGENDARY)));
  EXPECT_EQ(shown(view->eye), "-");
  EXPECT_EQ(shown(view->body), "-");
  EXPECT_EQ(shown(view->chest), "Chest2");
  EXPECT_EQ(view->ItemId, "bundle-shop");
}

// LEGENDARY, the number 2, the text 2 and the rarity's name must all lead to Chest2.
TEST_F(ItemAppearanceTest, AChestValueMayBeARarityItsNumberOrItsName) {
  struct Case {
    RewardValue value;
    std::string sprite;
  };
  const Case cases[] = {{ChestRarity::LEGENDARY, "Chest2"}, {std::int64_t{2}, "Chest2"}, {std::string("2"), "Chest2"},
                        {std::string("LEGENDARY"), "Chest2"}, {std::string("COMMON"), "Chest0"}};
  for (const Case& c : cases) {
    ItemAppearance& card = ItemAppearance::Create(*root, {0, 0}, 240);
    // Starts as COMMON, which draws Chest0, so a value that was not understood would not pass for
    // LEGENDARY.
    ChestReward reward(ChestRarity::COMMON);
    reward.SetValue(c.value);
    card.SetData(reward);
    EXPECT_EQ(shown(card.chest), c.sprite) << c.sprite;
  }
}

TEST_F(ItemAppearanceTest, RewardsItCannotDrawDrawNothingAndWarn) {
  struct Case {
    const char* what;
    std::shared_ptr<IReward> reward;
  };
  // The type still says cosmetic but the value is text, so drawing has to check the value's kind
  // and not trust the type.
  auto wrongKind = std::make_shared<CosmeticReward>(ItemConstants::CosmeticItem{});
  wrongKind->SetValue(std::string("not a cosmetic"));
  auto unknownType = std::make_shared<CoinReward>(5);
  // The cast makes a type with no named value, as a newer server might send.
  unknownType->SetRewardType(static_cast<RewardType>(42));
  const Case cases[] = {
      {"a physical prize", std::make_shared<PhysicalReward>("گوشی همراه")},
      {"a reward type this build does not know", unknownType},
      {"a chest rarity without a card", std::make_shared<ChestReward>(ChestRarity::MYTHIC)},
      {"a power-up without a card", std::make_shared<PowerUpReward>(PowerUpValue(PowerUpAbility::HIDE_WORD, PowerUpRarity::COMMON))},
      {"a cosmetic reward holding text", wrongKind},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so the single warning counted below belongs to this item alone.
    engine::LogCapture log;
    ItemAppearance& card = ItemAppearance::Create(*root, {0, 0}, 240);
    EXPECT_NO_THROW(card.SetData(shopItem("x", c.reward))) << c.what;
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1u) << c.what;
    // Each part is checked, as a half-drawn card would be as wrong as a full one.
    for (const auto* part : {&card.coin, &card.key, &card.chest, &card.powerUp, &card.eye, &card.body, &card.bundleImage}) {
      EXPECT_EQ(shown(*part), "-") << c.what;
    }
    EXPECT_EQ(card.ItemId, "x") << c.what << ": the id is remembered all the same";
  }
}

// An eye needs a body to sit on, so the default one is added. Lights and banners stand alone, and
// a Body item takes the default's place.
TEST_F(ItemAppearanceTest, ACosmeticIsDrawnOnTheDefaultBodyExceptLightsAndBanners) {
  view->SetData(ItemConstants::CosmeticItem{CosmeticType::Eye, CosmeticRarity::Common, 3});
  EXPECT_EQ(shown(view->eye), "Eye_3");
  EXPECT_EQ(shown(view->body), view->defaultBody->name);

  ItemAppearance& light = ItemAppearance::Create(*root, {0, 0}, 240);
  light.SetData(ItemConstants::CosmeticItem{CosmeticType::SpotLight, CosmeticRarity::Common, 1});
  EXPECT_EQ(shown(light.body), "-");
  EXPECT_EQ(shown(light.spotLight), "SpotLight_1") << "no SpotLight card: the part named after it";
  EXPECT_EQ(light.Background->sprite()->name, light.SpotLightBackground->name);

  ItemAppearance& body = ItemAppearance::Create(*root, {0, 0}, 240);
  body.SetData(ItemConstants::CosmeticItem{CosmeticType::Body, CosmeticRarity::Rare, 4});
  EXPECT_EQ(shown(body.body), "Body_4") << "a Body cosmetic replaces the default body";
}

// Dimming sets a fixed alpha by kind of part: 0.3 for power-ups, 0.7 for the eye and the coin,
// while the bundle picture stays at 1. The background gets a whole colour instead.
TEST_F(ItemAppearanceTest, DimmingLeavesPowerUpsFainterThanTheOtherParts) {
  view->ApplyTransparency();
  EXPECT_FLOAT_EQ(view->powerUp->color().a, 0.3f);
  EXPECT_FLOAT_EQ(view->eye->color().a, 0.7f);
  EXPECT_FLOAT_EQ(view->coin->color().a, 0.7f);
  EXPECT_FLOAT_EQ(view->bundleImage->color().a, 1.0f);
  EXPECT_EQ(view->Background->color(), ItemAppearance::DimmedBackground);
}

TEST_F(ItemAppearanceTest, ABundleShowsItsCardAndHidesTheAmount) {
  // Drawn first so that the amount is visible, which makes hiding it the bundle's own doing.
  view->SetData(shopItem("coins-shop-500", std::make_shared<CoinReward>(500)));
  BundleValue bundle;
  bundle.BannerId = "bundle-b";
  view->SetData(BundleReward(bundle));
  EXPECT_EQ(shown(view->bundleImage), "BB");
  EXPECT_FALSE(view->description->gameObject().activeSelf());
}

// The value, its shadow and its overlay are separate texts that must carry the same string. The
// second call also has to drop the mark left by the first.
TEST(RewardItemValueTest, TheMultiplierMarkIsAnXAndASpace) {
  engine::testing::TestEngine t;
  RewardItemValue& value = RewardItemValue::Create(engine::GameObject::create("Root"), {0, 0}, {100, 40}, 20);
  value.SetValue(5, true);
  EXPECT_EQ(value.valueText->text(), "X 5");
  EXPECT_EQ(value.shadowText->text(), "X 5");
  value.SetValue(12, false);
  EXPECT_EQ(value.overlayText->text(), "12");
}

TEST(PriceLabelTest, AStorePriceShowsOnlyOnceMerged) {
  struct Case {
    CurrencyType currency;
    std::string value;
    // No value means there is no price to show yet, which is different from a price of zero, shown
    // as the word for free.
    std::optional<std::string> label;
  };
  const Case cases[] = {
      {CurrencyType::SKU, "12000_tarnwick_coin_500", "12000"},
      {CurrencyType::SKU, "1.0_tarnwick_coin_500", "1"},
      {CurrencyType::SKU, "1234.5_x-1", "1234"},
      {CurrencyType::SKU, "0_x-1", "رایگان"},
      {CurrencyType::SKU, "tarnwick_coin_500", std::nullopt},
      {CurrencyType::SKU, "", std::nullopt},
      {CurrencyType::SKU, "99999999999999999999_x", std::nullopt},
      {CurrencyType::COIN, "400", "400"},
      {CurrencyType::KEY, "0", "رایگان"},
  };
  // A store value holds a price only when a number stands before its first underscore, and the
  // fraction is dropped: 1234.5_x-1 gives 1234. A bare product id or an empty value gives no
  // label, and neither does a number too large for 64 bits, which is not cut down to fit.
  for (const Case& c : cases) {
    EXPECT_EQ(Modules::Shop::Models::PriceLabel(Price{c.currency, c.value}), c.label) << c.value;
  }
}
