#pragma once
// Helpers shared by the value records (CosmeticItem, PowerUpValue,
// BundleValue): the member text of their text forms and their hashes.

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "json/Enum.h"

namespace content {

// The member name of an enumeration value, or its number when it names none.
template <json::NamedEnum E>
std::string enumText(E value) {
  if (const auto name = json::enumName(value)) return std::string(*name);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

inline void hashCombine(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// Combines the record type and each member, so equal records hash alike.
template <class Record, class... Members>
std::size_t recordHash(const Members&... members) {
  std::size_t seed = typeid(Record).hash_code();
  (hashCombine(seed, std::hash<Members>{}(members)), ...);
  return seed;
}

}  // namespace content
