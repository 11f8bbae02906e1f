/*
 * Decides whether a typed phone number may be sent, and builds the JSON bodies and the request for
 * a code. The patterns are compiled once, at first use, and then shared.
 */
#include "menu/verification/PhoneNumberCheck.h"

#include "engine/ui/Digits.h"
#include "json/Tree.h"
#include "network/Common/ServerCall.h"
#include "network/Rest/API/RestRequester.h"

namespace Modules::Verification {

const std::regex& MobilePattern() {
  static const std::regex pattern(R"(^09\d{9}$)");
  return pattern;
}

const std::regex& AnyNumberPattern() {
  static const std::regex pattern(R"(^(0\d{2,4}\d{6,8}|09\d{9})$)");
  return pattern;
}

std::string PhoneNumberInput(std::string_view typed) { return engine::ui::toLatinDigits(typed); }

// Both tests are needed with AnyNumberPattern, which also matches 9 and 10 characters:
// "0211234567" fits it but is incomplete. A match of MobilePattern has 11 characters, so there the
// second message cannot occur.
std::optional<std::string> CheckPhoneNumber(const std::string& number, const std::regex& pattern) {
  if (!std::regex_match(number, pattern)) return std::string(WrongNumberMessage);
  if (number.size() <= 10) return std::string(IncompleteNumberMessage);
  return std::nullopt;
}

std::string PhoneNumberBody(const std::string& number) {
  json::Tree body = json::Tree::object();
  body["phoneNumber"] = number;
  return json::dump(body);
}

std::string CodeCheckBody(const std::string& number, const std::string& otpCode) {
  json::Tree body = json::Tree::object();
  body["phoneNumber"] = number;
  body["otpCode"] = otpCode;
  return json::dump(body);
}

// Sets no reply handler, so the caller does not learn here whether the code was sent.
void RequestCode(const std::string& number) {
  using Network::Rest::API::EndPointName;
  using Network::Rest::API::RestRequester;
  using Network::Socket::IO::EventName;
  const std::string body = PhoneNumberBody(number);
  Network::Common::ServerCall::Create(EventName::SendOtpCode, EndPointName::send_otp_code, RestRequester::Method::Post)
      ->SetBody(body)
      .Send();
}

}  // namespace Modules::Verification
