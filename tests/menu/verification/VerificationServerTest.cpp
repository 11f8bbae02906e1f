// Phone verification against the local game server (the CTest fixture
// verification_devserver), in each connection type: a number typed in
// Persian digits verified (201), a number another account holds taken over
// (200) with the restart, a wrong code, a failing server, the compact
// prompt's number, and a resent code.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "core/PlayerPrefsUtility.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Digits.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "items/Timer.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "tests/network/support/DevserverControl.h"
#include "tests/menu/verification/VerificationFixture.h"

#ifndef TW_DEVSERVER_STATE_DIR
#error "TW_DEVSERVER_STATE_DIR must name the fixture's state folder"
#endif

namespace {

using Modules::Network::Rest::API::RestConfig;
using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Socket::IO::SocketConfig;
using Modules::Network::Socket::IO::SocketIOHandler;
using namespace Modules::Verification;

// Runs each test once per connection type, with a real server holding the account. Waiting for the
// server goes through settle and drain, while the countdowns and the restart delay are moved by
// advance.
class VerificationOnServer : public network::test::VerificationFixture,
                             public testing::WithParamInterface<ConnectionType> {
 protected:
  VerificationOnServer() {
    links.connectionType = GetParam();
    static int next = 0;
    // The process id keeps parallel runs apart and the counter keeps apart the tests in one
    // process, so that no test sees a code or a verified number belonging to another.
    links.userId = "feed0000" + std::to_string(::getpid()) + "v" + std::to_string(++next) + "-" +
                   std::string(json::enumName(GetParam()).value_or("?"));
    // The account is made before the transports start, so it already exists when they connect as
    // this user.
    control.post("player", {{"userId", links.userId}});
    bootTransports(GetParam(), control.port());
  }
  // The transports stop here, before the base class destroys the panels and stores that a late
  // reply could reach.
  ~VerificationOnServer() override { stopTransports(); }

  json::Tree account(const std::string& userId) { return control.account(userId); }
  // The code the server keeps for this player, once every transport's
  // request for one has arrived (each makes a new code).
  std::string sentCode(const std::string& previous = "") {
    // Waits for a code that differs from the previous one, then drains and reads again. With both
    // transports on, the server gets two requests and the second replaces the first code, so the
    // code seen first may already be out of date.
    std::string code;
    EXPECT_TRUE(settle([&] {
      const json::Tree otp = account(links.userId)["otpCode"];
      code = otp.is_string() ? otp.get<std::string>() : "";
      return !code.empty() && code != previous;
    })) << "the server was asked for a code";
    drain(300);
    const json::Tree otp = account(links.userId)["otpCode"];
    return otp.is_string() ? otp.get<std::string>() : code;
  }
  // Types the number into the settings screen and submits it.
  VerificationUser& submitFromSettings(const std::string& typed) {
    SendPhoneNumber& settings = push<SendPhoneNumber>(SendPhoneNumber::TemplateName);
    settings.phoneNumberInput->setText(typed);
    settings.SubmitPhoneNumberAction();
    t.step(0);
    VerificationUser* screen = top<VerificationUser>();
    EXPECT_NE(screen, nullptr) << "the code screen opens";
    return *screen;
  }
  void confirm(VerificationUser& screen, const std::string& code) {
    screen.otpInput->setText(code);
    screen.Confirm();
  }
  // A number no other test verifies.
  static std::string uniqueNumber() {
    static int next = 0;
    // Builds eleven digits from the process id and a counter. For process 4321 the first call
    // gives 432101, padded to nine digits and prefixed to 09000432101. The modulo keeps the value
    // within nine digits, without which the padding length would wrap around.
    const long long n = (static_cast<long long>(::getpid()) * 100 + ++next) % 1000000000;
    std::string digits = std::to_string(n);
    return "09" + std::string(9 - digits.size(), '0') + digits;
  }
  // Both parts are needed, because the same text object also carries the incomplete-code and
  // code-sent messages and keeps its text while hidden.
  bool wrongCodeShown(const VerificationUser& screen) {
    return screen.checkCode->gameObject().activeSelf() && screen.checkCode->text() == "کد وارد شده اشتباه است.";
  }

  network::test::DevserverControl control{TW_DEVSERVER_STATE_DIR};
};

TEST_P(VerificationOnServer, ANumberTypedInPersianDigitsIsVerified) {
  const std::string number = uniqueNumber();
  // Typed in Persian digits, yet the title and the server must both have the ASCII form.
  VerificationUser& screen = submitFromSettings(engine::ui::toPersianDigits(number));
  EXPECT_EQ(screen.titleText->text(), "کد تایید ارسال شده به " + number + " را وارد کنید .");
  const std::string code = sentCode();
  ASSERT_EQ(code.size(), 4u);
  confirm(screen, code);
  // Waits for the first success, then gives a second reply time to arrive. The count is checked
  // again after that, since a second success message would show up late.
  EXPECT_TRUE(settle([&] { return links.shownCount(VerificationUser::VerificationSuccessKey) == 1; }));
  drain(300);  // the other transport's answer, when both are on
  EXPECT_EQ(save->get<std::string>(SendPhoneNumber::PhoneNumberKey).value(), number);
  EXPECT_EQ(top<VerificationUser>(), nullptr) << "the code screen closed";
  EXPECT_EQ(links.shownCount(VerificationUser::VerificationSuccessKey), 1);
  const json::Tree a = account(links.userId);
  EXPECT_EQ(a["phoneVerified"], true);
  EXPECT_EQ(a["phoneNumber"], number) << "the leading zero reached the server";
  // This preference is written when a number is taken over from another account, so a plain 201
  // must leave it unset and cause no restart.
  EXPECT_FALSE(PlayerPrefsUtility::HasKey("firstGame"));
  EXPECT_EQ(links.restarts, 0);
}

TEST_P(VerificationOnServer, ANumberOfAnotherAccountIsTakenOverAfterARestart) {
  const std::string number = uniqueNumber();
  // A second account already owns the number and has it verified, which makes the server answer
  // 200 instead of 201.
  control.post("player", {{"userId", links.userId + "-owner"}, {"phoneNumber", number}, {"phoneVerified", true}});
  VerificationUser& screen = submitFromSettings(number);
  confirm(screen, sentCode());
  // This path shows no success message, so the preference is what tells that the answer has come.
  EXPECT_TRUE(settle([&] { return PlayerPrefsUtility::GetString("firstGame") == "DONE"; }));
  drain(300);
  EXPECT_EQ(PlayerPrefsUtility::GetString("firstResult"), "DONE");
  EXPECT_EQ(save->get<std::string>(SendPhoneNumber::PhoneNumberKey).value(), number);
  EXPECT_TRUE(screen.loading->activeSelf());
  EXPECT_FALSE(wrongCodeShown(screen));
  EXPECT_EQ(links.shownCount(VerificationUser::VerificationSuccessKey), 0);
  // The two steps bracket the delay: nothing at 1.9 seconds, one restart by 2.1. The three seconds
  // after that would reveal a second restart, as could come from two transports both answering
  // 200.
  advance(1.9);
  EXPECT_EQ(links.restarts, 0);
  advance(0.2);
  EXPECT_EQ(links.restarts, 1) << "one restart, two seconds after the answer";
  EXPECT_FALSE(screen.loading->activeSelf());
  advance(3);
  EXPECT_EQ(links.restarts, 1);
}

TEST_P(VerificationOnServer, AWrongCodeOrAFailingServerShowsTheWrongCodeMessage) {
  VerificationUser& screen = submitFromSettings(uniqueNumber());
  const std::string code = sentCode();
  // The real code could happen to be 0000, and then 1111 is the wrong one.
  const std::string wrong = code == "0000" ? "1111" : "0000";
  confirm(screen, wrong);
  EXPECT_TRUE(settle([&] { return wrongCodeShown(screen); })) << "status 400";
  EXPECT_FALSE(screen.Timer->gameObject().activeSelf());

  // The same check again, now answered 500 by the server on both transports.
  for (const auto& [transport, name] : {std::pair{"rest", "handle_user_with_otp_code"},
                                         std::pair{"socket", "HandleUserWithOtpCode"}}) {
    // Each fault is used up by one request and is tied to this user, so tests running against the
    // same server are not hit by it.
    control.post("faults", {{"transport", transport}, {"name", name}, {"action", "status"}, {"statusCode", 500},
                            {"userId", links.userId}, {"count", 1}});
  }
  // Hides the message left from the 400, as the wait below would otherwise succeed at once. The
  // correct code is sent this time, so the message can come back through the server's failure
  // alone.
  screen.checkCode->gameObject().setActive(false);
  confirm(screen, code);
  EXPECT_TRUE(settle([&] { return wrongCodeShown(screen); })) << "status 500";
  // Leaves time for a late answer before checking that nothing was saved or announced.
  drain(300);
  EXPECT_FALSE(save->hasKey(SendPhoneNumber::PhoneNumberKey));
  EXPECT_EQ(links.shownCount(VerificationUser::VerificationSuccessKey), 0);
  EXPECT_EQ(top<VerificationUser>(), &screen);
}

TEST_P(VerificationOnServer, TheCompactPromptsNumberIsVerified) {
  NeedToVerify& prompt = push<NeedToVerify>(NeedToVerify::TemplateName);
  const std::string number = uniqueNumber();
  std::string arabic;  // typed on an Arabic keyboard
  // Moves each ASCII digit to the Arabic-Indic block by its distance from zero, so 7 becomes
  // U+0667.
  for (char c : number) engine::ui::utf8::append(arabic, U'\u0660' + static_cast<char32_t>(c - '0'));
  prompt.phoneNumberInputField->setText(arabic);
  prompt.SendingPhoneNumberForVerify();
  t.step(0);
  VerificationUser* screen = top<VerificationUser>();
  ASSERT_NE(screen, nullptr);
  confirm(*screen, sentCode());
  EXPECT_TRUE(settle([&] { return links.shownCount(VerificationUser::VerificationSuccessKey) == 1; }));
  EXPECT_EQ(save->get<std::string>(SendPhoneNumber::PhoneNumberKey).value(), number);
  EXPECT_EQ(account(links.userId)["phoneNumber"], number);
}

TEST_P(VerificationOnServer, AResentCodeVerifiesOnceTheWindowHasPassed) {
  VerificationUser& screen = submitFromSettings(uniqueNumber());
  const std::string first = sentCode();
  // Each request makes the server store a new code, so finding the first one unchanged after the
  // drain shows that no request went out.
  screen.ResendCode();  // within the window: nothing is sent
  drain(200);
  EXPECT_EQ(account(links.userId)["otpCode"], first);
  advance(121);
  ASSERT_TRUE(screen.CanRequestCode());
  screen.ResendCode();
  // The first code is passed in because it is still in the account until the new request arrives,
  // and would be taken for the new one.
  const std::string second = sentCode(first);
  confirm(screen, second);
  EXPECT_TRUE(settle([&] { return links.shownCount(VerificationUser::VerificationSuccessKey) == 1; }));
  EXPECT_EQ(account(links.userId)["phoneVerified"], true);
}

INSTANTIATE_TEST_SUITE_P(EachConnectionType, VerificationOnServer,
                         testing::Values(ConnectionType::Socket, ConnectionType::Rest, ConnectionType::RestAndSocket),
                         [](const testing::TestParamInfo<ConnectionType>& info) {
                           // GoogleTest requires parameter names to be unique and made of letters,
                           // digits and underscores. The name becomes part of the test's name and
                           // so also of its folder.
                           return std::string(json::enumName(info.param).value_or("Unknown"));
                         });

}  // namespace
