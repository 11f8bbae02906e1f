// The shop page built from its template, without a server: its sections
// from the cached catalogue once the store prices are settled (priced, a
// store outage, no billing, no store-priced item), the prices merged into
// the cards, a category reply, the wallet judged before the buy modal
// opens, and what hiding the page closes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "json/Json.h"
#include "menu/LoadingDataCacheManager.h"
#include "network/Common/ServerCall.h"
#include "network/ServerAndData/UserData.h"
#include "network/converters/RewardConverter.h"
#include "platform/stores/FakeBillingPlugin.h"
#include "shop/CafeBazaar.h"
#include "shop/ShopBuyModal.h"
#include "shop/ShopContentFiller.h"
#include "shop/ShopItemCard.h"
#include "shop/ShopPanel.h"
#include "tests/items/support/CatalogueFixture.h"
#include "tests/support/ScreenLegibility.h"

using Modules::Network::Common::CallReply;
using Modules::Network::Common::EnvelopeFields;
using Modules::Shop::ShopPanel;
using Modules::Shop::Enums::ShopItemCategory;
using Modules::Shop::Models::ShopItem;
using platform::stores::FakeBillingPlugin;
using ServerAndData::UserData;

namespace {

// Two store-priced coin packs (the store prices only the first), a key pack
// for coins and a chest for keys.
const char* const Catalogue = R"({"shopItems":[
  {"Id":"coin-small","Category":4,"MarketPlace":1,"Price":{"Currency":2,"Value":"coinsmall-49000"},"Reward":{"Type":0,"Value":500}},
  {"Id":"coin-odd","Category":4,"MarketPlace":1,"Price":{"Currency":2,"Value":"pack-900"},"Reward":{"Type":0,"Value":90}},
  {"Id":"key-pack","Category":3,"MarketPlace":0,"Price":{"Currency":0,"Value":"500"},"Reward":{"Type":1,"Value":5}},
  {"Id":"chest-rare","Category":2,"MarketPlace":0,"Price":{"Currency":1,"Value":"3"},"Reward":{"Type":2,"Value":1}}]})";
const char* const WalletCatalogue = R"({"shopItems":[
  {"Id":"key-pack","Category":3,"MarketPlace":0,"Price":{"Currency":0,"Value":"500"},"Reward":{"Type":1,"Value":5}},
  {"Id":"coin-for-keys","Category":4,"MarketPlace":0,"Price":{"Currency":1,"Value":"2"},"Reward":{"Type":0,"Value":100}}]})";

CallReply Reply(const std::string& response) {
  return CallReply{CallReply::Via::Rest, EnvelopeFields{200, "", response}};
}

void SetWallet(int coins, int keys) {
  auto read = json::read<UserShop>(json::Tree{{"coin", coins}, {"key", keys}}.dump(),
                                   json::ReadSettings{{std::make_shared<RewardConverter>()}, true});
  ASSERT_TRUE(read);
  UserData::UserShop = *read;
}

class ShopPageTest : public ::testing::Test {
 protected:
  ShopPageTest() {
    back = &engine::GameObject::create("Back").addComponent<BackButtonHandler>();
    cache = &engine::GameObject::create(LoadingDataCacheManager::ObjectName).addComponent<LoadingDataCacheManager>();
    SetWallet(1000, 10);
  }
  ~ShopPageTest() override {
    UserData::UserShop.reset();
    ShopPanel::ShopItems.clear();
    ShopPanel::ShopItemSKUs.clear();
  }

  // The Cafe Bazaar adapter on the fake billing: the store prices
  // `priced`; without billing, or failing, when told.
  void store(bool billing, bool fails, std::map<std::string, std::string> priced) {
    bazaar = &engine::GameObject::create("CafeBazaar").addComponent<CafeBazaar>();
    auto fake = std::make_unique<FakeBillingPlugin>();
    fake->supported = billing;
    fake->skuDetailsFail = fails;
    fake->prices = std::move(priced);
    bazaar->plugin = std::move(fake);
    const StoreBillingConfig config{"PUBLICKEY", "Toman"};
    bazaar->Init(&config, false);
    t.step();
  }
  // The sign-in's catalogue reply, then the page shown from its template.
  void show(const char* catalogue) {
    cache->GetShopItemsComplete(catalogue);
    t.step();
    ShopPanel::AddTemplate(engine::Resources::current());
    engine::GameObject& canvas = engine::ui::Canvas::createRoot("Canvas").gameObject();
    root = engine::Resources::current().instantiate(ShopPanel::TemplateName, &canvas);
    t.step();
    page = root->getComponent<ShopPanel>();
    page->onPanelShown();
    for (int i = 0; i < 5; ++i) t.step();
  }
  ShopContentFiller& section(ShopItemCategory category) {
    for (const auto& [key, filler] : page->shopContentFillersMap) {
      if (key == category) return *filler;
    }
    throw std::runtime_error("no such section");
  }
  // The price line of a section's card.
  std::string price(ShopItemCategory category, const std::string& id) {
    ShopItemCard* card = section(category).CardFor(id);
    return card && card->itemStatus ? card->itemStatus->text() : "<no card>";
  }
  bool modalOpen() { return page->buyModal->IsOpen(); }

  engine::testing::TestEngine t;
  BackButtonHandler* back = nullptr;
  LoadingDataCacheManager* cache = nullptr;
  CafeBazaar* bazaar = nullptr;
  engine::GameObject* root = nullptr;
  ShopPanel* page = nullptr;
};

// How the store answers the price request, and the catalogue.
struct StoreCase {
  const char* name;
  bool billing, fails;
  const char* catalogue;
};

class ShopPageStoreTest : public ShopPageTest, public testing::WithParamInterface<StoreCase> {};

TEST_P(ShopPageStoreTest, TheCoinAndKeySectionsAreBuiltOnceTheStoreHasAnsweredAsItCan) {
  const StoreCase& c = GetParam();
  // The store reports 490,000 Rials for the first pack only.
  store(c.billing, c.fails, {{"coinsmall-49000", "490,000 ریال"}});
  show(c.catalogue);
  EXPECT_FALSE(page->WaitingForStorePrices());
  EXPECT_EQ(section(ShopItemCategory::KEY).GetCardsReferences().size(), 1u);
  const bool storeItems = std::string(c.catalogue) == Catalogue;
  EXPECT_EQ(section(ShopItemCategory::COIN).GetCardsReferences().size(), storeItems ? 2u : 1u);
  if (storeItems) {
    // Unpriced, a store product shows no price, never the "1.0" placeholder.
    EXPECT_EQ(price(ShopItemCategory::COIN, "coin-odd"), "");
    EXPECT_EQ(price(ShopItemCategory::COIN, "coin-small"), c.billing && !c.fails ? "49000" : "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, ShopPageStoreTest,
    testing::Values(StoreCase{"Priced", true, false, Catalogue}, StoreCase{"Failing", true, true, Catalogue},
                    StoreCase{"NoBilling", false, false, Catalogue},
                    StoreCase{"NoStoreItems", true, false, WalletCatalogue}),
    [](const testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

TEST_F(ShopPageTest, ACategoryReplyRefillsItsSectionWithTheKnownPricesAndAStrangeNumberRefillsNothing) {
  store(true, false, {{"coinsmall-49000", "490,000 ریال"}});
  show(Catalogue);
  const std::string coins = R"({"category":"4","shopItems":[
    {"Id":"coin-small","Category":4,"MarketPlace":1,"Price":{"Currency":2,"Value":"coinsmall-49000"},"Reward":{"Type":0,"Value":500}},
    {"Id":"coin-new","Category":4,"MarketPlace":1,"Price":{"Currency":2,"Value":"coinsmall-49000"},"Reward":{"Type":0,"Value":500}}]})";
  ShopPanel::ReloadSpecificContentFiller(ShopItemCategory::COIN);
  EXPECT_TRUE(section(ShopItemCategory::COIN).ShopItems.empty()) << "emptied until the reply";
  page->onCategoryReply(Reply(coins));
  t.step();
  EXPECT_EQ(section(ShopItemCategory::COIN).ShopItems.size(), 2u);
  EXPECT_EQ(price(ShopItemCategory::COIN, "coin-new"), "49000") << "the reloaded item has the store's price";

  engine::LogCapture log;
  const auto before = ShopPanel::ShopItems.size();
  page->onCategoryReply(Reply(R"({"category":42,"shopItems":[
    {"Id":"x","Category":42,"MarketPlace":0,"Price":{"Currency":0,"Value":"1"},"Reward":{"Type":0,"Value":1}}]})"));
  EXPECT_TRUE(log.contains("names no shop category", engine::LogLevel::Warning));
  EXPECT_EQ(ShopPanel::ShopItems.size(), before);
  EXPECT_EQ(section(ShopItemCategory::COIN).ShopItems.size(), 2u);
}

TEST_F(ShopPageTest, AShortWalletShowsNoModalAndTheModalClosesWithTheBackKeyItPushed) {
  store(true, false, {});
  show(WalletCatalogue);
  const ShopItem keyPack = ShopPanel::ShopItems.at(0);
  const ShopItem coinsForKeys = ShopPanel::ShopItems.at(1);
  // Judged in the price's own currency: 300 coins buy no 500-coin pack,
  // and one key no two-key pack, whatever the other balance.
  SetWallet(300, 1000);
  page->OpenBuyModal(keyPack);
  EXPECT_FALSE(modalOpen());
  SetWallet(1000, 1);
  page->OpenBuyModal(coinsForKeys);
  EXPECT_FALSE(modalOpen());
  SetWallet(500, 2);
  page->OpenBuyModal(keyPack);
  EXPECT_TRUE(modalOpen());
  EXPECT_EQ(page->buyModal->containerNormal->priceHolder->text(), "500");
  back->HandleBackButtonPress();
  EXPECT_FALSE(modalOpen()) << "the Back key closes it";
  EXPECT_EQ(back->BackActionCount(), 1u) << "the page's own action stays";
}

TEST_F(ShopPageTest, HidingThePageClosesAnOpenModalAndRemovesOnlyItsOwnBackActions) {
  store(true, false, {});
  show(WalletCatalogue);
  // Hidden with the modal closed: another screen's action pushed since
  // stays on the stack.
  int otherScreen = 0;
  back->AddBackAction([&] { ++otherScreen; });
  page->onPanelHidden();
  EXPECT_EQ(back->BackActionCount(), 1u);
  back->HandleBackButtonPress();
  EXPECT_EQ(otherScreen, 1);

  page->onPanelShown();
  t.step();
  page->OpenBuyModal(ShopPanel::ShopItems.at(0));
  ASSERT_TRUE(modalOpen());
  back->AddBackAction([&] { ++otherScreen; });
  page->onPanelHidden();
  EXPECT_FALSE(modalOpen());
  ASSERT_EQ(back->BackActionCount(), 1u) << "the page's and the modal's actions are gone, the other stays";
  back->HandleBackButtonPress();
  EXPECT_EQ(otherScreen, 2);
}

TEST_F(ShopPageTest, ThePageAndItsBuyModalAreLegibleWithEveryPriceShown) {
  testsupport::BootedCatalogue cards{*engine::readDataAsset<CatalogueCards>("items/cards.json")};
  store(true, false, {{"coinsmall-49000", "490,000 ریال"}, {"pack-900", "9,000 ریال"}});
  show(Catalogue);
  t.runFor(0.5);
  const char* dir = std::getenv("SHOP_PAGE_PNG_DIR");
  const std::filesystem::path out = dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
  // The sections' labels lie under the scroll view's mask, which the check
  // cannot tell from a cover: the page is written for a person to look at,
  // its prices are checked here.
  screencheck::check(t.engine(), *root, {.width = 600, .height = 1000, .picture = (out / "shop-page.png").string()});
  EXPECT_EQ(price(ShopItemCategory::COIN, "coin-odd"), "900");
  EXPECT_EQ(price(ShopItemCategory::COIN, "coin-small"), "49000");

  page->OpenBuyModal(ShopPanel::ShopItems.at(0));
  t.runFor(0.5);
  ASSERT_TRUE(modalOpen());
  EXPECT_EQ(page->buyModal->containerNormal->priceHolder->text(), "49000");
  const auto problems = screencheck::check(t.engine(), page->buyModal->gameObject(),
                                           {.width = 600, .height = 1000,
                                            .picture = (out / "shop-buy-modal.png").string()});
  EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
}

}  // namespace
