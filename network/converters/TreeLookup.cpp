/*
 * Finds members of JSON objects by name and turns scalars into text, the form from which the
 * header's templates read enumerations.
 */
#include "network/converters/TreeLookup.h"

#include "json/Text.h"

namespace content {

const json::Tree* exactMember(const json::Tree& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(std::string(name));
  return found == object.end() ? nullptr : &*found;
}

const json::Tree* memberIgnoringCase(const json::Tree& object, std::string_view name) {
  // With both "type" and "Type" present, the spelling asked for wins, whatever their order.
  if (const json::Tree* exact = exactMember(object, name)) return exact;
  if (!object.is_object()) return nullptr;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (json::equalsIgnoreCase(it.key(), name)) return &*it;
  }
  return nullptr;
}

std::optional<std::string> scalarText(const json::Tree& value) {
  if (value.is_string()) return value.get<std::string>();
  // The number 3 becomes "3", so numbers and texts can share one parser.
  if (value.is_number()) return value.dump();
  return std::nullopt;
}

}  // namespace content
