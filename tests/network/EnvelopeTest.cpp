/*
 * Reads and writes the server's envelope: a status code, an event name and an optional response
 * held as text. The table of cases sends the same envelope through ReadEnvelope as raw text, as a
 * parsed object and as a string node, and expects equal fields from the three. The remaining tests
 * cover input that must be refused, the exact text WriteEnvelope produces, the value behaviour of
 * the two response types, and the reset countdown taken from a response.
 */
#include "network/Common/Envelope.h"
#include "network/Rest/API/RestResponse.h"
#include "network/Socket/IO/SocketIO3Response.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Modules::Network::Common::EnvelopeFields;
using Modules::Network::Common::ReadEnvelope;
using Modules::Network::Common::ReadSecondsUntilReset;
using Modules::Network::Common::WriteEnvelope;
using Modules::Network::Rest::API::RestResponse;
using Modules::Network::Socket::IO::SocketIO3Response;

// One envelope and the fields it must yield. The name becomes part of the test's name, so it has
// to be unique and made of characters GoogleTest accepts there.
struct EnvelopeCase {
  const char* name;
  const char* text;
  int status;
  const char* eventName;
  // Unset means that the envelope had no response or a null one, which is not the same as an empty
  // text.
  std::optional<std::string> response;
};

class EnvelopeRead : public testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopeRead, FromTextAndFromSocketArgument) {
  const EnvelopeCase& c = GetParam();
  // The explicit string_view selects the overload that parses text; the socket path below passes a
  // json::Tree to the other one.
  auto fromText = ReadEnvelope(std::string_view(c.text));
  ASSERT_TRUE(fromText) << fromText.error().describe();
  EXPECT_EQ(fromText->StatusCode, c.status);
  EXPECT_EQ(fromText->EventName, c.eventName);
  EXPECT_EQ(fromText->Response, c.response);

  // A socket event carries the envelope as an object (or as its text).
  for (const json::Tree& argument : {json::Tree::parse(c.text), json::Tree(std::string(c.text))}) {
    auto fromSocket = ReadEnvelope(argument);
    ASSERT_TRUE(fromSocket) << fromSocket.error().describe();
    EXPECT_EQ(SocketIO3Response::From(*fromSocket), (SocketIO3Response{c.status, c.eventName, c.response}));
  }
}

// A response usually arrives as a string holding JSON, and its text is passed on unparsed, so
// "402" and "true" remain strings. One sent as a plain object is turned back into text, giving
// {"a":[1,2]}.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnvelopeRead,
    testing::Values(
        EnvelopeCase{"Exact", R"({"statusCode":200,"eventName":"SignIn","response":"{\"user\":{\"username\":\"سارا\"}}"})",
                     200, "SignIn", R"({"user":{"username":"سارا"}})"},
        EnvelopeCase{"AnyLetterCase", R"({"StatusCode":201,"EVENTNAME":"HandleUserWithOtpCode","Response":"true"})", 201,
                     "HandleUserWithOtpCode", "true"},
        EnvelopeCase{"StatusAsText", R"({"statusCode":"102","eventName":"x","response":"{}"})", 102, "x", "{}"},
        EnvelopeCase{"ResponseAbsent", R"({"statusCode":200,"eventName":"LogOut"})", 200, "LogOut", std::nullopt},
        EnvelopeCase{"ResponseNull", R"({"statusCode":200,"eventName":"LogOut","response":null})", 200, "LogOut",
                     std::nullopt},
        EnvelopeCase{"ResponseBareNumber", R"({"statusCode":200,"eventName":"MatchMakeRequest","response":"402"})", 200,
                     "MatchMakeRequest", "402"},
        EnvelopeCase{"ResponseUnwrappedObject", R"({"statusCode":200,"eventName":"ping","response":{"a":[1,2]}})", 200,
                     "ping", R"({"a":[1,2]})"},
        EnvelopeCase{"UnknownMembersIgnored", R"({"statusCode":200,"extra":{"deep":[1]},"eventName":"e"})", 200, "e",
                     std::nullopt}),
    [](const testing::TestParamInfo<EnvelopeCase>& info) { return info.param.name; });

TEST(Envelope, UnreadableEnvelopesAreErrors) {
  // The status 2147483648 is one above the largest 32-bit signed integer, so it is refused rather
  // than wrapped. The last text has a valid status but an object where the event name belongs.
  for (const char* text : {"", "not json", "[1,2]", R"({"statusCode":"many"})", R"({"statusCode":2147483648})",
                           R"({"statusCode":200,"eventName":{}})"}) {
    EXPECT_FALSE(ReadEnvelope(std::string_view(text))) << text;
  }
  EXPECT_FALSE(ReadEnvelope(json::Tree(5)));
  EXPECT_FALSE(ReadEnvelope(json::Tree::array()));
  // A string node is parsed as envelope text, so broken JSON inside it has to come back as an
  // error too.
  EXPECT_FALSE(ReadEnvelope(json::Tree("{broken")));
}

TEST(Envelope, WrittenAsTheServerWritesIt) {
  const EnvelopeFields fields{200, "get_user_shop", R"({"coin":120})"};
  const std::string text = WriteEnvelope(fields);
  // The response is written as a string within the envelope, so its quotes are escaped once;
  // reading it back removes that layer and restores the original text.
  EXPECT_EQ(text, R"({"statusCode":200,"eventName":"get_user_shop","response":"{\"coin\":120}"})");
  auto back = ReadEnvelope(std::string_view(text));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Response, fields.Response);
}

TEST(Envelope, RestResponseIsAValue) {
  const RestResponse a(200, "sign_in", R"({"user":{}})");
  const RestResponse copy(a);
  EXPECT_EQ(a, copy);
  EXPECT_NE(a, RestResponse(201, "sign_in", R"({"user":{}})"));
  EXPECT_NE(a, RestResponse(200, "sign_in", std::nullopt));

  // The names bind by position, so this also fixes the order of status, event name and response.
  const auto& [status, name, response] = a;
  EXPECT_EQ(status, 200);
  EXPECT_EQ(name, "sign_in");
  EXPECT_EQ(response, R"({"user":{}})");

  EXPECT_EQ(a.ToString(), R"(RestResponse { StatusCode = 200, EventName = sign_in, Response = {"user":{}} })");
  // A missing response prints as nothing, which leaves two spaces before the closing brace.
  EXPECT_EQ((SocketIO3Response{102, "SignIn", std::nullopt}).ToString(),
            "SocketIO3Response { StatusCode = 102, EventName = SignIn, Response =  }");
}

TEST(Envelope, SecondsUntilReset) {
  struct Case {
    std::optional<std::string> response;
    std::optional<std::int32_t> seconds;
  };
  // Fractions are cut toward zero, so 29.9 gives 29 and -3.7 gives -3. The value 1e12 does not fit
  // 32 bits and yields nothing, and neither does "30", which is valid JSON but not an object with
  // the member.
  const Case cases[] = {
      {R"({"totalSecondsUntilFinish":30})", 30},
      {R"({"TotalSecondsUntilFinish":29.9})", 29},
      {R"({"totalSecondsUntilFinish":"45"})", 45},
      {R"({"totalSecondsUntilFinish":-3.7})", -3},
      {R"({"totalSecondsUntilFinish":1e12})", std::nullopt},
      {R"({"totalSecondsUntilFinish":"soon"})", std::nullopt},
      {R"({"other":1})", std::nullopt},
      {"30", std::nullopt},
      {"not json", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadSecondsUntilReset(c.response), c.seconds) << c.response.value_or("(absent)");
  }
}

}  // namespace
