#pragma once
// The reply envelope both transports deliver: {"statusCode", "eventName",
// "response"}, keys in any letter case, "response" a JSON string holding the
// result's JSON text (or absent). SocketIO3Response and RestResponse are
// built from what is read here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "json/Json.h"

namespace Modules::Network::Common {

// Application status codes the transports themselves act on.
inline constexpr std::int32_t kStatusTournamentReset = 102;
inline constexpr std::int32_t kStatusSuccess = 200;

// "response" as text: a JSON string gives its content, null or absence no
// value; any other JSON value (a server that sent the result unwrapped)
// gives its compact JSON text.
class ResponseTextConverter final : public json::ConverterFor<std::optional<std::string>> {
 public:
  void read(const json::Tree& tree, std::optional<std::string>& value, const json::Reader& reader) const override;
  void write(const std::optional<std::string>& value, json::Tree& out, const json::Writer& writer) const override;
};

struct EnvelopeFields {
  std::int32_t StatusCode = 0;
  std::string EventName;
  std::optional<std::string> Response;

  static constexpr auto jsonMembers =
      json::members(json::member("statusCode", &EnvelopeFields::StatusCode),
                    json::member("eventName", &EnvelopeFields::EventName),
                    json::member("response", &EnvelopeFields::Response, json::convertWith<ResponseTextConverter>));
};

// From a REST reply body.
json::Result<EnvelopeFields> ReadEnvelope(std::string_view text);
// From a socket event's argument: the envelope object, or a JSON string
// holding the envelope's text.
json::Result<EnvelopeFields> ReadEnvelope(const json::Tree& argument);

// The envelope as the server writes it ("response" wrapped as a JSON string).
std::string WriteEnvelope(const EnvelopeFields& fields);

// The countdown of a status-102 reply: "totalSecondsUntilFinish" of the JSON
// object in "response", a number (or a number in text) truncated toward zero
// into 32 bits. Nothing when the response is not such an object.
std::optional<std::int32_t> ReadSecondsUntilReset(const std::optional<std::string>& response);

}  // namespace Modules::Network::Common
