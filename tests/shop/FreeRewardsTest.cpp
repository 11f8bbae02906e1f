// The shop's free-reward features without a server: the shop tab's badge
// (red dot and heartbeat) as free rewards come and go and tabs change, the
// rotating cosmetics across a section reset on a fake clock, the
// free-reward counters, and the price button.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/PlayerPrefsUtility.h"
#include "core/SaveFileUtility.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "json/Json.h"
#include "network/ServerAndData/UserData.h"
#include "network/converters/RewardConverter.h"
#include "services/RewardedAdButton.h"
#include "shop/BuyButton.h"
#include "shop/FreeRewardCounters.h"
#include "shop/RotatingCosmetics.h"
#include "shop/ShopCardTemplates.h"
#include "shop/ShopContentFiller.h"
#include "shop/ShopCurrency.h"
#include "shop/ShopNotification.h"

using Modules::Shop::Enums::ShopItemCategory;
using Modules::Shop::Models::ShopItem;
using ServerAndData::UserData;

namespace {

// Feeds the shop components with items read from JSON and moves a fake clock to see them react.
// Stores lends its own preferences and save file to the static utilities, so a test that touches
// saved values or the wallet holds one for its whole length. Badge joins a ShopNotification to a
// flag that plays the part of the active tab. The badge notices a changed wallet at its periodic
// checks, hence the runs of just over three seconds, while a tab change shows after a single step.
ShopItem freeItem(const std::string& id, int rewardType, std::optional<engine::UtcTime> resetDate) {
  // The object is left open after the reward so that the reset date can still be appended; the
  // closing brace is added last.
  std::string text = R"({"Id":")" + id +
                     R"(","Category":1,"MarketPlace":0,"Price":{"Currency":0,"Value":"0"},"Discount":0,"Reward":{"Type":)" +
                     std::to_string(rewardType) + R"(,"Value":1000})";
  // Without a date the key is missing altogether, not written as null.
  if (resetDate) text += R"(,"ResetDate":")" + json::formatDateTime(*resetDate) + R"(")";
  text += "}";
  auto read = json::read<ShopItem>(text, json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
  // An ASSERT cannot be used in a function that returns a value, so a failed read is recorded here
  // and an empty item returned.
  EXPECT_TRUE(read) << text;
  return read ? *read : ShopItem{};
}

// The utilities keep plain pointers to the members here. The destructor body clears them before
// the members themselves are destroyed, so nothing points at a store that is gone.
struct Stores {
  engine::testing::TestEngine t;
  engine::PreferenceStore prefs;
  engine::SaveFile save;
  Stores() {
    PlayerPrefsUtility::SetStore(&prefs);
    SaveFileUtility::SetFile(&save);
  }
  ~Stores() {
    PlayerPrefsUtility::SetStore(nullptr);
    SaveFileUtility::SetFile(nullptr);
    // The wallet is static; without this reset the next test would begin with this one's rewards.
    UserData::UserShop.reset();
  }
};

// The shop tab's badge as the tab bar adds it.
struct Badge {
  // Declared ahead of the badge because its callback reads this flag, and members are initialised
  // in declaration order.
  bool shopTabActive = false;
  ShopNotification& badge;
  engine::ui::Image& dot;
  engine::ui::Animator& animator;

  // The callback captures `this`, so a Badge has to stay in place as long as its notification may
  // ask. The dot and the animator are taken from the badge, which therefore has to be initialised
  // before them.
  explicit Badge(engine::GameObject& tab)
      : badge(ShopNotification::AddTo(tab, [this] { return shopTabActive; })),
        dot(*badge.notificationBack),
        animator(*badge.animator) {}
  bool beating() const { return badge.WasPlayingAnimation(); }
};

}  // namespace

TEST(ShopNotification, RedDotAndHeartbeatFollowTheFreeRewardsAndTheShopTab) {
  Stores s;
  auto& tab = engine::GameObject::create("ShopTab");
  // The tab is inactive while the badge is added, so the badge first becomes active at
  // setActive(true), fully wired.
  tab.setActive(false);
  Badge b(tab);
  const auto now = s.t.clock().utcNow();
  tab.setActive(true);
  s.t.step();
  EXPECT_FALSE(b.dot.gameObject().activeSelf()) << "no wallet yet: nothing is ready";

  UserShop shop;
  shop.freeShopItems = {freeItem("gift", 0, now + std::chrono::seconds(5))};
  UserData::UserShop = shop;
  // Ends about 3.1 seconds in, with the reset at 5 seconds still ahead; the next run ends at about
  // 6.1 seconds, past it.
  s.t.runFor(3.1);
  EXPECT_FALSE(b.dot.gameObject().activeSelf()) << "the only reward still counts down";

  s.t.runFor(3.0);  // the reset passed on the home tab: the next check sees it
  EXPECT_TRUE(b.dot.gameObject().activeSelf());
  EXPECT_TRUE(b.beating());
  EXPECT_EQ(b.animator.currentState(), ShopNotification::HeartBeatState);
  s.t.runFor(0.2);
  EXPECT_GT(b.dot.transform().localScale().x, 1.05f) << "the dot swells with the beat";

  b.shopTabActive = true;
  s.t.step();
  EXPECT_FALSE(b.beating()) << "the shop tab is active";
  // Stopping has to put the scale back to exactly 1, not leave the dot at whatever size the beat
  // had reached.
  EXPECT_EQ(b.dot.transform().localScale().x, 1.0f);
  EXPECT_EQ(b.animator.currentState(), ShopNotification::EmptyState);
  s.t.runFor(3.1);
  // The dot and the heartbeat are separate: the reward is still ready, so the dot stays while the
  // shop tab silences only the beat.
  EXPECT_TRUE(b.dot.gameObject().activeSelf());
  EXPECT_FALSE(b.beating()) << "checks keep the heartbeat off on the shop tab";
  b.shopTabActive = false;
  s.t.step();
  EXPECT_TRUE(b.beating()) << "leaving the shop tab";

  // Counted from the start of the test, so the reset is still nearly a day ahead and the reward is
  // no longer ready.
  UserData::UserShop->freeShopItems = {freeItem("gift", 0, now + std::chrono::hours(24))};
  s.t.runFor(3.1);
  EXPECT_FALSE(b.dot.gameObject().activeSelf()) << "every reward counting down";
  EXPECT_FALSE(b.beating());

  // A reward with no reset date counts as ready straight away.
  UserData::UserShop->freeShopItems = {freeItem("gift", 0, std::nullopt)};
  s.t.runFor(3.1);
  EXPECT_TRUE(b.beating());
  tab.setActive(false);
  // No step comes in between, so hiding the tab has to stop the beat by itself.
  EXPECT_FALSE(b.beating()) << "a hidden button stops its heartbeat";
}

TEST(RotatingCosmetics, FirstThreeThenTheAdsThreeUntilTheSectionResets) {
  Stores s;
  auto& canvas = engine::ui::Canvas::createRoot("Shop").gameObject();
  ShopContentFiller& section = ShopCards::AddSection(canvas, "Cosmetics", "ظاهر");
  RotatingCosmetics& rotation = ShopCards::AddRotatingCosmetics(section);
  RewardedAdButton& ad = *rotation.adButton;
  EXPECT_EQ(ad.placement, "ShopRotatingCosmetics");

  const auto start = s.t.clock().utcNow();
  const auto tomorrow = start + std::chrono::hours(24);
  // Empties and refills the section, as a new visit to the shop would, with all six items sharing
  // one reset date. The ASSERT inside leaves only this lambda, not the whole test.
  auto fill = [&](engine::UtcTime reset) {
    section.ClearItemList();
    for (int i = 0; i < 6; ++i) {
      std::string text = R"({"Id":"c)" + std::to_string(i) +
                         R"(","Category":0,"MarketPlace":0,"Price":{"Currency":0,"Value":"10"},"Discount":0,)"
                         R"("ResetDate":")" + json::formatDateTime(reset) +
                         R"(","Reward":{"Type":3,"Value":{"Type":0,"Rarity":0,"Index":)" + std::to_string(10 + i) + "}}}";
      auto read = json::read<ShopItem>(text, json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
      ASSERT_TRUE(read) << text;
      section.AddItem(*read);
    }
    // Called after all six items are in, so the section is set up with its complete list.
    section.Initialize();
  };
  // Gives the positions of the visible cards counted from one: cards 0, 1 and 2 being active reads
  // {1, 2, 3}.
  auto shown = [&] {
    std::vector<int> visible;
    const auto& cards = section.GetCardsReferences();
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (cards[i]->gameObject().activeSelf()) visible.push_back(static_cast<int>(i) + 1);
    }
    return visible;
  };

  fill(tomorrow);
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3})) << "first visit";
  EXPECT_TRUE(ad.Interactable());
  // What is stored is the reset in local time plus two seconds, as a tick count written out as
  // text.
  EXPECT_EQ(PlayerPrefsUtility::GetString(RotatingCosmetics::CachedTimeKey),
            std::to_string(RotatingCosmetics::TicksOf(s.t.clock().toLocal(tomorrow + std::chrono::seconds(2)))));

  // Brings out the second three, stores the watched mark and disables the button. The mark is what
  // lets the choice survive the refill a minute later.
  ad.TestButton();
  EXPECT_EQ(shown(), (std::vector<int>{4, 5, 6}));
  EXPECT_TRUE(PlayerPrefsUtility::HasKey(RotatingCosmetics::AdWatchedKey));
  EXPECT_FALSE(ad.Interactable());

  s.t.runFor(60);
  fill(tomorrow);  // the shop opened again before the reset
  EXPECT_EQ(shown(), (std::vector<int>{4, 5, 6}));

  // Five seconds past the reset is also three seconds past the stored moment, which lies two
  // seconds after it, so the old rotation has run out.
  s.t.clock().setUtc(tomorrow + std::chrono::seconds(5));
  fill(tomorrow + std::chrono::hours(24));  // the section's next rotation
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(PlayerPrefsUtility::HasKey(RotatingCosmetics::AdWatchedKey));
  // The button was switched off in the last rotation, so it gets half a second to come back before
  // it is checked.
  s.t.runFor(0.5);
  EXPECT_TRUE(ad.Interactable());

  // A section without reset dates keeps the stored rotation.
  const std::string cached = PlayerPrefsUtility::GetString(RotatingCosmetics::CachedTimeKey);
  // Called directly with the value for no reset: neither the stored time nor the visible cards may
  // change.
  rotation.HideExtraObjects(ShopContentFiller::NoReset);
  EXPECT_EQ(PlayerPrefsUtility::GetString(RotatingCosmetics::CachedTimeKey), cached);
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3}));
}

TEST(RotatingCosmetics, TicksCountFromYearOne) {
  using date::local_days;
  using namespace date::literals;
  // A tick is 100 nanoseconds. From the start of year one to 1970 there are 719162 days, or
  // 62135596800 seconds, and ten million ticks a second give this number.
  EXPECT_EQ(RotatingCosmetics::TicksOf(RotatingCosmetics::LocalTime{local_days{1970_y / 1 / 1}}), 621355968000000000);
  // An afternoon hour, so a conversion that kept only the date would fail the round trip.
  const auto time = RotatingCosmetics::LocalTime{local_days{2024_y / 3 / 5}} + std::chrono::hours(14);
  EXPECT_EQ(RotatingCosmetics::TimeOfTicks(RotatingCosmetics::TicksOf(time)), time);
  EXPECT_EQ(RotatingCosmetics::TimeOfTicks(0), std::nullopt) << "year one is outside the clock's range";
}

// CountPurchase returns the new total for the kind of reward taken, or nothing when the item does
// not count. Coins (type 0) and keys (type 1) have separate totals in the save file, so the first
// key reward gives 1 although two coin rewards came before it.
TEST(FreeRewardCounters, CountEachTakenCoinOrKeyRewardAndNothingElse) {
  Stores s;
  const auto now = s.t.clock().utcNow();
  EXPECT_EQ(FreeRewardCounters::CountPurchase(freeItem("gift", 0, std::nullopt)), 1);
  // A reset date makes no difference to the count.
  EXPECT_EQ(FreeRewardCounters::CountPurchase(freeItem("gift", 0, now + std::chrono::hours(24))), 2);
  EXPECT_EQ(s.save.get<int>(FreeRewardCounters::CoinCountKey, 0), 2);
  EXPECT_EQ(FreeRewardCounters::CountPurchase(freeItem("keys", 1, std::nullopt)), 1);
  EXPECT_EQ(s.save.get<int>(FreeRewardCounters::KeyCountKey, 0), 1);

  EXPECT_EQ(FreeRewardCounters::CountPurchase(freeItem("chest", 2, std::nullopt)), std::nullopt)
      << "a chest is neither coins nor keys";
  // Starts as a coin reward that would count and changes only the category, so the category alone
  // must be why it is refused.
  ShopItem notFree = freeItem("pack", 0, std::nullopt);
  notFree.Category = ShopItemCategory::COIN;
  EXPECT_EQ(FreeRewardCounters::CountPurchase(notFree), std::nullopt);
  // Still 2, so neither refused item touched the stored total.
  EXPECT_EQ(s.save.get<int>(FreeRewardCounters::CoinCountKey, 0), 2);
}

// One button goes from free to priced, so the second half also shows that the currency icon comes
// back after being hidden.
TEST(BuyButton, FreeHidesTheCurrencyAndAPriceShowsIt) {
  engine::testing::TestEngine t;
  engine::ui::Button& button = engine::ui::createButton(engine::GameObject::create("Root"), "Buy");
  auto& buy = button.gameObject().addComponent<Modules::Shop::BuyButton>();
  buy.priceValueText = &engine::ui::createText(button.gameObject(), "Price");
  buy.currencyImage = &engine::ui::createImage(button.gameObject(), "Icon").gameObject().addComponent<Modules::Shop::ShopCurrency>();
  // The component finds the button on its own object; nothing in the test hands it over.
  EXPECT_EQ(buy.Button(), &button);
  buy.UpdatePriceValue(0);
  EXPECT_EQ(buy.priceValueText->text(), "Free") << "the localised key without a table";
  EXPECT_FALSE(buy.currencyImage->gameObject().activeSelf());
  buy.UpdatePriceValue(1500);
  EXPECT_EQ(buy.priceValueText->text(), "1500");
  EXPECT_TRUE(buy.currencyImage->gameObject().activeSelf());
}
