#pragma once
// A reply wrapper: a code, a message and the result.

#include "json/Json.h"

#include <cstdint>
#include <string>

namespace Code::DTOs {

template <typename T>
struct Response {
  std::int32_t code = 0;
  std::string message;
  T result{};

  static constexpr auto jsonMembers = json::members(json::member("code", &Response::code),
                                                    json::member("message", &Response::message),
                                                    json::member("result", &Response::result));
};

}  // namespace Code::DTOs
