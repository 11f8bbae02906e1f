// The rate-us flow: when the prompt is asked for ("UserRating", "rateLater"
// across days, a "rateLater" that does not parse), what a claim reply
// stores, where a rating goes (the store or the thank-you notice), and the
// prompt waiting while a popup covers the menu.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/PlayerPrefsUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/GameObject.h"
#include "menu/pages/RateUs.h"
#include "network/ServerAndData/UserData.h"
#include "network/dto/UserShop.h"
#include "platform/android/RecordingDevice.h"
#include "shop/CafeBazaar.h"
#include "engine/panels/PanelEvents.h"
#include "tests/menu/pages/PagesFixture.h"

namespace {

using ServerAndData::UserData;

using Menu::Pages::RateUsController;
using Menu::Pages::RateUsView;

// Drives the rating prompt through a real view and controller on the menu fixture, with server
// replies handed in as JSON text and the clock moved by hand. A reply that offers the panel shows
// the prompt, a submitted rating closes it, and the claim reply then decides what is stored and
// which page or notice follows. Stored preferences, the clock and the single view are shared by
// the cases of a test, so the loops clear what an earlier case left before they check the next.
class RateUsTest : public menu::test::PagesFixture {
 protected:
  RateUsTest() {
    auto& market = engine::GameObject::create("Marketplace").addComponent<CafeBazaar>();
    market.appPageUrl = "https://store.example/app";
    host = &engine::GameObject::create("Menu");
  }
  // Built on first use and then reused, so later calls in a test act on the same prompt. The two
  // limits are fixed here because the case tables depend on them: a wait of 3 days, and 3 stars as
  // the highest rating tried that still leads to the notice.
  RateUsView& view() {
    if (!prompt) {
      prompt = &RateUsView::Create(*host);
      prompt->daysLater = 3;
      prompt->fakeSendThreshold = 3;
    }
    return *prompt;
  }
  void advanceDays(double days) {
    // The cast is needed because fractional days don't convert implicitly to the clock's integer
    // ticks. 0.5 days becomes 43200 seconds.
    t.clock().setUtc(t.clock().utcNow() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                               std::chrono::duration<double, std::ratio<86400>>(days)));
  }
  static constexpr const char* Available =
      R"({"ratingRewardClaimed":false,"showRatingPanel":true,"rateAppRewards":[{"Type":0,"Value":300},{"Type":1,"Value":2}]})";

  engine::GameObject* host = nullptr;
  RateUsView* prompt = nullptr;
};

TEST_F(RateUsTest, TheServerIsAskedOnlyWithoutARatingAndOutsideTheRateLaterWait) {
  struct Case {
    const char* name;
    bool rated;
    std::optional<std::string> rateLater;  // "now": written now
    double daysLater;                      // days passed after writing it
    bool asks;
  };
  const Case cases[] = {
      {"nothing stored", false, std::nullopt, 0, true},
      {"rated", true, std::nullopt, 0, false},
      {"later, the same day", false, "now", 0.5, false},
      {"later, two days and 23 hours", false, "now", 2.99, false},
      {"later, three whole days", false, "now", 3.01, true},
      {"later that does not parse", false, "next Tuesday", 0, true},
      {"rated and later, long ago", true, "now", 30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefsUtility::DeleteAll();
    if (c.rated) PlayerPrefsUtility::SetInt(RateUsController::UserRatingKey, 4);
    if (c.rateLater) {
      // "now" is turned into text inside the loop, since the clock has already been moved by the
      // cases before this one and is not set back.
      PlayerPrefsUtility::SetString(RateUsController::RateLaterKey,
                                    *c.rateLater == "now" ? RateUsController::LocalDateTimeText() : *c.rateLater);
    }
    advanceDays(c.daysLater);
    EXPECT_EQ(view().Controller()->CheckRatingAvailable(), c.asks);
    // A waiting "rateLater" must survive the check, while one that has run out or can't be read
    // must be deleted when the server is asked. With a rating stored the key stays whatever its
    // age: the last case is 30 days old and still keeps it.
    const bool laterRemains = c.rateLater && !c.asks && !c.rated;
    EXPECT_EQ(PlayerPrefsUtility::HasKey(RateUsController::RateLaterKey), laterRemains || (c.rateLater && c.rated));
  }
}

TEST_F(RateUsTest, RateLaterIsTheLocalTimeInIso8601) {
  const std::string text = RateUsController::LocalDateTimeText();
  // Only the length is compared, because the time itself depends on the test clock: 19 characters
  // of date and time plus 6 of offset.
  EXPECT_EQ(text.size(), std::string("2026-12-30T08:00:00+03:30").size()) << text;
  EXPECT_EQ(text.substr(19), "+03:30") << "the device's zone, Tehran";
  EXPECT_EQ(RateUsController::WholeDaysSince(text), 0);
  advanceDays(2.5);
  // Days are cut down to whole ones, not rounded, so 2.5 gives 2. This is why 2.99 days still
  // waits and 3.01 does not.
  EXPECT_EQ(RateUsController::WholeDaysSince(text), 2);
  EXPECT_EQ(RateUsController::WholeDaysSince("30/12/2026 08:00"), std::nullopt);
}

TEST_F(RateUsTest, ReplySaysClaimedStoresTheRatingAndShowsNothing) {
  RateUsView& rate = view();
  // The claimed flag wins although the same reply also asks for the panel. No stars are known
  // here, so 1 is stored merely to mark the player as having rated.
  rate.Controller()->HandleAvailability(R"({"ratingRewardClaimed":true,"showRatingPanel":true,"rateAppRewards":[]})");
  EXPECT_EQ(PlayerPrefsUtility::GetInt(RateUsController::UserRatingKey, 0), 1);
  EXPECT_FALSE(rate.PromptShown());
  // The prompt opens even though a rating is stored by now: the stored rating is consulted before
  // asking the server, not when its reply is handled.
  rate.Controller()->HandleAvailability(Available);
  EXPECT_TRUE(rate.PromptShown());
  EXPECT_EQ(rate.Controller()->Rewards().size(), 2u);
}

TEST_F(RateUsTest, OnlyAGrantedClaimWithItsShopStoresTheRatingAndOpensTheStoreOrTheNotice) {
  auto* device = platform::android::Android::current().recorder();
  const std::string shop = R"({"userShop":{"coin":800,"key":5,"inbox":[],"ownedCosmetics":[],"freeShopItems":[],"inventory":[]}})";
  struct Case {
    const char* name;
    int stars;
    int status;
    std::string response;
    bool stored;
    bool store;   // the store's page opened
    bool notice;  // the thank-you notice shown
  };
  const Case cases[] = {
      {"granted, five stars", 5, 200, shop, true, true, false},
      {"granted, at the threshold", 3, 200, shop, true, false, true},
      {"refused", 5, 409, R"({"error":"claimed"})", false, false, false},
      {"granted without a shop", 5, 200, R"({"reward":true})", false, false, false},
      {"granted, unreadable", 5, 200, "{", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefsUtility::DeleteAll();
    device->storePages.clear();
    device->openedUrls.clear();
    RateUsView& rate = view();
    // The notice shown by the threshold case would otherwise still be active in the refused case
    // after it.
    rate.successNotification->setActive(false);
    rate.Controller()->HandleAvailability(Available);
    rate.OnRatingClicked(c.stars);
    rate.OnSubmitClicked();
    // The prompt closes on submit, before the claim's outcome is known, and so also when the claim
    // is refused.
    EXPECT_FALSE(rate.PromptShown());
    rate.Controller()->HandleClaim(c.status, c.response);
    EXPECT_EQ(PlayerPrefsUtility::HasKey(RateUsController::UserRatingKey), c.stored);
    if (c.stored) {
      EXPECT_EQ(PlayerPrefsUtility::GetInt(RateUsController::UserRatingKey, 0), c.stars);
    }
    // The store may be reached through its own page or a plain URL. Adding both lists accepts
    // either way but fails if both are used.
    EXPECT_EQ(device->storePages.size() + device->openedUrls.size(), c.store ? 1u : 0u);
    EXPECT_EQ(rate.successNotification->activeSelf(), c.notice);
    // Checked for granted cases alone, as the wallet of 800 coins set by an earlier case is not
    // cleared and would prove nothing for a failed one.
    if (c.stored) {
      EXPECT_EQ(UserData::GetUserShop()->coin, 800);
    }
  }
  // The reveal shows the rewards the prompt announced.
  view().ShowRewards();
  ASSERT_TRUE(view().ShownModal());
  EXPECT_EQ(view().ShownModal()->rarity, ChestRarity::MYTHIC);
}

TEST_F(RateUsTest, ThePromptWaitsWhileAPopupCoversTheMenuAndBackGoesToThePopup) {
  engine::PanelEvents& popups = t.engine().module<engine::PanelEvents>();
  BackButtonHandler* back = BackButtonHandler::Instance();
  ASSERT_NE(back, nullptr);
  popups.coverOpened();
  view().Controller()->HandleAvailability(Available);
  t.step(0.02);
  EXPECT_FALSE(view().PromptShown()) << "asked while the popup was open";
  EXPECT_FALSE(back->lockBack()) << "Back must close the popup";

  popups.coverClosed();
  t.step(0.02);
  EXPECT_TRUE(view().PromptShown());
  EXPECT_TRUE(back->lockBack());

  // The popup opening over the prompt (it opens after a delay) hides it again.
  popups.coverOpened();
  t.step(0.02);
  EXPECT_FALSE(view().PromptShown());
  EXPECT_FALSE(back->lockBack());
  popups.coverClosed();
  t.step(0.02);
  EXPECT_TRUE(view().PromptShown());

  view().OnLaterClicked();
  t.step(0.02);
  EXPECT_FALSE(view().PromptShown());
  EXPECT_FALSE(back->lockBack());
  // Closing a cover is what brought the waiting prompt back above, so a popup passing by after the
  // answer must not revive it.
  popups.coverOpened();
  popups.coverClosed();
  t.step(0.02);
  EXPECT_FALSE(view().PromptShown()) << "a prompt answered stays closed";
}

TEST_F(RateUsTest, SliderValuesSelectStars) {
  RateUsView& rate = view();
  // The values fit one star per 4 units, counted from 1: 7.9 / 4 cuts down to 1 and gives 2 stars,
  // while 16 / 4 gives 5.
  for (auto [value, stars] : {std::pair{0.f, 1}, std::pair{3.99f, 1}, std::pair{7.9f, 2}, std::pair{16.f, 5}}) {
    rate.OnSliderChange(value);
    EXPECT_EQ(rate.currentRating, stars) << value;
  }
}

}  // namespace
