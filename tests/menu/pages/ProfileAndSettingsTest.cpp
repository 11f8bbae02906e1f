// The profile page with its rename dialog, and the settings page: the name
// rule, the rename reply's statuses, one back action per page whatever the
// showings, the first opening's rename dialog, and the stored settings.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/PlayerPrefsUtility.h"
#include "engine/panels/Panel.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/pages/MainMenuProfile.h"
#include "menu/pages/MainMenuSettings.h"
#include "menu/pages/UsernameHandler.h"
#include "network/ServerAndData/UserData.h"
#include "network/dto/UserShop.h"
#include "platform/android/RecordingDevice.h"
#include "tests/menu/pages/PagesFixture.h"
#include "tests/support/ScreenLegibility.h"

namespace {

using ServerAndData::UserData;

using Menu::Pages::MainMenuProfile;
using Menu::Pages::MainMenuSettings;
using Menu::Pages::UsernameHandler;

// CheckName returns the trimmed, upper-cased name even when it refuses it: "  ab " gives "AB"
// together with the key for a wrong length.
TEST(UsernameRule, TrimsUpperCasesAndAcceptsLettersDigitsAndSpacesOfThreeToTenCodePoints) {
  struct Case {
    const char* typed;
    const char* name;
    const char* refusal;
  };
  // The character rule is reported ahead of the length rule: an empty name breaks both and gets
  // Allowed_Characters. Length is counted in code points, not bytes. The name of four letters, a
  // space and four Persian digits is 9 code points but 17 bytes, and is accepted; the two-letter
  // one is 4 bytes and is still too short. Upper-casing reaches beyond ASCII, as the accented é
  // shows.
  const Case cases[] = {
      {"  word  ", "WORD", nullptr},
      {"AB", "AB", "Name_Selection_Requirement"},
      {"  ab ", "AB", "Name_Selection_Requirement"},
      {"A_B", "A_B", "Allowed_Characters"},
      {"", "", "Allowed_Characters"},
      {"   ", "", "Allowed_Characters"},
      {"نیما", "نیما", nullptr},
      {"سارا ۱۲۳۴", "سارا ۱۲۳۴", nullptr},
      {"رضا99", "رضا99", nullptr},
      // Three Persian letters are six bytes: long enough.
      {"علی", "علی", nullptr},
      {"لی", "لی", "Name_Selection_Requirement"},
      {"ali!", "ALI!", "Allowed_Characters"},
      {"😀😀😀", "😀😀😀", "Allowed_Characters"},
      {"élan", "ÉLAN", nullptr},
  };
  for (const Case& c : cases) {
    const UsernameHandler::NameCheck check = UsernameHandler::CheckName(c.typed);
    EXPECT_EQ(check.name, c.name) << c.typed;
    // A null key means accepted; the replacement text keeps a failure message readable.
    EXPECT_STREQ(check.refusalKey ? check.refusalKey : "(accepted)", c.refusal ? c.refusal : "(accepted)") << c.typed;
  }
  EXPECT_EQ(UsernameHandler::CreatePurchaseUsernameBody("نیما"), R"({"NewUsername":"نیما"})");
}

class ProfileTest : public menu::test::PagesFixture {
 protected:
  // The user and the shop are stored before a page is opened, because the page shows this name and
  // the rename replies are measured against these 500 coins.
  ProfileTest() {
    UserData::SetUserData(::User{"feed01", "آرش ۱۲۳۴", 0, 500, {}, {}});
    ::UserShop shop;
    shop.coin = 500;
    UserData::SetUserShop(shop);
  }
  MainMenuProfile& openProfile() { return push<MainMenuProfile>(MainMenuProfile::TemplateName); }
  UsernameHandler& dialog(MainMenuProfile& page) { return *page.usernameHandler; }
  // Builds the server's answer by joining text, so the name must not contain quotes or
  // backslashes. The default 400 coins differ from the starting 500, which makes an applied reply
  // visible in the balance.
  static std::string reply(int status, const std::string& name = "نیما", int coin = 400) {
    return R"({"httpStatusCode":)" + std::to_string(status) + R"(,"newCoin":)" + std::to_string(coin) +
           R"(,"user":{"userId":"feed01","username":")" + name + R"(","avatar":0,"coin":)" + std::to_string(coin) +
           R"(,"tutorial":[],"cosmetic":[]}})";
  }
};

TEST_F(ProfileTest, TheFirstOpeningOpensTheRenameDialogAndStoresTheKey) {
  MainMenuProfile& page = openProfile();
  EXPECT_TRUE(page.renameSection->activeSelf()) << "opened without a tap";
  EXPECT_EQ(PlayerPrefsUtility::GetInt(UsernameHandler::FirstTimeDoneKey, 0), 1);
  EXPECT_EQ(page.userId->text(), "ID: feed01");
  EXPECT_EQ(page.userName->text(), "آرش ۱۲۳۴");
  // The page is closed and a step of zero length taken, so the second opening is a new showing and
  // time has not moved.
  stack->pop();
  t.step(0);
  MainMenuProfile& again = openProfile();
  EXPECT_FALSE(again.renameSection->activeSelf()) << "the second opening does not";
}

// Statuses 402, 403 and 409 each have their own alert, in Persian or English by region. 500 and 0
// show none but keep the dialog open, and only 200 closes it. The 200 row comes last, so its new
// name and balance do not carry over into another row.
TEST_F(ProfileTest, RenameRepliesByStatus) {
  struct Case {
    int status;
    bool nativeRegion;
    const char* alert;  // shown text; null: hidden
    bool dialogOpen;
  };
  const Case cases[] = {
      {402, true, "سکه کافی نمی باشد!", true},     {402, false, "You Need Coin!", true},
      {403, true, "نام کاربری غیر مناسب!", true},  {403, false, "Inappropriate Username!", true},
      {409, true, "نام تکراری می باشد!", true},    {409, false, "Choose New Username!", true},
      {500, true, nullptr, true},                     {0, true, nullptr, true},
      {200, true, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + (c.nativeRegion ? " home region" : " abroad"));
    // The region is taken from the clock's time zone. If the zone could not be set, the row would
    // judge the wrong language, so the test stops.
    ASSERT_TRUE(t.clock().setTimeZone(c.nativeRegion ? "Asia/Tehran" : "Europe/London"));
    // With the key stored, opening the page does not bring up the dialog by itself;
    // ShowRenameSection does.
    PlayerPrefsUtility::SetInt(UsernameHandler::FirstTimeDoneKey, 1);
    MainMenuProfile& page = openProfile();
    page.ShowRenameSection();
    t.step(0);
    UsernameHandler& handler = dialog(page);
    // Trims and upper-cases to NIMA, four letters, so it passes the name rule and the submit gets
    // as far as waiting for a reply.
    handler.inputField->setText("  nima ");
    handler.SubmitPurchaseUsernameAction();
    EXPECT_FALSE(handler.submitUsernameButton->interactable()) << "waiting for the reply";
    // The reply is handed in directly, so no server takes part.
    handler.HandleRenameReply(reply(c.status));
    EXPECT_TRUE(handler.submitUsernameButton->interactable()) << "usable again whatever the status";
    EXPECT_EQ(handler.usernameAlert->gameObject().activeSelf(), c.alert != nullptr);
    if (c.alert) {
      EXPECT_EQ(handler.usernameAlert->text(), c.alert);
    }
    EXPECT_EQ(page.renameSection->activeSelf(), c.dialogOpen);
    if (c.status == 200) {
      // The reply's Persian name is shown, not the NIMA that was typed: the server's answer
      // decides.
      EXPECT_EQ(page.userName->text(), "نیما") << "the visible name follows";
      EXPECT_EQ(UserData::GetUserShop()->coin, 400) << "the balance is newCoin";
    }
    stack->pop();
    t.step(0);
  }
}

TEST_F(ProfileTest, AReplyThatCannotBeReadOrNeverComesFreesTheSubmitButton) {
  PlayerPrefsUtility::SetInt(UsernameHandler::FirstTimeDoneKey, 1);
  MainMenuProfile& page = openProfile();
  page.ShowRenameSection();
  t.step(0);
  UsernameHandler& handler = dialog(page);
  // Text that is not JSON, a 200 without a user, and no reply at all. Each is spelled out as an
  // optional so that the braced list has a single element type.
  for (const std::optional<std::string>& text : {std::optional<std::string>("not json"),
                                                 std::optional<std::string>(R"({"httpStatusCode":200})"),
                                                 std::optional<std::string>()}) {
    handler.inputField->setText("نیما");
    // Submitting again in each round works only because the round before it freed the button.
    handler.SubmitPurchaseUsernameAction();
    handler.HandleRenameReply(text);
    EXPECT_TRUE(handler.submitUsernameButton->interactable()) << text.value_or("(no reply)");
    // Even a reply with status 200 leaves the stored name alone when it carries no user.
    EXPECT_EQ(UserData::LoadUserName(), "آرش ۱۲۳۴");
  }
}

TEST_F(ProfileTest, EachPageHoldsOneBackActionHoweverOftenItIsShown) {
  PlayerPrefsUtility::SetInt(UsernameHandler::FirstTimeDoneKey, 1);
  // The pointer comes straight from the TemplateName constant. The comparison below that picks the
  // covering page compares addresses, so a copied string would not match.
  for (const char* page : {MainMenuProfile::TemplateName, MainMenuSettings::TemplateName}) {
    SCOPED_TRACE(page);
    // Starts each round from zero, so the counts below belong to this page alone.
    back->ClearBackActions();
    stack->push(page);
    t.step(0);
    EXPECT_EQ(back->BackActionCount(), 1u);
    // Covered by another page and shown again.
    stack->push(page == MainMenuProfile::TemplateName ? MainMenuSettings::TemplateName : MainMenuProfile::TemplateName);
    t.step(0);
    stack->pop();
    t.step(0);
    // A page that added its action at each showing, or a covering page that left its own behind,
    // would make this 2.
    EXPECT_EQ(back->BackActionCount(), 1u);
    // One press must both pop the page and remove its action, leaving the stack and the action
    // list empty.
    back->HandleBackButtonPress();
    t.step(0);
    EXPECT_EQ(stack->size(), 0u) << "Back closes the page";
    EXPECT_EQ(back->BackActionCount(), 0u);
  }
}

TEST_F(ProfileTest, SettingsShowTheStoredValuesAndStoreEachChange) {
  auto* device = platform::android::Android::current().recorder();
  ASSERT_NE(device, nullptr);
  MainMenuSettings& fresh = push<MainMenuSettings>(MainMenuSettings::TemplateName);
  EXPECT_EQ(fresh.MusicSlider->value(), 1.0f);
  EXPECT_EQ(fresh.SFXSlider->value(), 1.0f);
  EXPECT_EQ(fresh.VibrtionSwitch->value(), 1.0f);
  // The switch is kept as 0 or 1, and half way counts as off: 0.5 is stored as 0 and turns the
  // device's haptics off.
  fresh.ChangeVibrationState(0.5f);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefsUtility::GetInt("VibrationState", -1), 0);
  EXPECT_FALSE(device->hapticsEnabled);
  // Moving the slider is enough to store the volume; no separate save is called.
  fresh.MusicSlider->setValue(0.25f);
  EXPECT_EQ(PlayerPrefsUtility::GetFloat("MusicVolume", -1), 0.25f);
  stack->pop();
  t.step(0);
  // A second page has to read the values back from the store, since the first one has been popped.
  MainMenuSettings& again = push<MainMenuSettings>(MainMenuSettings::TemplateName);
  EXPECT_EQ(again.MusicSlider->value(), 0.25f);
  EXPECT_EQ(again.VibrtionSwitch->value(), 0.0f);
  EXPECT_TRUE(again.localizationItems.front()->activeSelf()) << "the home region sees the language items";
}

// The pages as a player sees them: the rename dialog of the first opening,
// the profile behind it, and the settings, each label readable on its card
// and each button large enough to tap.
TEST_F(ProfileTest, EachPageCanBeReadAndTapped) {
  struct Screen {
    const char* name;
    // Opens the page, puts it in the state to be judged and returns its root object.
    std::function<engine::GameObject&()> show;
  };
  // The order matters: the rename dialog opens by itself only on the first opening, which also
  // stores the key, so that screen must come first.
  const Screen screens[] = {
      {"rename", [&]() -> engine::GameObject& { return openProfile().gameObject(); }},
      {"profile",
       [&]() -> engine::GameObject& {
         MainMenuProfile& page = openProfile();
         // Hidden explicitly, so the profile is judged without the dialog whether or not the
         // opening showed it.
         page.renameSection->setActive(false);
         return page.gameObject();
       }},
      {"settings",
       [&]() -> engine::GameObject& { return push<MainMenuSettings>(MainMenuSettings::TemplateName).gameObject(); }},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    engine::GameObject& page = screen.show();
    // Gives the page a second to settle before it is judged.
    t.runFor(1.0);
    // The picture path differs for each screen, menu-rename.png for the first, in the test's
    // temporary folder.
    const auto problems = screencheck::check(
        t.engine(), page,
        {.picture = (std::filesystem::path(::testing::TempDir()) / (std::string("menu-") + screen.name + ".png"))
                        .string()});
    EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
    // Without this the next screen would open on top of this one.
    stack->pop();
    t.step(0);
  }
}

}  // namespace
