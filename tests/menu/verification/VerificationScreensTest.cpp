// The phone verification screens in process: the number check, the code
// boxes, the resend window, the replies to the code check as each transport
// delivers them, and Back.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "items/Timer.h"
#include "network/Rest/API/RestHandler.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "menu/verification/PhoneNumberCheck.h"
#include "tests/menu/verification/VerificationFixture.h"
#include "tests/support/ScreenLegibility.h"

namespace {

using Modules::Network::Rest::API::RestHandler;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;
using Modules::Network::Socket::IO::SocketIOHandler;
using namespace Modules::Verification;

// Shown for a refused code and for a server failure alike, so the text does not tell 400 from 500.
constexpr const char* kWrongCode = "کد وارد شده اشتباه است.";

// An empty optional means the number is accepted. The settings screen takes mobile numbers and
// calls everything else wrong, while the prompt also takes landline forms and has a separate
// message for a number that has begun well but is too short. So 0912345678, with 10 characters, is
// wrong in the settings and incomplete in the prompt, and 021123456 is incomplete with 9
// characters where 02112345 with 8 is wrong.
TEST(PhoneNumberCheckTest, EachScreenChecksTheTypedNumberWithItsPattern) {
  const std::optional<std::string> ok;
  const std::optional<std::string> wrong = WrongNumberMessage;
  const std::optional<std::string> incomplete = IncompleteNumberMessage;
  struct Case {
    std::string typed;
    std::optional<std::string> settings, prompt;
  } cases[] = {
      {"09123456789", ok, ok},
      {"0912345678", wrong, incomplete},           // 10 characters starting with 09
      {"091234567890", wrong, ok},                 // 12: a landline form in the prompt
      {"0211234567", wrong, incomplete},           // 10 starting with 021
      {"02112345678", wrong, ok},                  // 11 starting with 021
      {"021123456", wrong, incomplete},            // 9: the shortest the prompt's pattern takes
      {"02112345", wrong, wrong},
      {"9123456789", wrong, wrong},                // the leading zero left out
      {"۰۹۱۲۳۴۵۶۷۸۹", ok, ok},                     // Persian digits
      {"٠٩١٢٣٤٥٦٧٨٩", ok, ok},                     // Arabic-Indic digits
      {"۰۹۱۲٣٤٥6789", ok, ok},                     // mixed
      {"0912345678a", wrong, wrong},
      {"0912 345 6789", wrong, wrong},
      {"", wrong, wrong},
  };
  for (const Case& c : cases) {
    // The typed text is converted before either pattern sees it, which is why the Persian,
    // Arabic-Indic and mixed rows give the same result as the first one.
    const std::string number = PhoneNumberInput(c.typed);
    EXPECT_EQ(CheckPhoneNumber(number, MobilePattern()), c.settings) << c.typed;
    EXPECT_EQ(CheckPhoneNumber(number, AnyNumberPattern()), c.prompt) << c.typed;
  }
}

// As JSON numbers, 09123456789 would lose its zero and the code 0042 would become 42. The last
// line checks that a quote inside the value is escaped instead of ending the string.
TEST(PhoneNumberCheckTest, NumbersTravelAsJsonStringsWithTheirLeadingZero) {
  EXPECT_EQ(PhoneNumberBody(PhoneNumberInput("۰۹۱۲۳۴۵۶۷۸۹")), R"({"phoneNumber":"09123456789"})");
  EXPECT_EQ(CodeCheckBody("09123456789", "0042"), R"({"phoneNumber":"09123456789","otpCode":"0042"})");
  EXPECT_EQ(PhoneNumberBody("09\"1"), R"({"phoneNumber":"09\"1"})");
}

class VerificationScreens : public network::test::VerificationFixture {
 protected:
  // With both transports on, a test can answer the same code check through REST, through the
  // socket, or through one after the other.
  VerificationScreens() { links.connectionType = ConnectionType::RestAndSocket; }

  // The number is set before the push so that it is in place when the screen opens and builds its
  // title. An empty string gives a screen with no number to verify.
  VerificationUser& codeScreen(const std::string& number = "09123456789") {
    SendPhoneNumber::SetEnteredPhoneNumber(number);
    return push<VerificationUser>(VerificationUser::TemplateName);
  }
  // Reads the deadline in the save file, which is not always the one the running countdown
  // follows: a resend moves the second and leaves the first.
  engine::UtcTime storedDeadline() { return save->get<engine::UtcTime>(VerificationUser::PrevFinishTimeKey).value(); }
  // Puts the boxes in one string, so that 12 typed into four boxes reads [1][2][][] and an empty
  // box is visible in a failure message.
  static std::string boxes(const VerificationUser& screen) {
    std::string out;
    for (const auto& box : screen.otpTexts) out += "[" + box->text() + "]";
    return out;
  }
};

TEST_F(VerificationScreens, TheSettingsScreenEditsANewNumberAndShowsAVerifiedOne) {
  SendPhoneNumber& screen = push<SendPhoneNumber>(SendPhoneNumber::TemplateName);
  EXPECT_FALSE(screen.phoneNumberInput->readOnly());
  EXPECT_TRUE(screen.editPhoneNumberButton->gameObject().activeSelf());
  EXPECT_FALSE(screen.submitPhoneNumberButton->gameObject().activeSelf());
  // A change of the text is enough to swap the edit button for the submit button, without a press
  // on edit.
  screen.phoneNumberInput->setText("09");
  EXPECT_FALSE(screen.editPhoneNumberButton->gameObject().activeSelf()) << "typing edits";
  EXPECT_TRUE(screen.submitPhoneNumberButton->gameObject().activeSelf());
  // Fifteen characters go in and the first eleven stay.
  screen.phoneNumberInput->setText("091234567891234");
  EXPECT_EQ(screen.phoneNumberInput->text(), "09123456789") << "11 characters at most";

  // Ten digits, one short of a mobile number. The entered number must stay empty, because the code
  // screen takes its number from there.
  screen.phoneNumberInput->setText("0912345678");
  screen.SubmitPhoneNumberAction();
  EXPECT_EQ(screen.phoneAlert->text(), WrongNumberMessage);
  EXPECT_EQ(top<SendPhoneNumber>(), &screen) << "a wrong number goes nowhere";
  EXPECT_EQ(SendPhoneNumber::EnteredPhoneNumber(), "");
  stack->pop();
  t.step(0);

  // A saved number is what marks the player as verified. It is stored while no settings screen is
  // open, and the new one picks it up, locks its input and hides both buttons.
  save->set(SendPhoneNumber::PhoneNumberKey, std::string("09121112233"));
  SendPhoneNumber& verified = push<SendPhoneNumber>(SendPhoneNumber::TemplateName);
  EXPECT_EQ(SendPhoneNumber::EnteredPhoneNumber(), "09121112233");
  EXPECT_TRUE(verified.phoneNumberInput->readOnly());
  EXPECT_EQ(verified.phoneNumberInput->text(), "09121112233");
  EXPECT_TRUE(verified.isVerify->activeSelf());
  EXPECT_FALSE(verified.editPhoneNumberButton->gameObject().activeSelf());
  EXPECT_FALSE(verified.submitPhoneNumberButton->gameObject().activeSelf());
}

TEST_F(VerificationScreens, TheCompactPromptHandsItsNumberToTheCodeScreen) {
  NeedToVerify& prompt = push<NeedToVerify>(NeedToVerify::TemplateName);
  EXPECT_EQ(NeedToVerify::Instance(), &prompt);
  EXPECT_FALSE(prompt.timer->activeSelf()) << "no deadline stored yet";
  // Ten digits starting with 021, so the prompt answers with the incomplete message. The same
  // number with one more digit passes below.
  prompt.phoneNumberInputField->setText("۰۲۱۱۲۳۴۵۶۷");
  prompt.SendingPhoneNumberForVerify();
  EXPECT_EQ(prompt.phoneNumberAlert->text(), IncompleteNumberMessage);
  prompt.phoneNumberInputField->setText("۰۲۱۱۲۳۴۵۶۷۸");
  prompt.SendingPhoneNumberForVerify();
  t.step(0);
  // The prompt leaves its number under a temporary key, already in ASCII digits. The key for a
  // verified number is a different one and is written after a successful code check.
  EXPECT_EQ(save->get<std::string>(NeedToVerify::TempPhoneNumberKey).value(), "02112345678");
  VerificationUser* screen = top<VerificationUser>();
  ASSERT_NE(screen, nullptr) << "the pusher opens the code screen";
  EXPECT_EQ(SendPhoneNumber::EnteredPhoneNumber(), "02112345678");
  EXPECT_EQ(screen->titleText->text(), "کد تایید ارسال شده به 02112345678 را وارد کنید .");
}

TEST_F(VerificationScreens, OnlyTheFirstPromptLivesAndItShowsTheStoredDeadline) {
  // Ninety seconds ahead, so the prompt has a countdown to show. The test before this one covers
  // the prompt with no deadline stored.
  save->set(VerificationUser::PrevFinishTimeKey, t.clock().utcNow() + std::chrono::seconds(90));
  NeedToVerify& first = push<NeedToVerify>(NeedToVerify::TemplateName);
  EXPECT_TRUE(first.timer->activeSelf());
  EXPECT_FALSE(first.txtTimer->text().empty());
  // Pushed on the stack directly, because the fixture's helper would dereference a panel that is
  // gone after the step. The weak reference turning false is the proof that it went.
  engine::Ref<engine::Panel> second = stack->push(NeedToVerify::TemplateName);
  t.step(0);
  EXPECT_EQ(NeedToVerify::Instance(), &first);
  EXPECT_FALSE(second) << "the second prompt removed itself";
  EXPECT_EQ(engine::Engine::current().findObjectsOfType<NeedToVerify>().size(), 1u);
}

TEST_F(VerificationScreens, TheCodeBoxesShowTheTypedDigitsUpToFour) {
  VerificationUser& screen = codeScreen();
  ASSERT_EQ(screen.otpTexts.size(), 4u);
  EXPECT_TRUE(screen.otpInput->isFocused()) << "the code input is active when shown";
  // A Persian one and an ASCII two. The boxes show both as ASCII, while the input keeps the
  // characters as typed, as its text further down shows.
  screen.otpInput->insertText("۱2");
  EXPECT_EQ(boxes(screen), "[1][2][][]");
  screen.otpInput->insertText("34");
  // The return value is the amount of text taken, so 0 means the field was full. The box text
  // alone would not show whether a fifth digit had been kept out of sight.
  EXPECT_EQ(screen.otpInput->insertText("5"), 0u) << "a fifth digit is not taken";
  EXPECT_EQ(screen.otpInput->text(), "۱234");
  EXPECT_EQ(boxes(screen), "[1][2][3][4]");
  screen.otpInput->backspace();
  EXPECT_EQ(boxes(screen), "[1][2][3][]");
}

TEST_F(VerificationScreens, AnIncompleteCodeShowsItsMessageAndSendsNothing) {
  VerificationUser& screen = codeScreen();
  int others = 0;
  // Confirm must not touch the reply slot when the code is too short. This listener is attached
  // beforehand and has to receive the reply sent below exactly once, and the 201 in that reply
  // must not make the screen save a number.
  engine::ScopedConnection listener = RestHandler::HandleUserWithOtpCode().add([&](const RestResponse&) { ++others; });
  screen.otpInput->setText("123");
  screen.Confirm();
  EXPECT_TRUE(screen.checkCode->gameObject().activeSelf());
  EXPECT_EQ(screen.checkCode->text(), "کد را کامل وارد کنید .");
  // The message and the countdown take turns, so showing the one hides the other.
  EXPECT_FALSE(screen.Timer->gameObject().activeSelf());
  RestHandler::HandleUserWithOtpCode()(RestResponse(201, "handle_user_with_otp_code", "{}"));
  EXPECT_EQ(others, 1) << "the slot was left as it was";
  EXPECT_FALSE(save->hasKey(SendPhoneNumber::PhoneNumberKey));
}

TEST_F(VerificationScreens, TheResendWindowIsTwoMinutesAndSurvivesAShowingAgain) {
  const engine::UtcTime start = t.clock().utcNow();
  VerificationUser& screen = codeScreen();
  EXPECT_EQ(storedDeadline(), start + std::chrono::seconds(120));
  EXPECT_TRUE(screen.Timer->gameObject().activeSelf());

  // Inside the window a resend does nothing at all: no message appears and the countdown keeps its
  // place.
  screen.ResendCode();  // too early
  EXPECT_FALSE(screen.checkCode->gameObject().activeSelf());
  EXPECT_TRUE(screen.Timer->gameObject().activeSelf());
  EXPECT_FALSE(screen.CanRequestCode());

  // Reopening after 30 seconds must not restart the two minutes, or closing and opening the screen
  // would lengthen the wait. The remaining 91 seconds bring the clock to 121, one past the
  // deadline.
  advance(30);
  stack->pop();
  t.step(0);
  VerificationUser& again = codeScreen();
  EXPECT_EQ(storedDeadline(), start + std::chrono::seconds(120)) << "a deadline still ahead is kept";
  advance(91);
  EXPECT_TRUE(again.CanRequestCode());
  EXPECT_FALSE(again.Timer->gameObject().activeSelf()) << "the countdown hides itself";

  // The resend starts a countdown from second 121 to second 241, but the save file still holds
  // second 120.
  again.ResendCode();
  EXPECT_EQ(again.checkCode->text(), "کد چهار رقمی ارسال شد .");
  EXPECT_FALSE(again.CanRequestCode());
  EXPECT_TRUE(again.Timer->gameObject().activeSelf());
  EXPECT_EQ(storedDeadline(), start + std::chrono::seconds(120)) << "a resend does not store its deadline";
  advance(121);
  EXPECT_TRUE(again.CanRequestCode());

  // Shown after the deadline: a new one, two minutes from then.
  stack->pop();
  t.step(0);
  // The clock is now at second 242 and the stored deadline at 120 has passed, so opening the
  // screen stores a new one at 362.
  codeScreen();
  EXPECT_EQ(storedDeadline(), t.clock().utcNow() + std::chrono::seconds(120));
}

// With both transports on, one code check gets two replies. A failure shows its message but leaves
// the check open for the other reply, while a success settles it. In the third case the 400 shows
// the wrong-code message, then the 201 saves the number, announces the success once and closes the
// screen.
TEST_F(VerificationScreens, TheFirstSuccessOfEitherTransportIsTheAnswer) {
  struct Case {
    const char* name;
    bool socketFirst;
    std::int32_t first, second;
    // The second flag describes the moment between the two replies, and is compared where the
    // check succeeds in the end.
    bool verified, wrongShown;
  } cases[] = {
      {"socket 201, then REST 400", true, 201, 400, true, false},
      {"REST 201, then socket 400", false, 201, 400, true, false},
      {"socket 400, then REST 201", true, 400, 201, true, true},
      {"both wrong", false, 400, 500, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the saved number and the recorded links of the case before
    // would otherwise count for this one.
    save->deleteKey(SendPhoneNumber::PhoneNumberKey);
    links.shown.clear();
    links.open.clear();
    VerificationUser& screen = codeScreen();
    screen.otpInput->setText("1234");
    screen.Confirm();
    // Calls the same slots the transports deliver into, so a reply arrives without a server and in
    // a chosen order.
    auto deliver = [&](bool socket, std::int32_t status) {
      if (socket) {
        SocketIOHandler::HandleUserWithOtpCode()(SocketIO3Response{status, "HandleUserWithOtpCode", "{}"});
      } else {
        RestHandler::HandleUserWithOtpCode()(RestResponse(status, "handle_user_with_otp_code", "{}"));
      }
    };
    deliver(c.socketFirst, c.first);
    // Read between the two replies, because a success closes the screen and its text can no longer
    // be asked for after the step.
    const bool wrongAfterFirst = screen.checkCode->gameObject().activeSelf() && screen.checkCode->text() == kWrongCode;
    deliver(!c.socketFirst, c.second);
    t.step(0);
    EXPECT_EQ(save->hasKey(SendPhoneNumber::PhoneNumberKey), c.verified);
    // A count of one also shows that a late 400 or a second reply does not announce the success
    // again.
    EXPECT_EQ(links.shownCount(VerificationUser::VerificationSuccessKey), c.verified ? 1 : 0);
    EXPECT_EQ(top<VerificationUser>() == nullptr, c.verified) << "a success closes the screen";
    // After two failures the screen stays open for another try, so the test closes it itself
    // before the next case.
    if (!c.verified) {
      EXPECT_EQ(screen.checkCode->text(), kWrongCode);
      EXPECT_FALSE(screen.Timer->gameObject().activeSelf());
      stack->pop();
      t.step(0);
    } else {
      EXPECT_EQ(wrongAfterFirst, c.wrongShown);
    }
    EXPECT_EQ(stack->size(), 0u) << "only the code screen was closed";
  }
}

// The success handler has to find the missing number before it changes anything. After the
// exception nothing is saved, nothing is announced and the screen is still on top.
TEST_F(VerificationScreens, ASuccessWithoutANumberStoresNothing) {
  VerificationUser& screen = codeScreen("");
  EXPECT_THROW(screen.HandleCodeCheck(201), std::runtime_error);
  EXPECT_FALSE(save->hasKey(SendPhoneNumber::PhoneNumberKey));
  EXPECT_EQ(links.shownCount(VerificationUser::VerificationSuccessKey), 0);
  EXPECT_EQ(top<VerificationUser>(), &screen);
}

// The open screen holds one action in the back handler. Both ways of closing must take it out
// again, or the next press of Back would go to a screen that no longer exists.
TEST_F(VerificationScreens, BackAndTheDarkBackgroundCloseTheCodeScreen) {
  codeScreen();
  EXPECT_EQ(back->BackActionCount(), 1u);
  back->HandleBackButtonPress();
  t.step(0);
  EXPECT_EQ(top<VerificationUser>(), nullptr);
  EXPECT_EQ(back->BackActionCount(), 0u);

  VerificationUser& screen = codeScreen();
  screen.OnDarkBackPressed();
  t.step(0);
  EXPECT_EQ(top<VerificationUser>(), nullptr);
  EXPECT_EQ(back->BackActionCount(), 0u);
}

TEST_F(VerificationScreens, EachScreenCanBeReadAndTapped) {
  struct Screen {
    const char* name;
    std::function<void()> show;
  };
  // The screens are functions because each one opens with its own type. They are not closed in
  // between, so each opens over the last one and the check looks at the top panel alone.
  const Screen screens[] = {
      {"SendPhoneNumber", [&] { push<SendPhoneNumber>(SendPhoneNumber::TemplateName); }},
      {"NeedToVerify", [&] { push<NeedToVerify>(NeedToVerify::TemplateName); }},
      {"VerificationUser", [&] { codeScreen(); }},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    screen.show();
    // Gives the screen a second of running time before it is measured and its picture is written
    // to the test temp folder.
    t.runFor(1.0);
    const auto problems = screencheck::check(
        t.engine(), stack->top()->gameObject(),
        {.picture = (std::filesystem::path(::testing::TempDir()) / (std::string("verification-") + screen.name + ".png"))
                        .string()});
    EXPECT_TRUE(problems.empty()) << screencheck::join(problems);
  }
}

}  // namespace
