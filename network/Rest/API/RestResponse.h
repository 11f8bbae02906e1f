#pragma once
// One REST reply as the transport delivers it to a slot: an immutable value
// of the envelope's three members, compared member by member and taken apart
// with structured bindings (auto [status, name, response] = reply).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

#include "network/Common/Envelope.h"

namespace Modules::Network::Rest::API {

class RestResponse {
 public:
  RestResponse(std::int32_t statusCode, std::string eventName, std::optional<std::string> response)
      : statusCode_(statusCode), eventName_(std::move(eventName)), response_(std::move(response)) {}

  static RestResponse From(Common::EnvelopeFields fields) {
    return {fields.StatusCode, std::move(fields.EventName), std::move(fields.Response)};
  }

  std::int32_t StatusCode() const { return statusCode_; }
  const std::string& EventName() const { return eventName_; }
  const std::optional<std::string>& Response() const { return response_; }

  // "RestResponse { StatusCode = 200, EventName = sign_in, Response = {...} }".
  std::string ToString() const;

  template <std::size_t I>
  decltype(auto) get() const {
    if constexpr (I == 0) {
      return statusCode_;
    } else if constexpr (I == 1) {
      return (eventName_);
    } else {
      return (response_);
    }
  }

  friend bool operator==(const RestResponse&, const RestResponse&) = default;
  friend std::ostream& operator<<(std::ostream& out, const RestResponse& r) { return out << r.ToString(); }

 private:
  std::int32_t statusCode_;
  std::string eventName_;
  std::optional<std::string> response_;
};

}  // namespace Modules::Network::Rest::API

template <>
struct std::tuple_size<Modules::Network::Rest::API::RestResponse> : std::integral_constant<std::size_t, 3> {};
template <>
struct std::tuple_element<0, Modules::Network::Rest::API::RestResponse> {
  using type = std::int32_t;
};
template <>
struct std::tuple_element<1, Modules::Network::Rest::API::RestResponse> {
  using type = const std::string&;
};
template <>
struct std::tuple_element<2, Modules::Network::Rest::API::RestResponse> {
  using type = const std::optional<std::string>&;
};
