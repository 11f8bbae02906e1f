#pragma once
// Small lookups on JSON objects that the converters share.

#include <optional>
#include <string>
#include <string_view>

#include "json/Enum.h"
#include "json/Tree.h"

namespace content {

// The member of `object` named exactly `name`, or null.
const json::Tree* exactMember(const json::Tree& object, std::string_view name);
// The member named `name` in any letter case (an exact match first), or null.
const json::Tree* memberIgnoringCase(const json::Tree& object, std::string_view name);
// The text of a scalar as the JSON text of a number or the text itself;
// nothing for other values.
std::optional<std::string> scalarText(const json::Tree& value);

// The member `name` (any letter case) read as E from its name or number;
// nothing when it is absent, not a scalar or names no member.
template <json::NamedEnum E>
std::optional<E> enumMember(const json::Tree& object, std::string_view name) {
  const json::Tree* member = memberIgnoringCase(object, name);
  if (member == nullptr) return std::nullopt;
  const auto text = scalarText(*member);
  if (!text) return std::nullopt;
  return json::enumFromText<E>(*text);
}

// Whether the member `name` is there as a name or number that names no
// member of E (so a record holding it names nothing the game knows).
template <json::NamedEnum E>
bool namesNoMember(const json::Tree& object, std::string_view name) {
  const json::Tree* member = memberIgnoringCase(object, name);
  return member != nullptr && scalarText(*member) && !enumMember<E>(object, name);
}

}  // namespace content
