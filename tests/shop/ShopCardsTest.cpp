// The shop's sections and cards without a server: what a card's status line
// shows for each kind of price and state, the section's refill, order,
// bundle dates and reset countdown, and the power-up shelf's counts.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/DataAsset.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "items/Timer.h"
#include "json/Json.h"
#include "network/ServerAndData/UserData.h"
#include "network/converters/RewardConverter.h"
#include "shop/ShopBuyModal.h"
#include "shop/ShopCardTemplates.h"
#include "shop/ShopContentFiller.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "items/ItemAppearance.h"
#include "shop/RotatingCosmetics.h"
#include "shop/ShopBundleInfo.h"
#include "shop/ShopCurrency.h"
#include "shop/ShopItemCard.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPowerUpsContentFiller.h"
#include "tests/items/support/CatalogueFixture.h"
#include "tests/support/ScreenLegibility.h"

using Modules::Shop::Enums::ShopItemCategory;
using Modules::Shop::Models::ShopItem;
using ServerAndData::UserData;

namespace {

ShopItem item(const std::string& text) {
  // The converter is what turns the Type and Value pair of a reward into the matching reward
  // class.
  auto read = json::read<ShopItem>(text, json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
  // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value. A
  // failed read marks the test as failed with the reason, and the test goes on with an empty item.
  EXPECT_TRUE(read) << text << (read ? "" : read.error().describe());
  return read ? *read : ShopItem{};
}

// An item of `category` with a reward {type, value} and a price.
ShopItem item(const std::string& id, ShopItemCategory category, int currency, const std::string& price,
              const std::string& reward, const std::string& extra = "") {
  // The parts are pasted into the JSON without escaping, so ids and prices must not contain
  // quotes. The extra text follows the reward directly and has to bring its own leading comma.
  // Discount is written as 0; tests that need one set it on the item afterwards.
  return item(R"({"Id":")" + id + R"(","Category":)" + std::to_string(static_cast<int>(category)) +
              R"(,"MarketPlace":0,"Price":{"Currency":)" + std::to_string(currency) + R"(,"Value":")" + price +
              R"("},"Discount":0,"Reward":)" + reward + extra + "}");
}

// The outer Type 3 marks a cosmetic reward, the inner one its part: 0 is an eye, 1 a body, 2 a
// cloth and 3 a mouth. The rarity stays 0.
std::string cosmetic(int type, int index) {
  return R"({"Type":3,"Value":{"Type":)" + std::to_string(type) + R"(,"Rarity":0,"Index":)" + std::to_string(index) + "}}";
}

// Writes a time in the form the JSON reader takes back, so dates can be computed from the test
// clock.
std::string iso(engine::UtcTime t) { return json::formatDateTime(t); }

// Replaces the static wallet that the cards read. The owned indices all become eyes. The wallet
// goes through the same reader and converter as the items, and PageHooks clears it at the end of
// the test.
void setWallet(int coins, int keys, const std::vector<int>& ownedIndices = {}) {
  json::Tree shop = {{"coin", coins}, {"key", keys}, {"ownedCosmetics", json::Tree::array()}};
  for (int index : ownedIndices) {
    shop["ownedCosmetics"].push_back({{"Type", 3}, {"Value", {{"Type", 0}, {"Rarity", 0}, {"Index", index}}}});
  }
  auto read = json::read<UserShop>(shop.dump(), json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
  // A failure here leaves this function only; the calling test continues with the wallet
  // unchanged.
  ASSERT_TRUE(read);
  UserData::UserShop = *read;
}

// The reloads the cards and sections ask of the shop page, for one test.
struct PageHooks {
  std::vector<ShopItemCategory> reloads;
  // Member initializers run before the constructor body, so this saves the page's own hook before
  // it is replaced.
  decltype(ShopItemCard::ReloadCategory) pageReload = ShopItemCard::ReloadCategory;
  PageHooks() {
    // The hook captures this object's address, so the object must stay where it is while the hook
    // is installed.
    ShopItemCard::ReloadCategory = [this](ShopItemCategory c) { reloads.push_back(c); };
  }
  ~PageHooks() {
    // Without this the static hook would keep pointing at a destroyed object, and the next reload
    // would write into it.
    ShopItemCard::ReloadCategory = pageReload;
    UserData::UserShop.reset();
  }
};

// The order of the members matters: the engine comes first because the canvas is created in it,
// and since destruction runs backwards, the hooks are put back while the engine still exists.
struct Fixture {
  engine::testing::TestEngine t;
  PageHooks hooks;
  engine::GameObject& canvas = engine::ui::Canvas::createRoot("Shop").gameObject();

  // Dates are taken from the engine's clock, which runFor moves, and not from the system's, so a
  // reset can be reached without waiting.
  engine::UtcTime now() { return t.clock().utcNow(); }
};

// A card without a button counts as not clickable.
bool clickable(const ShopItemCard& card) { return card.button && card.button->interactable(); }
// Looks at the object's own switch and not at its parents', so an object under a hidden parent
// still counts as shown. Null counts as hidden.
bool shown(const engine::GameObject* object) { return object && object->activeSelf(); }

}  // namespace

TEST(ShopItemCard, StatusLineForEachPriceAndState) {
  Fixture f;
  // The amounts sit around the prices below: 300 coins are short of 500, 4 keys just cover 4, and
  // eye 7 is the cosmetic on sale.
  setWallet(300, 4, {7});
  const std::string threeHoursOn = R"(,"ResetDate":")" + iso(f.now() + std::chrono::hours(3)) + R"(")";
  // A reset date in the past means the reward can be had again, so the card has to show its price
  // and not a countdown.
  const std::string lastHour = R"(,"ResetDate":")" + iso(f.now() - std::chrono::hours(1)) + R"(")";
  const std::string coins = R"({"Type":0,"Value":1000})";
  struct Case {
    const char* what;
    ShopItem shopItem;
    bool freeRewardCard;  // the card template with the ad footer
    std::string status;
    bool statusShown, red, currencyShown, isClickable, adFooter, countdown;
  };
  // Currency 0 is coins, 1 keys and 2 the store. A price of 0 is free and -1 is paid by an ad. A
  // merged store price loses its fraction, so 1234.5 shows 1234. A product id without a merged
  // price shows an empty line and no currency, yet the card stays clickable, as does one the
  // player can't afford.
  const Case cases[] = {
      {"coins short of the price", item("coins-500", ShopItemCategory::COIN, 0, "500", coins), false, "500", true, true,
       true, true, false, false},
      {"keys enough", item("keys-10", ShopItemCategory::KEY, 1, "4", R"({"Type":1,"Value":10})"), false, "4", true,
       false, true, true, false, false},
      {"free", item("free-coins", ShopItemCategory::FREE_REWARD, 0, "0", coins), true, "رایگان", true, false, false,
       true, false, false},
      {"paid by an ad", item("ad-coins", ShopItemCategory::FREE_REWARD, 0, "-1", coins), true, "", false, false, false,
       false, true, false},
      {"free reward taken, renewed in 3 hours",
       item("taken", ShopItemCategory::FREE_REWARD, 0, "0", coins, threeHoursOn), true, "", true, false, false, false,
       false, true},
      {"free reward renewed an hour ago", item("renewed", ShopItemCategory::FREE_REWARD, 1, "2", coins, lastHour), true,
       "2", true, false, true, true, false, false},
      {"owned cosmetic", item("eye-7", ShopItemCategory::COSMETIC, 0, "50", cosmetic(0, 7)), false, "خریداری شده", true,
       false, false, false, false, false},
      {"store price merged", item("pack", ShopItemCategory::COIN, 2, "1234.5_tarnwick_coin-500", coins), false, "1234",
       true, false, true, true, false, false},
      {"store price the store never gave", item("pack", ShopItemCategory::COIN, 2, "tarnwick_coin-500", coins), false,
       "", true, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new card, so nothing a former case switched on or off can hide a mistake.
    ShopItemCard& card = c.freeRewardCard ? ShopCards::MakeFreeRewardCard(f.canvas) : ShopCards::MakeItemCard(f.canvas);
    card.SetData(c.shopItem);
    EXPECT_EQ(shown(&card.itemStatus->gameObject()), c.statusShown);
    // A countdown's text changes with the clock, so for that case only its visibility is checked.
    if (c.statusShown && !c.countdown) {
      EXPECT_EQ(card.itemStatus->text(), c.status);
    }
    EXPECT_EQ(card.itemStatus->color() == (engine::Color{1, 0, 0, 1}), c.red);
    // The icon and the bottom part are switched separately, so both must be on for the currency to
    // count as shown.
    EXPECT_EQ(shown(&card.currency->gameObject()) && shown(card.bottomPart.get()), c.currencyShown);
    EXPECT_EQ(clickable(card), c.isClickable);
    EXPECT_EQ(shown(card.adFooter.get()), c.adFooter);
    EXPECT_EQ(shown(&card.timer->gameObject()), c.countdown);
  }
}

TEST(ShopItemCard, AWalletChangeRefilledInPlaceTurnsTheRedPriceWhite) {
  Fixture f;
  // 300 coins against a price of 500, so the card starts out red.
  setWallet(300, 0);
  ShopContentFiller& section = ShopCards::AddSection(f.canvas, "Coins", "سکه");
  section.AddItem(item("coins-500", ShopItemCategory::COIN, 0, "500", R"({"Type":0,"Value":500})"));
  section.Initialize();
  ASSERT_EQ(section.GetCardsReferences().size(), 1u);
  ShopItemCard* card = section.GetCardsReferences()[0].get();
  EXPECT_EQ(card->itemStatus->color(), (engine::Color{1, 0, 0, 1}));

  // Changing the wallet alone doesn't recolour the card; the section has to be initialized again
  // to read it.
  UserData::UserShop->coin = 500;
  section.Initialize();
  ASSERT_EQ(section.GetCardsReferences().size(), 1u);
  // Comparing addresses shows that the card was reused. A section that built new cards would show
  // the right colour too, but would break whatever still points at the old one.
  EXPECT_EQ(section.GetCardsReferences()[0].get(), card) << "the card is refilled in place";
  EXPECT_EQ(card->itemStatus->color(), engine::Color::white());
}

TEST(ShopItemCard, DiscountBadgeAndTapOpenTheBuyModal) {
  Fixture f;
  setWallet(100, 0);
  // The card is never given the page; a tap has to find this panel and the modal set on it.
  auto& page = engine::GameObject::create("ShopPanel").addComponent<Modules::Shop::ShopPanel>();
  page.buyModal = &page.gameObject().addComponent<Modules::Modals::Scripts::ShopBuyModal>();
  ShopItemCard& card = ShopCards::MakeItemCard(f.canvas);
  ShopItem discounted = item("keys-10", ShopItemCategory::KEY, 0, "40", R"({"Type":1,"Value":10})");
  // Set on the item directly, as the JSON helper writes a discount of 0.
  discounted.Discount = 25;
  card.SetData(discounted);
  ASSERT_TRUE(shown(card.promotion.get()));
  EXPECT_EQ(card.promotion->getComponentInChildren<engine::ui::Text>(true)->text(),
            "<size=130%>25% <size=100%>تخفیف");
  card.button->onClick();
  ASSERT_TRUE(page.buyModal->currentItem.has_value()) << "the page's buy modal opened";
  EXPECT_EQ(page.buyModal->currentItem->Id, "keys-10");

  // The same card is filled again, so the badge from the first filling must be switched off
  // explicitly.
  discounted.Discount = 0;
  card.SetData(discounted);
  EXPECT_FALSE(shown(card.promotion.get())) << "a card refilled without a discount drops the badge";
}

TEST(ShopItemCard, ATakenFreeRewardReloadsItsSectionOnceTwoSecondsAfterItsReset) {
  Fixture f;
  ShopItemCard& card = ShopCards::MakeFreeRewardCard(f.canvas);
  // The reset is 10 s away and the reload is due 2 s later, at 12 s. The checks below fall at 11.5
  // s, 12.5 s and 17.5 s.
  const ShopItem taken = item("taken", ShopItemCategory::FREE_REWARD, 0, "0", R"({"Type":0,"Value":1000})",
                              R"(,"ResetDate":")" + iso(f.now() + std::chrono::seconds(10)) + R"(")");
  card.SetData(taken);
  // If each filling added another finish action, the section would be reloaded twice when the
  // countdown ends.
  card.SetData(taken);  // refilled: still one finish action
  f.t.runFor(11.5);
  EXPECT_TRUE(f.hooks.reloads.empty()) << "not before the 2 s after the reset";
  f.t.runFor(1.0);
  EXPECT_EQ(f.hooks.reloads, std::vector<ShopItemCategory>{ShopItemCategory::FREE_REWARD});
  // Five more seconds would reveal a countdown that finishes again or a second action that comes
  // late.
  f.t.runFor(5.0);
  EXPECT_EQ(f.hooks.reloads.size(), 1u);
}

TEST(ShopContentFiller, ASectionEmptiedAndRefilledIsShownAgain) {
  Fixture f;
  ShopContentFiller& section = ShopCards::AddSection(f.canvas, "Keys", "کلید");
  // Initializing an empty section switches its object off, so the later call has to work on an
  // inactive section and switch it on again.
  section.Initialize();
  EXPECT_FALSE(section.gameObject().activeSelf()) << "no items: hidden";

  section.ClearItemList();
  section.AddItem(item("keys-10", ShopItemCategory::KEY, 0, "40", R"({"Type":1,"Value":10})"));
  // The same id on purpose: the list keeps one item and the section builds one card.
  section.AddItem(item("keys-10", ShopItemCategory::KEY, 0, "40", R"({"Type":1,"Value":10})"));
  section.Initialize();
  EXPECT_TRUE(section.gameObject().activeSelf()) << "items again: shown again";
  EXPECT_EQ(section.ShopItems.size(), 1u) << "an id already there is not added twice";
  EXPECT_EQ(section.GetCardsReferences().size(), 1u);
}

TEST(ShopContentFiller, OrdersCosmeticsByPartAndSkipsBundlesNotOnSale) {
  Fixture f;
  ShopContentFiller& cosmetics = ShopCards::AddSection(f.canvas, "Cosmetics", "ظاهر");
  // Added as mouth, eye, body, which are parts 3, 0 and 1. Initialize sorts by part, so the cards
  // come out as 0, 1, 3.
  cosmetics.AddItem({item("mouth", ShopItemCategory::COSMETIC, 0, "10", cosmetic(3, 1)),
                     item("eye", ShopItemCategory::COSMETIC, 0, "10", cosmetic(0, 2)),
                     item("body", ShopItemCategory::COSMETIC, 0, "10", cosmetic(1, 3))});
  cosmetics.Initialize();
  std::vector<std::string> order;
  // The order is read from the cards and not from the item list, as the cards are what the player
  // sees.
  for (const auto& card : cosmetics.GetCardsReferences()) order.push_back(card->thisItem.Id);
  EXPECT_EQ(order, (std::vector<std::string>{"eye", "body", "mouth"}));

  ShopContentFiller& bundles = ShopCards::AddSection(f.canvas, "Bundles", "بسته");
  auto bundle = [&](const char* id, engine::UtcTime from, engine::UtcTime to) {
    return item(id, ShopItemCategory::BUNDLE, 0, "90",
                R"({"Type":6,"Value":{"bannerId":"bundle-a","type":0,"arrivalDate":")" + iso(from) +
                    R"(","endDate":")" + iso(to) + R"(","rewards":[)" + cosmetic(0, 2) + "]}}");
  };
  const auto day = std::chrono::hours(24);
  // One sale starts tomorrow, one runs from yesterday to tomorrow and one ended yesterday. Only
  // the middle one contains the present moment, so one card is built.
  bundles.AddItem({bundle("coming", f.now() + day, f.now() + 2 * day), bundle("on-sale", f.now() - day, f.now() + day),
                   bundle("over", f.now() - 2 * day, f.now() - day)});
  bundles.Initialize();
  ASSERT_EQ(bundles.GetCardsReferences().size(), 1u);
  // This reference is used again after the second Initialize, which holds because a section
  // refills its cards in place.
  ShopItemCard& onSale = *bundles.GetCardsReferences()[0];
  EXPECT_EQ(onSale.thisItem.Id, "on-sale");
  EXPECT_TRUE(clickable(onSale));

  // Up to here the test has set no wallet, so the first filling also covers a player whose wallet
  // isn't known yet. Eye 2 is the bundle's single reward, and owning it makes the whole bundle
  // owned.
  setWallet(0, 0, {2});
  bundles.Initialize();
  EXPECT_EQ(onSale.itemStatus->text(), "خریداری شده") << "every cosmetic of the bundle owned";
  EXPECT_FALSE(clickable(onSale));
}

TEST(ShopContentFiller, TellsItsNextResetAndReloadsTwoSecondsAfterIt) {
  Fixture f;
  ShopContentFiller& section = ShopCards::AddSection(f.canvas, "Chests", "صندوق");
  std::vector<engine::UtcTime> told;
  // Records each time the section announces, so both the value and the number of calls can be
  // checked.
  section.afterload += [&](engine::UtcTime at) { told.push_back(at); };
  const std::string chest = R"({"Type":2,"Value":1})";
  section.AddItem(item("no-reset", ShopItemCategory::CHEST, 0, "10", chest));
  section.Initialize();
  ASSERT_EQ(told.size(), 1u);
  // A section whose items have no reset date still reports, with the NoReset value, so a listener
  // hears from it after each Initialize.
  EXPECT_EQ(told[0], ShopContentFiller::NoReset);

  const auto later = f.now() + std::chrono::minutes(10);
  const auto sooner = f.now() + std::chrono::minutes(9);
  // The later reset is added first, so a section that simply took the first date would fail.
  section.AddItem(item("ten", ShopItemCategory::CHEST, 0, "10", chest, R"(,"ResetDate":")" + iso(later) + R"(")"));
  section.AddItem(item("nine", ShopItemCategory::CHEST, 0, "10", chest, R"(,"ResetDate":")" + iso(sooner) + R"(")"));
  section.Initialize();
  // Each Initialize announces the time again, which makes three entries in all, but the countdown
  // must still end in a single reload.
  section.Initialize();  // restarted: still one finish action
  ASSERT_EQ(told.size(), 3u);
  // The announced time is the earliest reset plus 2 s, the moment of the reload and not of the
  // reset itself.
  EXPECT_EQ(told[1], sooner + std::chrono::seconds(2));
  EXPECT_EQ(told[2], sooner + std::chrono::seconds(2));
  EXPECT_TRUE(section.Timer->gameObject().activeSelf());

  // The reload is due at 9 * 60 + 2 = 542 s. This stops at 541.5 s, in steps of 0.25 s to keep the
  // number of frames down.
  f.t.runFor(9 * 60 + 1.5, 0.25);
  EXPECT_TRUE(f.hooks.reloads.empty()) << "not before 2 s past the earliest reset";
  f.t.runFor(1.0);
  // Runs on to 547.5 s, still before the ten-minute item's reset, so one reload is the right
  // count.
  f.t.runFor(5.0);
  EXPECT_EQ(f.hooks.reloads, std::vector<ShopItemCategory>{ShopItemCategory::CHEST});
}

TEST(ShopPowerUpsContentFiller, CountsWhatThePlayerOwnsOfEachCard) {
  Fixture f;
  ShopPowerUpsContentFiller& shelf = ShopCards::AddPowerUpSection(f.canvas, "PowerUps", "قدرت‌ها");
  shelf.AddItem(item("heal-rare", ShopItemCategory::POWER, 0, "30",
                     R"({"Type":4,"Value":{"Ability":"HEAL","Rarity":"RARE"}})"));
  shelf.AddItem(item("hide-common", ShopItemCategory::POWER, 1, "2",
                     R"({"Type":4,"Value":{"Ability":"HIDE_WORD","Rarity":"COMMON"}})"));
  // The shelf isn't initialized here: handling the reply with the player's power-ups is what
  // builds the cards. The counts are nested by ability and then by rarity.
  ASSERT_TRUE(shelf.HandleUserPowerUp(R"({"userId":"u","ownedPowerUps":{"HEAL":{"rarities":{"RARE":3}}}})"));
  ASSERT_EQ(shelf.InstantiatedCards().size(), 2u);
  // Cards are looked up by item id, and at() throws if the card was never built.
  EXPECT_EQ(shelf.InstantiatedCards().at("heal-rare")->PowerUpQuantityTMPText->text(), "3<size=70%>x</size>");
  EXPECT_EQ(shelf.InstantiatedCards().at("hide-common")->PowerUpQuantityTMPText->text(), "0<size=70%>x</size>")
      << "no entry for the ability";

  // The reply is refused as a whole by returning false. The cards from the last good reply stay,
  // so the shelf doesn't go empty.
  EXPECT_FALSE(shelf.HandleUserPowerUp("{not json")) << "an unreadable reply keeps the cards";
  EXPECT_EQ(shelf.InstantiatedCards().size(), 2u);
}

TEST(ShopCardsLook, EveryKindOfCardReadsOnTheShopsSections) {
  Fixture f;
  // Kept in a variable so that the catalogue stays in place for the whole test; the cosmetic cards
  // take their pictures from it.
  testsupport::BootedCatalogue catalogue{*engine::readDataAsset<CatalogueCards>("items/cards.json")};
  // Chosen so that several states appear in one picture: eye 3 is owned, 300 coins fall short of
  // the 1200 cloth and the 400 key pack, and 2 keys just pay for the mouth.
  setWallet(300, 2, {3});
  engine::GameObject& content = engine::GameObject::create("ShopContent", &f.canvas);
  content.transform().setSize({ShopCards::SectionWidth, 1900});
  // The sections are stacked from the top with a gap of 10, so they are checked in a column as on
  // a page and not on top of each other.
  auto& stack = content.addComponent<engine::ui::VerticalLayoutGroup>();
  stack.setSpacing(10);
  stack.setChildAlignment(engine::ui::ChildAlignment::UpperCenter);

  const auto later = f.now() + std::chrono::hours(5);
  ShopContentFiller& free = ShopCards::AddSection(content, "FreeRewards", "جایزه‌های رایگان");
  // Must be set before Initialize, which builds the cards from it; the free reward card has the ad
  // footer that the plain one lacks.
  free.itemTemplate = &ShopCards::MakeFreeRewardCard;
  // One card to take for free, one paid by an ad and one already taken, whose countdown has 5
  // hours left.
  free.AddItem({item("free-coins", ShopItemCategory::FREE_REWARD, 0, "0", R"({"Type":0,"Value":1000})"),
                item("free-ad-keys", ShopItemCategory::FREE_REWARD, 1, "-1", R"({"Type":1,"Value":1})"),
                item("free-priced-keys", ShopItemCategory::FREE_REWARD, 0, "50", R"({"Type":1,"Value":2})",
                     R"(,"ResetDate":")" + iso(later) + R"(")")});
  free.Initialize();

  ShopContentFiller& coins = ShopCards::AddSection(content, "Coins", "سکه");
  // Combines a merged store price with a fraction and a discount badge, so the longest price and
  // the badge share one card.
  ShopItem discounted = item("coin-pack-large", ShopItemCategory::COIN, 2, "249000.5_coinlarge-249000",
                             R"({"Type":0,"Value":3000})");
  discounted.Discount = 15;
  coins.AddItem({item("coin-pack-small", ShopItemCategory::COIN, 2, "49000_coinsmall-49000", R"({"Type":0,"Value":500})"),
                 discounted, item("key-pack", ShopItemCategory::KEY, 0, "400", R"({"Type":1,"Value":5})")});
  coins.Initialize();

  ShopContentFiller& cosmetics = ShopCards::AddSection(content, "Cosmetics", "ظاهر");
  ShopCards::AddRotatingCosmetics(cosmetics);
  cosmetics.AddItem({item("eye-3", ShopItemCategory::COSMETIC, 0, "500", cosmetic(0, 3)),
                     item("cloth-5", ShopItemCategory::COSMETIC, 0, "1200", cosmetic(2, 5),
                          R"(,"ResetDate":")" + iso(later) + R"(")"),
                     item("mouth-4", ShopItemCategory::COSMETIC, 1, "2", cosmetic(3, 4))});
  cosmetics.Initialize();

  ShopPowerUpsContentFiller& powers = ShopCards::AddPowerUpSection(content, "PowerUps", "قدرت‌ها");
  // The reply below gives 3 of the first card's power-up and nothing for the second, so both a
  // count and a zero are drawn.
  powers.AddItem(item("power-heal-rare", ShopItemCategory::POWER, 0, "200",
                      R"({"Type":4,"Value":{"Ability":"HEAL","Rarity":"RARE"}})"));
  powers.AddItem(item("power-hide-word-common", ShopItemCategory::POWER, 1, "1",
                      R"({"Type":4,"Value":{"Ability":"HIDE_WORD","Rarity":"COMMON"}})"));
  ASSERT_TRUE(powers.HandleUserPowerUp(R"({"userId":"u","ownedPowerUps":{"HEAL":{"rarities":{"RARE":3}}}})"));
  // Gives the layout and the components some frames to settle before the screen is checked.
  f.t.runFor(0.5);

  // Setting SHOP_CARDS_PNG keeps the picture at a chosen path; otherwise it goes to the test's
  // temporary directory.
  const char* out = std::getenv("SHOP_CARDS_PNG");
  const auto problems = screencheck::check(
      f.t.engine(), f.canvas,
      {.picture = out ? std::string(out) : (std::filesystem::path(::testing::TempDir()) / "shop-cards.png").string()});
  // The check returns a list, so a failure prints all the problems found at once.
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
}

TEST(ShopBundleInfo, TheBundlesCardShowsTheViewOfItsTypeWithTwoOfEachPart) {
  Fixture f;
  testsupport::BootedCatalogue catalogue{*engine::readDataAsset<CatalogueCards>("items/cards.json")};
  auto& page = engine::GameObject::create("ShopPanel").addComponent<Modules::Shop::ShopPanel>();
  auto& handlerObject = engine::GameObject::create("BundleInfo", &f.canvas);
  // The handler is reached through the page, just as the buy modal is: the card's info trigger
  // isn't given either one.
  page.bundleInfoHandler = &handlerObject.addComponent<Modules::Shop::ShopBundleInfoHandler>();
  auto& viewObject = engine::GameObject::create("TypeA", &handlerObject);
  auto& view = viewObject.addComponent<Modules::Shop::BundleTypeAView>();
  // Views start hidden; opening the info has to switch on the one that belongs to the bundle's
  // type.
  viewObject.setActive(false);
  view.titleText = &engine::ui::createText(viewObject, "Title");
  view.bannerImage = &engine::ui::createImage(viewObject, "Banner");
  view.firstEye = &ItemAppearance::Create(viewObject, {0, 0}, 100);
  view.secondEye = &ItemAppearance::Create(viewObject, {0, 0}, 100);
  view.firstBody = &ItemAppearance::Create(viewObject, {0, 0}, 100);
  // Only type A gets a view, which leaves the other types for the last check.
  page.bundleInfoHandler->bundleInfoView[BundleType::A] = &view;

  const auto day = std::chrono::hours(24);
  // Three eyes with indices 3, 2 and 1, one body, a banner of index 2 and one part of type 4. Eye
  // 3 takes the first place and eye 2 the second, where eye 1 then replaces it.
  const std::string rewards = cosmetic(0, 3) + "," + cosmetic(0, 2) + "," + cosmetic(0, 1) + "," + cosmetic(1, 1) + "," +
                              cosmetic(6, 2) + "," + cosmetic(4, 0);
  auto bundle = [&](int type) {
    return item("bundle", ShopItemCategory::BUNDLE, 0, "90",
                R"({"Type":6,"Value":{"bannerId":"bundle-starter","type":)" + std::to_string(type) +
                    R"(,"arrivalDate":")" + iso(f.now() - day) + R"(","endDate":")" + iso(f.now() + day) +
                    R"(","rewards":[)" + rewards + "]}}");
  };
  ShopItemCard& card = ShopCards::MakeBundleCard(f.canvas);
  card.SetData(bundle(0));
  // The item carries no title, so this text is looked up from the banner id.
  EXPECT_EQ(card.name->text(), "بستهٔ شروع");
  EXPECT_TRUE(card.timer->gameObject().activeSelf()) << "the sale's countdown";
  EXPECT_TRUE(card.button->interactable());

  // Starts just before the tap, so the message checked below can only come from opening the view.
  engine::LogCapture log;
  card.bundleInfoTrigger->OnClick();
  EXPECT_TRUE(viewObject.activeSelf());
  // Sprites are named by part and index, so the name shows which reward landed in which place.
  EXPECT_EQ(view.firstEye->eye->sprite()->name, "Eye_3");
  EXPECT_EQ(view.secondEye->eye->sprite()->name, "Eye_1") << "a third eye takes the second place";
  EXPECT_EQ(view.firstBody->body->sprite()->name, "Body_1");
  EXPECT_EQ(view.bannerImage->sprite()->name, "Banner_2");
  // The view has no place for the type 4 reward; it is logged and doesn't stop the view from
  // opening.
  EXPECT_TRUE(log.contains("Cosmetic Type is not recognized")) << "the spotlight";

  // Closing first matters: with the view still open, the last check couldn't tell whether type C
  // had shown it.
  page.bundleInfoHandler->CloseModal();
  EXPECT_FALSE(viewObject.activeSelf());
  card.SetData(bundle(2));
  // The handler finds no entry for this type, and the tap must neither crash nor fall back to the
  // type A view.
  card.bundleInfoTrigger->OnClick();
  EXPECT_FALSE(viewObject.activeSelf()) << "type C has no view: nothing is shown";
}
