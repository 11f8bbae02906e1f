// The special offers' views as the program builds them: the two cards filled
// from a reply (the most valuable offer on the gold card, a single offer with
// the silver card hidden, the price part of the product id), the popup that
// opens by itself and closes by Back without touching other back actions,
// the shop's copy of the view closed by a bought offer, and the icon's pulse.
#include <gtest/gtest.h>

#include "engine/panels/PanelEvents.h"

#include <chrono>
#include <string>
#include <vector>

#include "core/PlayerPrefsUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/testing/UiTesting.h"
#include "json/DateTime.h"
#include "items/ItemAppearance.h"
#include "items/RewardItemValue.h"
#include "menu/MainMenuPanel.h"
#include "shop/SpecialOffersController.h"
#include "shop/SpecialOffersViews.h"
#include "tests/support/ScreenLegibility.h"

namespace {

// One offer of the wire form.
std::string Offer(const std::string& id, int value, const std::string& product, const std::string& end,
                  const std::string& rewards = R"([{"Type": 0, "Value": 100}])") {
  // The reply is built as text because the controller's handler takes it unparsed. The arguments
  // go in without escaping, and rewards must already be a JSON array.
  return R"({"offerType": 0, "id": ")" + id + R"(", "rewards": )" + rewards + R"(, "discount": 10, "value": )" +
         std::to_string(value) + R"(, "offerStyleType": 1, "price": {"Currency": 2, "Value": ")" + product +
         R"("}, "endDate": ")" + end + R"("})";
}

std::string Reply(const std::vector<std::string>& offers) {
  std::string list;
  // The comma goes before each offer except the first. An empty list gives empty brackets, which
  // is the reply for no offers.
  for (const auto& offer : offers) list += (list.empty() ? "" : ",") + offer;
  return R"({"activeOffers": [)" + list + R"(], "userId": "u1"})";
}

// There is no server here: the tests pass reply texts straight to the controller's handler and
// look at the views it fills.
class SpecialOfferViews : public ::testing::Test {
 protected:
  SpecialOfferViews() {
    // The seen offers are kept in these preferences, so the store is in place before the
    // controller is made.
    PlayerPrefsUtility::SetStore(&preferences);
    // The popup adds and removes its back action on this handler, so it exists before the popup
    // does.
    back = &engine::GameObject::create("BackButtonHandler").addComponent<BackButtonHandler>();
    SpecialOffersInitializer::AddTemplates(engine::Resources::current());
    initializer = &SpecialOffersInitializer::Create();
    // One step lets the new objects start before the pointers below are taken from them. The
    // fixture owns none of them.
    t.step();
    controller = SpecialOffersInitializer::offerController.get();
    popup = initializer->popupView.get();
    view = popup->popupView.get();
  }
  // The preferences are destroyed before the engine, which is declared first, so the static
  // pointer is cleared before either goes.
  ~SpecialOfferViews() override { PlayerPrefsUtility::SetStore(nullptr); }

  // A missing text turns into a readable mismatch instead of a crash on a null reference.
  static std::string textOf(const engine::Ref<engine::ui::Text>& text) { return text ? text->text() : "<none>"; }
  static std::string valueOf(const SpecialOffersCardView& card) {
    return card.offerDiscount ? textOf(card.offerDiscount->valueText) : "<none>";
  }

  engine::testing::TestEngine t;
  engine::testing::ScratchFolder folder;
  engine::PreferenceStore preferences{folder.path()};
  BackButtonHandler* back = nullptr;
  SpecialOffersInitializer* initializer = nullptr;
  SpecialOffersController* controller = nullptr;
  SpecialOffersPopup* popup = nullptr;
  SpecialOffersView* view = nullptr;
};

TEST_F(SpecialOfferViews, TheCardsShowTheSortedOffersTheirWorthAndPrice) {
  ASSERT_NE(controller, nullptr);
  struct Case {
    const char* name;
    std::vector<std::string> offers;
    std::string goldId, goldValue, goldPrice;
    bool silverShown;
    std::string silverPrice;
  };
  // The lower offer is sent first, so the gold card is right only if the list was sorted. The
  // price is the part after the dash, with thousands shortened: pack-149000 shows 149, while
  // pack-900 stays 900.
  const std::vector<Case> cases{
      {"two offers",
       {Offer("two", 2, "pack-900", "2099-01-01T00:00:00Z"), Offer("four", 4, "pack-149000", "2099-01-02T00:00:00Z")},
       "four", "4<size=65%>x</size>", "149", true, "900"},
      {"a single offer", {Offer("one", 7, "goldpack-49000", "2099-01-03T00:00:00Z")}, "one", "7<size=65%>x</size>", "49", false, ""},
  };
  // Both cases use the same popup, so the second also proves that a silver card shown before is
  // hidden again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controller->HandleOffersReply(Reply(c.offers));
    // Opens the popup at once, without the delay it has when it opens by itself.
    popup->ShowPopup();
    t.step();
    SpecialOffersCardView& gold = *view->specialOffersCardViewGold;
    SpecialOffersCardView& silver = *view->specialOffersCardViewSilver;
    ASSERT_TRUE(gold.thisItem.has_value());
    EXPECT_EQ(gold.thisItem->Id, c.goldId);
    EXPECT_EQ(valueOf(gold), c.goldValue);
    EXPECT_EQ(textOf(gold.offerPrice), c.goldPrice);
    EXPECT_TRUE(gold.gameObject().activeInHierarchy());
    // This looks at the parents too, so a card counts as shown only while the popup around it is
    // open.
    EXPECT_EQ(silver.gameObject().activeInHierarchy(), c.silverShown);
    if (c.silverShown) {
      EXPECT_EQ(textOf(silver.offerPrice), c.silverPrice);
    }
    popup->DisablePopup();
  }
}

TEST_F(SpecialOfferViews, ThePopupCanBeReadAndTapped) {
  // Both offers carry a chest, coins and keys, so the check sees two fully filled cards.
  controller->HandleOffersReply(
      Reply({Offer("silver", 3, "offersilver-79000", "2099-01-01T00:00:00Z",
                   R"([{"Type": 2, "Value": 1}, {"Type": 0, "Value": 1500}, {"Type": 1, "Value": 10}])"),
             Offer("gold", 5, "offergold-149000", "2099-01-01T00:00:00Z",
                   R"([{"Type": 2, "Value": 2}, {"Type": 0, "Value": 5000}, {"Type": 1, "Value": 30}])")}));
  popup->ShowPopup();
  // Gives the popup time to finish opening before the screen is judged.
  t.runFor(0.5);
  std::vector<std::string> problems = screencheck::check(t.engine(), initializer->gameObject());
  // An amount's cream top layer lies exactly on its ink layers, which carry
  // the number the player reads (and are checked).
  std::erase_if(problems, [](const std::string& problem) {
    // Both parts must match: any other problem with an amount's text, or a different element that
    // draws nothing, still fails the test.
    return problem.find("/RewardItemValue/Value:") != std::string::npos &&
           problem.find("draws nothing") != std::string::npos;
  });
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
}

TEST_F(SpecialOfferViews, AnOfferWithoutAChestKeepsTheCardsChestAndTheRarityDefault) {
  controller->HandleOffersReply(Reply({Offer("plain", 3, "pack-900", "2099-01-01T00:00:00Z",
                                             R"([{"Type": 0, "Value": 500}, {"Type": 1, "Value": 5}])")}));
  // The popup is never opened here: the reply alone fills the cards.
  SpecialOffersCardView& gold = *view->specialOffersCardViewGold;
  EXPECT_EQ(gold.chestRarity, ChestRarity::COMMON);
  int shown = 0;
  // The closed popup makes every place inactive in the hierarchy, so the place's own switch is
  // read. A null place counts as 0, and the coins and the keys make 2.
  for (const auto& place : gold.otherRewardPlaceHolders) shown += place && place->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2);
}

TEST_F(SpecialOfferViews, ThePopupOpensByItselfAndBackClosesOnlyIt) {
  // Stands for another screen's action, registered before the popup adds its own.
  const auto otherAction = back->AddBackAction([] {});
  // A tutorial's step on the screen: the popup waits for it to go.
  engine::GameObject& step = engine::GameObject::create("TutorialStep");
  // The cover is what holds the popup back; the object's name plays no part.
  step.addComponent<engine::ScreenCover>();
  controller->HandleOffersReply(Reply({Offer("a", 2, "pack-900", "2099-01-01T00:00:00Z"),
                                       Offer("b", 4, "pack-1000", "2099-01-01T00:00:00Z")}));
  ASSERT_FALSE(popup->container->activeSelf());
  // The popup's full delay and a margin pass, so the cover is the one thing left that keeps it
  // closed.
  t.runFor(popup->delay + 0.1);
  ASSERT_FALSE(popup->container->activeSelf()) << "opened over the tutorial's step";
  t.engine().destroy(step);
  // The delay has already run out, so two frames are enough for the popup to open once the cover
  // is gone.
  t.step();
  t.step();
  ASSERT_TRUE(popup->container->activeSelf());
  EXPECT_TRUE(controller->popupEnabled);
  // The other screen's action and the popup's own.
  EXPECT_EQ(back->BackActionCount(), 2u);
  EXPECT_TRUE(t.engine().module<engine::PanelEvents>().covered()) << "the menu's own questions wait";

  // Back runs the popup's action and leaves the older one. It also marks a and b as seen, which
  // the end of this test relies on.
  engine::ui::testing::pressBack(t);
  EXPECT_FALSE(popup->container->activeSelf());
  EXPECT_FALSE(t.engine().module<engine::PanelEvents>().covered());
  // A new set while the player has left the menu for a match: not laid
  // over the match.
  engine::GameObject& menu = engine::GameObject::create("MainMenuPanel");
  // The panel exists but is inactive, which is how a player in a match looks to the popup. Earlier
  // in this test there was no panel at all, and the popup did open.
  menu.setActive(false);
  menu.addComponent<MainMenuPanel>();
  controller->HandleOffersReply(Reply({Offer("c", 2, "pack-900", "2099-01-01T00:00:00Z")}));
  // The same wait that was enough before, so a popup still closed was held back by the hidden
  // menu.
  t.runFor(popup->delay + 0.1);
  EXPECT_FALSE(popup->container->activeSelf());
  t.engine().destroy(menu);
  // The seen offers a and b come back in the other order and still count as seen. The stored list
  // follows the sorting, b with 4 before a with 2, and c is not in it because its popup never
  // opened.
  controller->HandleOffersReply(Reply({Offer("b", 4, "pack-1000", "2099-01-01T00:00:00Z"),
                                       Offer("a", 2, "pack-900", "2099-01-01T00:00:00Z")}));
  EXPECT_FALSE(controller->popupEnabled);
  EXPECT_EQ(back->BackActionCount(), 1u);
  EXPECT_TRUE(back->RemoveBackAction(otherAction)) << "the other screen's action stays";
  EXPECT_EQ(PlayerPrefsUtility::GetObjectList<std::string>(SpecialOffersController::SpecialOffersKey),
            (std::vector<std::string>{"b", "a"}));

  // The shop's copy of the view closes when an offer is bought.
  engine::GameObject& shopPage = engine::GameObject::create("ShopPage");
  SpecialOffersView& shopView = SpecialOffersView::Create(shopPage);
  t.step();
  // The static event is raised directly, so one call reaches both copies of the view without a
  // purchase.
  SpecialOffersController::OnOfferBought();
  EXPECT_FALSE(shopView.gameObject().activeSelf());
  EXPECT_FALSE(popup->container->activeSelf());
}

TEST_F(SpecialOfferViews, TheDetailFaceTogglesAndTheCountdownsEndClosesThePopup) {
  // The end is set by the engine's clock, the one runFor moves forward, so it passes in the 3.5
  // seconds run below.
  const std::string soon = json::formatDateTime(t.engine().clock().utcNow() + std::chrono::seconds(3));
  controller->HandleOffersReply(Reply({Offer("a", 2, "pack-900", soon, R"([{"Type": 2, "Value": 1}])")}));
  popup->ShowPopup();
  t.step();
  SpecialOffersCardView& gold = *view->specialOffersCardViewGold;
  // The chest's Value of 1 gives RARE; a card without a chest falls back to COMMON.
  EXPECT_EQ(gold.chestRarity, ChestRarity::RARE);
  ASSERT_TRUE(engine::ui::testing::click(t, gold.detailButton->gameObject()));
  EXPECT_TRUE(gold.detailStateContainer->activeSelf());
  EXPECT_FALSE(gold.defaultStateContainer->activeSelf());
  t.runFor(3.5);
  EXPECT_FALSE(popup->IsOpen()) << "the offer has ended";
  // Closing by the countdown takes the back action away as well; one left behind would swallow a
  // later press of Back.
  EXPECT_EQ(back->BackActionCount(), 0u);
  // Shown again, the card starts on its default face.
  popup->ShowPopup();
  // The test ends the popup on the detail face, so this shows that opening it resets the card.
  t.step();
  EXPECT_TRUE(gold.defaultStateContainer->activeSelf());
  EXPECT_FALSE(gold.detailStateContainer->activeSelf());
}

TEST_F(SpecialOfferViews, TheIconPulsesUntilThePopupIsSeenAndHidesWithoutOffers) {
  engine::GameObject& menu = engine::ui::Canvas::createRoot("Menu").gameObject();
  // The icon is not part of what the initializer creates; it is made by name from a template the
  // fixture registered, under a canvas so that it can be clicked.
  engine::GameObject* made = engine::Resources::current().instantiate(SpecialOffersInitializer::IconTemplate, &menu);
  ASSERT_NE(made, nullptr);
  t.step();
  auto* icon = made->getComponent<SpecialOffersNotificationIcon>();
  ASSERT_NE(icon, nullptr);
  // Hidden until a reply with offers arrives.
  EXPECT_FALSE(made->activeSelf());
  controller->HandleOffersReply(Reply({Offer("a", 2, "pack-900", "2099-01-01T00:00:00Z")}));
  EXPECT_TRUE(made->activeSelf());
  EXPECT_TRUE(icon->Pulsing());
  // The menu made again after a match shows it before its own reply.
  engine::GameObject* again = engine::Resources::current().instantiate(SpecialOffersInitializer::IconTemplate, &menu);
  ASSERT_NE(again, nullptr);
  t.step();
  EXPECT_TRUE(again->activeSelf());
  // Removed so that the first icon is the one left to be clicked.
  t.engine().destroy(*again);
  ASSERT_TRUE(engine::ui::testing::click(t, icon->button->gameObject()));
  t.step();
  EXPECT_TRUE(popup->container->activeSelf()) << "the icon opens the popup at once";
  // Closing the popup counts as seeing it, which is what stops the pulse.
  popup->DisablePopup();
  EXPECT_FALSE(icon->Pulsing());
  // Offer c was never shown, yet the icon stays still: the pulse depends on the popup having been
  // seen in this run, not on the offers' ids.
  controller->HandleOffersReply(Reply({Offer("c", 2, "pack-900", "2099-01-01T00:00:00Z")}));
  EXPECT_FALSE(icon->Pulsing()) << "seen during this run";
  // The empty braces make an empty list, not a list holding one empty offer.
  controller->HandleOffersReply(Reply({}));
  EXPECT_FALSE(made->activeSelf());
}

}  // namespace
