// The profile's rename and the rate-us claim against the local game server
// (the CTest fixture pages_devserver), in each connection type: what the
// player sees and what the server received, each request once per
// transport and its answer acted on once.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <string>

#include "core/PlayerPrefsUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "menu/pages/MainMenuProfile.h"
#include "menu/pages/RateUs.h"
#include "menu/pages/UsernameHandler.h"
#include "network/ServerAndData/UserData.h"
#include "network/dto/UserShop.h"
#include "platform/android/RecordingDevice.h"
#include "shop/CafeBazaar.h"
#include "tests/menu/pages/PagesFixture.h"
#include "tests/network/support/DevserverControl.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using namespace Menu::Pages;
using ServerAndData::UserData;

class PagesOnServer : public menu::test::PagesFixture, public testing::WithParamInterface<ConnectionType> {
 protected:
  PagesOnServer() {
    links.connectionType = GetParam();
    static int next = 0;
    links.userId = "feed0000" + std::to_string(::getpid()) + "p" + std::to_string(++next) + "-" +
                   std::string(json::enumName(GetParam()).value_or("?"));
    control.post("player", {{"userId", links.userId}, {"coin", 500}, {"renamePrice", 120}, {"username", "آرش ۱۲۳۴"}});
    UserData::SetUserData(::User{links.userId, "آرش ۱۲۳۴", 0, 500, {}, {}});
    ::UserShop shop;
    shop.coin = 500;
    UserData::SetUserShop(shop);
    bootTransports(GetParam(), control.port());
  }
  ~PagesOnServer() override { stopTransports(); }

  std::size_t transports() const { return GetParam() == ConnectionType::RestAndSocket ? 2u : 1u; }
  // How often the server received the operation, over either transport.
  std::size_t received(const std::string& event, const std::string& endpoint) {
    return control.received(links.userId, event, endpoint);
  }

  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
};

TEST_P(PagesOnServer, ARenameIsSentOnceOnEachTransportAndAppliedOnce) {
  PlayerPrefsUtility::SetInt(UsernameHandler::FirstTimeDoneKey, 1);
  MainMenuProfile& page = push<MainMenuProfile>(MainMenuProfile::TemplateName);
  ASSERT_TRUE(settle([&] { return page.EditUsernameButton->interactable(); })) << "price and reward arrive";
  EXPECT_EQ(MainMenuProfile::ChangeUserNamePrice, 120);
  ASSERT_TRUE(MainMenuProfile::FirstChangeNameReward);
  EXPECT_EQ(std::get<std::int64_t>(MainMenuProfile::FirstChangeNameReward->Value()), 50);

  page.EditUsernameButton->onClick();
  t.step(0);
  UsernameHandler& dialog = *page.usernameHandler;
  // Unique on the server, which other tests share: a taken name is refused.
  const std::string name = "KAV" + std::to_string(::getpid() % 1000) + std::to_string(static_cast<int>(GetParam()));
  std::string typed = "  " + name + " ";
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  dialog.inputField->setText(typed);
  dialog.SubmitPurchaseUsernameAction();
  ASSERT_TRUE(settle([&] { return !dialog.Waiting(); }));
  // The other transport's request, when both are on, and then its answer.
  ASSERT_TRUE(settle([&] { return received("PurchaseUsername", "purchase_username") == transports(); }));
  drain(300);

  EXPECT_FALSE(page.renameSection->activeSelf()) << "the dialog closed";
  EXPECT_EQ(page.userName->text(), name);
  EXPECT_EQ(UserData::GetUserShop()->coin, 380);
  const json::Tree account = control.account(links.userId);
  EXPECT_EQ(account["username"], name);
  EXPECT_EQ(account["coin"], 380) << "charged once";
  EXPECT_EQ(received("PurchaseUsername", "purchase_username"), transports());

  // A name the server says is taken: the refusal is shown and the dialog stays.
  control.post("player", {{"userId", links.userId}, {"renameStatus", 409}});
  dialog.inputField->setText(name);
  dialog.SubmitPurchaseUsernameAction();
  ASSERT_TRUE(settle([&] { return !dialog.Waiting(); }));
  EXPECT_EQ(dialog.usernameAlert->text(), "نام تکراری می باشد!");
  EXPECT_TRUE(dialog.submitUsernameButton->interactable());
}

TEST_P(PagesOnServer, ARatingClaimIsGrantedOnceAndOpensTheStore) {
  auto& market = engine::GameObject::create("Marketplace").addComponent<CafeBazaar>();
  market.appPageUrl = "https://store.example/app";
  auto* device = platform::android::Android::current().recorder();
  RateUsView& view = RateUsView::Create(engine::GameObject::create("Menu"));
  ASSERT_TRUE(settle([&] { return view.PromptShown(); })) << "the server says the prompt is due";
  EXPECT_EQ(view.Controller()->Rewards().size(), 2u);

  view.OnRatingClicked(5);
  view.OnSubmitClicked();
  ASSERT_TRUE(settle([&] { return PlayerPrefsUtility::HasKey(RateUsController::UserRatingKey); }));
  ASSERT_TRUE(settle([&] { return received("ClaimRatingReward", "claim_rating_reward") == transports(); }));
  drain(300);
  EXPECT_EQ(PlayerPrefsUtility::GetInt(RateUsController::UserRatingKey, 0), 5);
  EXPECT_EQ(device->storePages.size(), 1u) << "the first granted answer decides";
  EXPECT_EQ(UserData::GetUserShop()->coin, 800);
  EXPECT_EQ(control.account(links.userId)["rating"]["claimed"], true);
  EXPECT_EQ(received("ClaimRatingReward", "claim_rating_reward"), transports());

  // Shown again, the screen no longer asks.
  const std::size_t asked = received("GetUserRatingData", "get_user_rating_data");
  view.gameObject().setActive(false);
  view.gameObject().setActive(true);
  drain(300);
  EXPECT_EQ(received("GetUserRatingData", "get_user_rating_data"), asked);
}

TEST_P(PagesOnServer, ARefusedClaimStoresNothing) {
  control.post("player", {{"userId", links.userId}, {"rating", {{"claimed", true}, {"show", true}}}});
  RateUsView& view = RateUsView::Create(engine::GameObject::create("Menu"));
  // The server says the reward was claimed: "UserRating" is 1 and no prompt.
  ASSERT_TRUE(settle([&] { return PlayerPrefsUtility::HasKey(RateUsController::UserRatingKey); }));
  EXPECT_EQ(PlayerPrefsUtility::GetInt(RateUsController::UserRatingKey, 0), 1);
  EXPECT_FALSE(view.PromptShown());
  // Both transports' answers to the state request are in before the key is
  // taken away: a late twin would write it again.
  ASSERT_TRUE(settle([&] { return received("GetUserRatingData", "get_user_rating_data") == transports(); }));
  drain(300);

  PlayerPrefsUtility::DeleteKey(RateUsController::UserRatingKey);
  view.Controller()->ClaimRewards(5);
  ASSERT_TRUE(settle([&] { return received("ClaimRatingReward", "claim_rating_reward") == transports(); }));
  drain(300);
  EXPECT_FALSE(PlayerPrefsUtility::HasKey(RateUsController::UserRatingKey)) << "a 409 stores nothing";
}

INSTANTIATE_TEST_SUITE_P(EachConnectionType, PagesOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const auto& info) { return std::string(json::enumName(info.param).value_or("Unknown")); });

}  // namespace
