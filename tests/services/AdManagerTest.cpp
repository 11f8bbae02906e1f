// The ad facade with a fake network: where a pay-out goes, and that each
// request's actions are its own (a pay-out takes them, a failure runs only
// the failing request's).
#include "services/ads/AdManager.h"
#include "services/ads/RewardedAdHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "shop/ShopItem.h"

namespace {

using Modules::AdManager::Models::AdManager;
using Modules::AdManager::Models::AdManagerBase;
using Modules::AdManager::Models::AdManagers;
using Modules::AdManager::Models::AdPlacement;
using Modules::Shop::Models::ShopItem;

class FakeNetwork : public AdManagerBase {
 public:
  std::vector<AdPlacement> asked;
  void GetRewardedAd(AdPlacement placement) override { asked.push_back(placement); }
  void GetNativeAd(AdPlacement) override {}
  void GetNativeAd(AdPlacement, NativeAdBanner&) override {}
};

class AdManagerTest : public testing::Test {
 protected:
  AdManagerTest() {
    engine::Engine::LifecycleBatch batch(t.engine());
    auto& go = engine::GameObject::create("AdManager");
    network = &go.addComponent<FakeNetwork>();
    ads = &go.addComponent<AdManager>();
    ads->adManagers = {{AdManagers::Tapsell, network}};
    ads->currentManager = AdManagers::Tapsell;
  }

  // An item request whose pay-outs land in `paidItems`.
  void itemRequest(const std::string& id) {
    auto item = std::make_shared<ShopItem>();
    item->Id = id;
    ads->GetRewardedAd(AdPlacement::ShopFreeRewards, [this](const ShopItem& paid) { paidItems.push_back(paid.Id); },
                       item);
  }
  // A button request whose verdicts land in `heard` as "<name> paid" / "<name> failed".
  void buttonRequest(AdPlacement placement, const std::string& name) {
    ads->GetRewardedAd(placement, [this, name] { heard.push_back(name + " paid"); },
                       [this, name] { heard.push_back(name + " failed"); });
  }

  engine::testing::TestEngine t;
  FakeNetwork* network = nullptr;
  AdManager* ads = nullptr;
  std::vector<std::string> paidItems;
  std::vector<std::string> heard;
};

TEST_F(AdManagerTest, APayOutGoesToTheItemCallbackForFreeShopRewardsAndToTheButtonOtherwise) {
  EXPECT_EQ(AdManager::instance, ads);
  int started = 0;
  ads->AdRequestStarted += [&] { ++started; };

  buttonRequest(AdPlacement::GameResult, "results");
  ads->RewardedAdCallback();
  EXPECT_EQ(heard, std::vector<std::string>{"results paid"});

  itemRequest("free-coins");
  ads->RewardedAdCallback();
  EXPECT_EQ(paidItems, std::vector<std::string>{"free-coins"});

  // A button asking with the free-rewards placement pays the latest item
  // request's callback, which is used up by then: nothing is paid.
  buttonRequest(AdPlacement::ShopFreeRewards, "misplaced");
  ads->RewardedAdCallback();
  EXPECT_EQ(paidItems, std::vector<std::string>{"free-coins"});
  EXPECT_EQ(heard, std::vector<std::string>{"results paid"});

  itemRequest("free-keys");
  buttonRequest(AdPlacement::ShopFreeRewards, "misplaced");
  ads->RewardedAdCallback();
  EXPECT_EQ(paidItems, (std::vector<std::string>{"free-coins", "free-keys"}));
  EXPECT_EQ(heard, std::vector<std::string>{"results paid"}) << "not to the button's success actions";

  EXPECT_EQ(started, 5);
  EXPECT_EQ(network->asked, (std::vector<AdPlacement>{AdPlacement::GameResult, AdPlacement::ShopFreeRewards,
                                                      AdPlacement::ShopFreeRewards, AdPlacement::ShopFreeRewards,
                                                      AdPlacement::ShopFreeRewards}));
}

TEST_F(AdManagerTest, EachRequestOwnsItsActions) {
  // A button request that paid out leaves nothing behind for a later failure.
  buttonRequest(AdPlacement::GameResult, "results");
  ads->RewardedAdCallback();
  itemRequest("free-coins");
  ads->RewardedAdFail();
  EXPECT_EQ(heard, std::vector<std::string>{"results paid"});
  EXPECT_TRUE(paidItems.empty());

  // An ad that reports twice grants once; a failure after the pay-out runs nothing.
  buttonRequest(AdPlacement::ShopRotatingCosmetics, "cosmetics");
  ads->RewardedAdCallback();
  ads->RewardedAdCallback();
  ads->RewardedAdFail();
  EXPECT_EQ(heard, (std::vector<std::string>{"results paid", "cosmetics paid"}));
  EXPECT_FALSE(ads->HasPendingActions());

  // A failed request runs its own failure actions once, and then pays nothing.
  buttonRequest(AdPlacement::GameResult, "second results");
  ads->RewardedAdFail();
  ads->RewardedAdFail();
  ads->RewardedAdCallback();
  EXPECT_EQ(heard, (std::vector<std::string>{"results paid", "cosmetics paid", "second results failed"}));
}

TEST_F(AdManagerTest, ARequestToANetworkThatIsNotPresentEndsWithItsFailure) {
  ads->currentManager = AdManagers::ADIVERY;
  int finished = 0;
  ads->AdRequestFinished += [&] { ++finished; };
  buttonRequest(AdPlacement::GameResult, "results");
  EXPECT_EQ(heard, std::vector<std::string>{"results failed"});
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(network->asked.empty());
}

}  // namespace

namespace {

TEST_F(AdManagerTest, AFreeShopCardsAdPaysOnceAndBuysExactlyThatCardsItem) {
  std::vector<std::string> bought;
  RewardedAdHandler::BuyItem = [&](const ShopItem& item) { bought.push_back(item.Id); };
  auto& card = engine::GameObject::create("FreeCard").addComponent<RewardedAdHandler>();
  card.thisItem.Id = "free-keys-1";
  auto& other = engine::GameObject::create("OtherCard").addComponent<RewardedAdHandler>();
  other.thisItem.Id = "free-coins-1";
  card.RequestAd();
  ads->RewardedAdCallback();
  ads->RewardedAdCallback();
  other.RequestAd();
  ads->RewardedAdFail();
  ads->RewardedAdCallback();
  EXPECT_EQ(bought, std::vector<std::string>{"free-keys-1"});
  RewardedAdHandler::BuyItem = nullptr;
}

}  // namespace
