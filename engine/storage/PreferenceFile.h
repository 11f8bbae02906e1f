#pragma once
// The preference file, format version 1:
//   {"format": "tarnwick-preferences", "version": 1,
//    "values": {"MusicVolume": {"float": 0.5}, "firstGame": {"text": "DONE"},
//               "FirstGamePlayTutorialUniqueKey_IsPassed": {"int": 1}}}
// Each value is an object with one member naming its type: "int" (a 32-bit
// integer), "float" (a number, or "NaN", "Infinity", "-Infinity") or "text".
// Any other shape makes the whole file unreadable.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

std::optional<PreferenceMap> parsePreferenceFile(std::string_view text, std::string& error);
std::string writePreferenceFile(const PreferenceMap& values);

}  // namespace engine
