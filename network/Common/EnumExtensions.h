#pragma once
// The wire name of an operation: the declared member name of an EventName or
// EndPointName value, spelled exactly as declared. A value that names no
// member has no wire name and must not be sent.

#include <optional>
#include <string_view>

#include "json/Enum.h"

namespace Modules::Network::Common {

struct EnumExtensions {
  template <json::NamedEnum E>
  static constexpr std::optional<std::string_view> ToEnumString(E value) {
    return json::enumName(value);
  }
};

}  // namespace Modules::Network::Common
