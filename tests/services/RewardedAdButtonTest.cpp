// The rewarded-ad buttons: a button's request goes through the facade and
// its actions follow the ad's verdict; the fades; the rewards bar button's
// one-second click guard and its request body.
#include "services/RewardedAdButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "network/ServerAndData/CurrentMatch.h"
#include "services/ads/AdCallbacks.h"
#include "services/ads/AdManager.h"

namespace {

using Modules::AdManager::Models::AdManager;
using Modules::AdManager::Models::AdManagerBase;
using Modules::AdManager::Models::AdManagers;
using Modules::AdManager::Models::AdPlacement;

// Answers every request at once with `paysOut`.
class VerdictNetwork : public AdManagerBase {
 public:
  // Read at each request, so a test can change the verdict between two presses.
  bool paysOut = true;
  // Calls the facade back before returning, so the button's actions have run by the time
  // RequestAd() returns. It goes through AdManager::instance, which must be set by then; the tests
  // step the engine before their first request.
  void GetRewardedAd(AdPlacement) override {
    if (paysOut) {
      AdManager::instance->RewardedAdCallback();
    } else {
      AdManager::instance->RewardedAdFail();
    }
  }
  void GetNativeAd(AdPlacement) override {}
  void GetNativeAd(AdPlacement, NativeAdBanner&) override {}
};

class RewardedAdButtonTest : public testing::Test {
 protected:
  RewardedAdButtonTest() {
    // Both objects are assembled inside one batch, so the network map, the placement and the two
    // handlers are in place before it closes.
    engine::Engine::LifecycleBatch batch(t.engine());
    auto& ads = engine::GameObject::create("AdManager");
    network = &ads.addComponent<VerdictNetwork>();
    auto& facade = ads.addComponent<AdManager>();
    facade.adManagers = {{AdManagers::Tapsell, network}};
    engine::ui::Button& b = engine::ui::createButton(engine::ui::Canvas::createRoot("Canvas").gameObject(), "AdButton");
    b.gameObject().addComponent<engine::ui::CanvasGroup>();
    button = &b.gameObject().addComponent<RewardedAdButton>();
    button->placement = "GameResult";
    callbacks = &b.gameObject().addComponent<AdCallbacks>();
    button->successCallBackActions += [this] { heard.push_back("paid"); };
    button->failCallBackActions += [this] { heard.push_back("failed"); };
  }

  engine::testing::TestEngine t;
  VerdictNetwork* network = nullptr;
  RewardedAdButton* button = nullptr;
  AdCallbacks* callbacks = nullptr;
  // Both handlers append here, so a single comparison checks which actions ran, how often and in
  // what order.
  std::vector<std::string> heard;
};

TEST_F(RewardedAdButtonTest, ARequestRunsTheActionsOfTheAdsVerdict) {
  t.step();
  button->RequestAd();
  network->paysOut = false;
  button->RequestAd();
  // A placement name that matches nothing must end in the fail actions too, so the caller still
  // gets an answer.
  button->placement = "NoSuchPlacement";
  button->RequestAd();
  EXPECT_EQ(heard, (std::vector<std::string>{"paid", "failed", "failed"}));
}

TEST_F(RewardedAdButtonTest, EnableAndDisableFadeWhileTheInstantFormsDoNot) {
  t.step();
  ASSERT_TRUE(button->group);
  button->DisableButton();
  // Clicks are blocked at once, while the opacity takes time: it is checked at 0.5 only after a
  // quarter of a second.
  EXPECT_FALSE(button->Interactable());
  t.runFor(0.25);
  EXPECT_FLOAT_EQ(button->group->alpha(), 0.5f);
  // No time passes before the two checks below, so this call has to set both the click state and
  // the full opacity itself, although the button was faded just before.
  button->InstantEnable();
  EXPECT_TRUE(button->Interactable());
  EXPECT_FLOAT_EQ(button->group->alpha(), 1.0f);
  button->DisableButton();
  t.runFor(0.25);
  button->EnableButton();
  // Checked before any time passes: the button takes clicks from the start of the fade, and only
  // the opacity has to catch up.
  EXPECT_TRUE(button->Interactable());
  t.runFor(0.25);
  EXPECT_FLOAT_EQ(button->group->alpha(), 1.0f);
}

TEST_F(RewardedAdButtonTest, TheRewardsBarClickGuardKeepsTheOpacityForASecond) {
  t.step();  // the callbacks take their button
  // 0.8 differs from both 0.5 and 1.0, the opacities the fades end on in these tests, so an
  // untouched value can be told from one that was set.
  button->group->setAlpha(0.8f);
  callbacks->OnRewardAdClicked();
  EXPECT_FALSE(button->Interactable());
  EXPECT_FLOAT_EQ(button->group->alpha(), 0.8f);
  // The checks fall at 0.9 and 1.1 seconds, on either side of the guard's end, so they do not
  // depend on the exact frame in which it lifts.
  t.runFor(0.9);
  EXPECT_FALSE(button->Interactable());
  t.runFor(0.2);
  EXPECT_TRUE(button->Interactable());
  // Lifting the guard brings full opacity, not the 0.8 from before the click.
  EXPECT_FLOAT_EQ(button->group->alpha(), 1.0f);
}

TEST_F(RewardedAdButtonTest, TheRewardsBarBodyNamesTheLastMatchOrNull) {
  // With no last match the body carries a bare JSON null, not an empty string in quotes.
  Modules::Network::ServerAndData::CurrentMatch::GameID.clear();
  EXPECT_EQ(AdCallbacks::RewardBarAdBody(), R"({"GameId":null})");
  Modules::Network::ServerAndData::CurrentMatch::GameID = "g-42";
  EXPECT_EQ(AdCallbacks::RewardBarAdBody(), R"({"GameId":"g-42"})");
  // GameID is static and outlives the test, so it is cleared again for whatever runs next in this
  // process.
  Modules::Network::ServerAndData::CurrentMatch::GameID.clear();
}

}  // namespace
