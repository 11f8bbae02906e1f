// The shop's sections against the local game server (the CTest fixture
// shop_devserver), once per connection type: the power-up shelf counts the
// server's stock and loads once, and the free rewards of the wallet are
// taken free, after a rewarded ad and for a price, then count down.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/SaveFileUtility.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "items/Timer.h"
#include "json/Json.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/content/CosmeticSaveTypes.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardedAdHandler.h"
#include "shop/ShopCardTemplates.h"
#include "shop/ShopContentFiller.h"
#include "shop/ShopItemCard.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPowerUpsContentFiller.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/network/support/NetworkTest.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using Modules::AdManager::Models::AdManager;
using Modules::AdManager::Models::AdManagerBase;
using Modules::AdManager::Models::AdManagers;
using Modules::AdManager::Models::AdPlacement;
using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Shop::ShopPanel;
using Modules::Shop::Models::ShopItem;
using network::test::DevserverControl;
using ServerAndData::UserData;

// Throws on text that does not parse, which ends the test with the parser's description. The
// converter lets the power-up rewards, whose Value is an object, be read.
ShopItem Read(const std::string& text) {
  auto item = json::read<ShopItem>(text, json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
  if (!item) throw std::runtime_error(item.error().describe());
  return std::move(*item);
}

// A rewarded-ad network that pays out as soon as it is asked.
class PayingNetwork : public AdManagerBase {
 public:
  std::vector<AdPlacement> asked;
  // The callback runs inside the request, so the reward is granted before this call returns and a
  // test needs no wait for the ad itself. Without an AdManager instance the request is recorded
  // and nothing is paid.
  void GetRewardedAd(AdPlacement placement) override {
    asked.push_back(placement);
    if (AdManager::instance) AdManager::instance->RewardedAdCallback();
  }
  void GetNativeAd(AdPlacement) override {}
  void GetNativeAd(AdPlacement, NativeAdBanner&) override {}
};

// Gives each test a fresh player on the local server, a page without a template and an empty
// canvas to which the test adds the one section it needs. Purchases go through `bought`, which
// judges them by the notices shown, while loadWallet fetches the free rewards that fill a section.
// Expected request counts are scaled by transports(), since both links carry each request in the
// combined mode. The ad handler, the wallet and the save file are static, so the destructor resets
// them.
class ShopSectionsOnServer : public network::test::NetworkTest, public testing::WithParamInterface<ConnectionType> {
 protected:
  ShopSectionsOnServer() {
    static int next = 0;
    links.userId = "5ec71000" + std::to_string(::getpid()) + "p" + std::to_string(++next);
    links.connectionType = GetParam();
    control.post("player", {{"userId", links.userId}});
    bootTransports(GetParam(), control.port());
    save.addHandler(std::make_unique<CosmeticItemSaveType>());
    save.addHandler(std::make_unique<CosmeticRewardSaveType>());
    SaveFileUtility::SetFile(&save);
    page = &engine::GameObject::create("ShopPanel").addComponent<ShopPanel>();
    page->loadingOverlay = &engine::GameObject::create("LoadingOverlay");
    page->loadingOverlay->setActive(false);
    t.step();
    page->onPanelShown();
  }
  ~ShopSectionsOnServer() override {
    control.post("faults/clear", {{"userId", links.userId}});
    // The handler set by the ad test captures this fixture, so it must not outlive it.
    RewardedAdHandler::BuyItem = nullptr;
    stopTransports();
    SaveFileUtility::SetFile(nullptr);
    UserData::UserShop.reset();
    ShopPanel::LatestItemToBuy.reset();
  }

  void wallet(int coin, int key) {
    control.post("inventory", {{"userId", links.userId}, {"coin", coin}, {"key", key}});
  }
  int transports() const { return GetParam() == ConnectionType::RestAndSocket ? 2 : 1; }
  // Buys through the shop page and waits for its notice and any twin reply.
  bool bought(const std::function<void()>& buy) {
    // Several purchases run in one test. Without clearing, the previous success would end the wait
    // at once and make the count 2.
    links.shown.clear();
    links.open.clear();
    buy();
    const bool shown = settle([&] { return links.shownCount("shopBuySuccess") + links.shownCount("shopBuyFailed") > 0; });
    drain(300);
    // True for exactly one success. A refusal, a second success from the twin reply and a wait
    // that runs out all give false.
    return shown && links.shownCount("shopBuySuccess") == 1;
  }
  // The wallet as get_user_shop gives it now, also stored as the page would
  // (a reply of the page's own earlier wallet request may still replace it).
  UserShop loadWallet() {
    UserShop wallet;
    bool done = false;
    auto call = ServerCall::Create(Modules::Network::Socket::IO::EventName::GetUserShop,
                                   Modules::Network::Rest::API::EndPointName::get_user_shop, ServerCall::Method::Get);
    call->OnDecided([&](const CallReply& reply) {
      // Set before the checks, because a failed ASSERT leaves only this lambda: the wait then ends
      // at once and the caller gets the default wallet together with the reported failure.
      done = true;
      ASSERT_TRUE(reply.response());
      auto shop = json::read<UserShop>(*reply.response(), json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
      ASSERT_TRUE(shop) << shop.error().describe();
      wallet = *shop;
      UserData::SetUserShop(*shop);
    });
    call->Send();
    EXPECT_TRUE(settle([&] { return done; }));
    return wallet;
  }

  DevserverControl control{TW_DEVSERVER_STATE_DIR};
  engine::testing::ScratchFolder data;
  engine::SaveFile save{data.path()};
  ShopPanel* page = nullptr;
  // The initializer runs after the base class is built and before the constructor's body, so the
  // canvas is there before the page.
  engine::GameObject& canvas = engine::ui::Canvas::createRoot("ShopContent").gameObject();
};

TEST_P(ShopSectionsOnServer, ThePowerUpShelfCountsTheServersStockAndLoadsOnce) {
  wallet(300, 0);
  const ShopItem healRare = Read(
      R"({"Id":"power-heal-rare","Category":6,"MarketPlace":0,"Price":{"Currency":0,"Value":"200"},)"
      R"("Reward":{"Type":4,"Value":{"Ability":2,"Rarity":1}}})");
  const ShopItem hideCommon = Read(
      R"({"Id":"power-hide-word-common","Category":6,"MarketPlace":0,"Price":{"Currency":1,"Value":"1"},)"
      R"("Reward":{"Type":4,"Value":{"Ability":3,"Rarity":0}}})");
  // Bought before the shelf exists, so the 1 shown later can come only from the server's stock.
  // The other power-up is never bought and must show 0.
  ASSERT_TRUE(bought([&] { page->BuyItem(healRare); }));

  ShopPowerUpsContentFiller& shelf = ShopCards::AddPowerUpSection(canvas, "PowerUps", "قدرت‌ها");
  shelf.AddItem(healRare);
  shelf.AddItem(hideCommon);
  // Forgets loads noted so far, so the size checked below belongs to this Initialize.
  page->sectionLoaded.clear();
  // The count so far is subtracted below, leaving the requests made by the shelf: one, or two on
  // both transports.
  const auto asked = control.received(links.userId, "GetUserPowerUp", "get_user_power_up");
  shelf.Initialize();
  ASSERT_TRUE(settle([&] { return !page->sectionLoaded.empty(); }));
  drain(300);
  EXPECT_EQ(page->sectionLoaded.size(), 1u) << "one load, whichever transports answered";
  // Both transports may ask, yet the single load above shows that the second answer does not load
  // the shelf again.
  EXPECT_EQ(control.received(links.userId, "GetUserPowerUp", "get_user_power_up") - asked,
            static_cast<std::size_t>(transports()));
  ASSERT_EQ(shelf.InstantiatedCards().size(), 2u);
  EXPECT_EQ(shelf.InstantiatedCards().at("power-heal-rare")->PowerUpQuantityTMPText->text(), "1<size=70%>x</size>");
  EXPECT_EQ(shelf.InstantiatedCards().at("power-hide-word-common")->PowerUpQuantityTMPText->text(),
            "0<size=70%>x</size>");
  EXPECT_EQ(shelf.InstantiatedCards().at("power-heal-rare")->priceText->text(), "200");
}

TEST_P(ShopSectionsOnServer, AnEarlierRequestsLateReplyDoesNotRollTheShelfBack) {
  wallet(1000, 0);
  const ShopItem healRare = Read(
      R"({"Id":"power-heal-rare","Category":6,"MarketPlace":0,"Price":{"Currency":0,"Value":"200"},)"
      R"("Reward":{"Type":4,"Value":{"Ability":2,"Rarity":1}}})");
  ASSERT_TRUE(bought([&] { page->BuyItem(healRare); }));
  ShopPowerUpsContentFiller& shelf = ShopCards::AddPowerUpSection(canvas, "PowerUps", "قدرت‌ها");
  shelf.AddItem(healRare);
  // The first request's replies come late, after the second request's.
  for (const char* transport : {"socket", "rest"}) {
    // Both faults are set whatever the connection type. One for a transport that is not in use is
    // dropped by the destructor's faults/clear.
    control.faultOnce(links.userId, transport, std::string(transport) == "rest" ? "get_user_power_up" : "GetUserPowerUp",
                      {{"action", "late"}, {"ms", 1200}});
  }
  shelf.Initialize();
  // Gives the first request time to reach the server and use up the faults, so that the second
  // request is answered without the delay.
  drain(100);
  // The second purchase raises the stock from 1 to 2, which makes an old count distinguishable
  // from the new one. Both cost 400 of the 1000 coins.
  ASSERT_TRUE(bought([&] { page->BuyItem(healRare); }));
  // Cleared after the purchase and before the second Initialize, so the final count of 1 also
  // shows that the late replies announce no load.
  page->sectionLoaded.clear();
  shelf.Initialize();
  ASSERT_TRUE(settle([&] { return !page->sectionLoaded.empty(); }));
  // Looks the card up on each call, so it reads the card that is on the shelf at that moment.
  auto owned = [&] { return shelf.InstantiatedCards().at("power-heal-rare")->PowerUpQuantityTMPText->text(); };
  EXPECT_EQ(owned(), "2<size=70%>x</size>");
  // The wait is longer than the 1200 ms delay, so the late replies have arrived before the text is
  // read again.
  drain(1800);  // the first request's replies land
  EXPECT_EQ(owned(), "2<size=70%>x</size>") << "an older reply never rolls the shelf back";
  EXPECT_EQ(page->sectionLoaded.size(), 1u);
}

TEST_P(ShopSectionsOnServer, FreeRewardsAreTakenFreeAfterAnAdAndForAPriceThenCountDown) {
  wallet(60, 0);
  ShopContentFiller& section = ShopCards::AddSection(canvas, "FreeRewards", "جایزه‌های رایگان");
  // Must be set before Initialize, which builds the cards with it.
  section.itemTemplate = &ShopCards::MakeFreeRewardCard;
  section.AddItem(loadWallet().freeShopItems);
  section.Initialize();
  ASSERT_EQ(section.GetCardsReferences().size(), 3u);
  ShopItemCard& gift = *section.CardFor("free-coins");
  // A copy, because the item is bought once more at the end, after the section has been cleared
  // and refilled.
  const ShopItem giftItem = gift.thisItem;
  ShopItemCard& ad = *section.CardFor("free-ad-keys");
  ShopItemCard& priced = *section.CardFor("free-priced-keys");
  EXPECT_EQ(gift.itemStatus->text(), "رایگان");
  EXPECT_TRUE(gift.button->interactable());
  EXPECT_TRUE(ad.adFooter->activeSelf());
  // The card's own button is off while an ad is the price; the tap belongs to the footer.
  EXPECT_FALSE(ad.button->interactable());
  EXPECT_EQ(priced.itemStatus->text(), "50");

  // Free: the wallet request.
  ASSERT_TRUE(bought([&] { page->BuyItem(giftItem); }));
  // 60 coins plus the gift's 1000.
  EXPECT_EQ(control.account(links.userId)["coin"], 1060);

  // Paid by an ad: the footer's ad pays out and the page buys the item.
  auto& network = engine::GameObject::create("Ads").addComponent<PayingNetwork>();
  auto& ads = network.gameObject().addComponent<AdManager>();
  // The paying network is the sole entry and is selected, so the footer's request has to reach it.
  ads.adManagers = {{AdManagers::Tapsell, &network}};
  ads.currentManager = AdManagers::Tapsell;
  RewardedAdHandler::BuyItem = [this](const ShopItem& item) { page->BuyItem(item); };
  // The click leads to GetRewardedAd, its callback to the handler's BuyItem, and from there to the
  // page, which sends the purchase and brings the notice that `bought` waits for.
  ASSERT_TRUE(bought([&] { ad.adFooter->getComponent<engine::ui::Button>()->onClick(); }));
  EXPECT_EQ(network.asked, std::vector<AdPlacement>{AdPlacement::ShopFreeRewards});
  EXPECT_EQ(control.account(links.userId)["key"], 1);

  // Priced: charged in its currency.
  const ShopItem pricedItem = priced.thisItem;
  ASSERT_TRUE(bought([&] { page->BuyItem(pricedItem); }));
  // 1060 - 50 = 1010, and the 2 keys of this reward join the 1 from the ad.
  EXPECT_EQ(control.account(links.userId)["coin"], 1010);
  EXPECT_EQ(control.account(links.userId)["key"], 3);

  // Refilled from the wallet: every card counts down and cannot be tapped.
  const UserShop after = loadWallet();
  // Emptied first, so the taken rewards replace the ready ones instead of being added beside them.
  section.ClearItemList();
  section.AddItem(after.freeShopItems);
  section.Initialize();
  for (const auto& card : section.GetCardsReferences()) {
    SCOPED_TRACE(card->thisItem.Id);
    EXPECT_TRUE(card->timer->gameObject().activeSelf());
    EXPECT_FALSE(card->button->interactable());
    EXPECT_FALSE(card->adFooter->activeSelf());
  }
  EXPECT_FALSE(bought([&] { page->BuyItem(giftItem); })) << "the server refuses a reward before its reset";
}

TEST_P(ShopSectionsOnServer, ATakenFreeRewardReloadsItsCategoryOnceTwoSecondsAfterItsReset) {
  t.clock().setUtc(std::chrono::system_clock::now());  // the server's dates are real ones
  // Marks the free coins as taken, with 3 seconds left until their reset.
  control.post("shop/free-rewards", {{"userId", links.userId}, {"items", {{"free-coins", 3}}}});
  const UserShop shop = loadWallet();
  ShopContentFiller& section = ShopCards::AddSection(canvas, "FreeRewards", "جایزه‌های رایگان");
  section.itemTemplate = &ShopCards::MakeFreeRewardCard;
  // This page has no template to fill the map, so the section is registered by hand; the category
  // reply finds it through this entry.
  page->shopContentFillersMap.emplace_back(Modules::Shop::Enums::ShopItemCategory::FREE_REWARD, &section);
  section.AddItem(shop.freeShopItems);
  section.Initialize();
  ASSERT_TRUE(section.CardFor("free-coins")->timer->gameObject().activeSelf());
  auto reloads = [&] { return control.received(links.userId, "GetShopCategory", "get_shop_category"); };
  const auto before = reloads();
  // The reload is due 3 + 2 = 5 s after the start: 4.5 s stops short of it, and the further 1.0 s
  // reaches 5.5 s.
  advance(4.5);
  drain(200);
  EXPECT_EQ(reloads(), before) << "not before 2 s past the reset";
  advance(1.0);
  ASSERT_TRUE(settle([&] { return reloads() - before >= static_cast<std::size_t>(transports()); }));
  // The card can be missing while the section is emptied for the reload, so its return marks the
  // refill.
  ASSERT_TRUE(settle([&] { return section.CardFor("free-coins") != nullptr; }));
  drain(300);
  // Checked again after the drain: the wait above accepts more requests than expected, this does
  // not.
  EXPECT_EQ(reloads() - before, static_cast<std::size_t>(transports())) << "one reload, on each transport";
  // Looked up anew, because the refill may have replaced the card that was counting down.
  ShopItemCard& card = *section.CardFor("free-coins");
  EXPECT_EQ(card.itemStatus->text(), "رایگان") << "refilled from the reply: ready again";
  EXPECT_TRUE(card.button->interactable());
}

INSTANTIATE_TEST_SUITE_P(Transports, ShopSectionsOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         network::test::connectionName);

}  // namespace
