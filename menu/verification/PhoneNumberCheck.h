#pragma once
// What the phone verification screens share: the number check with its
// messages, and the code request sent on both transports.
//
//   std::string number = PhoneNumberInput(input.text());      // "۰۹۱۲..." -> "0912..."
//   if (auto message = CheckPhoneNumber(number, MobilePattern())) { alert.setText(*message); return; }
//   RequestCode(number);
//
// Numbers travel as JSON strings, so a leading zero is kept.

#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace Modules::Verification {

inline constexpr const char* WrongNumberMessage = "شماره تلفن را درست وارد کنید .";
inline constexpr const char* IncompleteNumberMessage = "شماره تلفن را کامل وارد کنید .";

// "09" and nine digits (the settings screen).
const std::regex& MobilePattern();
// A 0 and 8 to 12 digits, or a mobile number (the compact prompt).
const std::regex& AnyNumberPattern();

// The typed text with Persian and Arabic-Indic digits turned into Latin ones.
std::string PhoneNumberInput(std::string_view typed);

// The message to show for `number`, or none when it is accepted: the wrong
// form when it does not match `pattern`, else incomplete when it has 10
// characters or fewer.
std::optional<std::string> CheckPhoneNumber(const std::string& number, const std::regex& pattern);

// {"phoneNumber": number}, and with a code {"phoneNumber", "otpCode"}.
std::string PhoneNumberBody(const std::string& number);
std::string CodeCheckBody(const std::string& number, const std::string& otpCode);

// Asks the server to text a code to `number`: the socket event, then REST.
void RequestCode(const std::string& number);

}  // namespace Modules::Verification
