#pragma once
// Names of enumeration members, declared once next to the enumeration:
//
//   enum class GameMode { PVP_TURN_BASE = 1, First_GamePlay_TUTORIAL = 2 };
//   TW_JSON_ENUM(GameMode, PVP_TURN_BASE, First_GamePlay_TUTORIAL)
//
// The macro goes at namespace scope, in the enumeration's own namespace (it
// defines a function found by argument-dependent lookup); for an enumeration
// nested in a class, after the class: TW_JSON_ENUM(ItemConstants::Kind, ...). Members are listed by name only; the
// values come from the enumeration itself. The reader takes an enumeration
// from the number of a declared member, from that number held in text or
// from a member name in any letter case; the writer writes the number.
// enumName() gives the declared spelling, e.g. for names that travel on the
// wire. An enumeration whose numbers may name members this client does not
// know yet (values the server adds later) says so with TW_JSON_OPEN_ENUM
// instead: its reader takes any number in the underlying type's range.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "json/Text.h"

namespace json {

namespace detail {

template <class E, std::size_t N>
struct EnumTable {
  std::string_view typeName;
  std::array<E, N> values;
  std::array<std::string_view, N> names;
  // Numbers that name no member are read too.
  bool acceptsOthers = false;
};

constexpr std::string_view trimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.remove_suffix(1);
  return text;
}

// Splits the macro's stringified member list ("A, B, C") into names.
template <class E, std::size_t N>
constexpr EnumTable<E, N> makeEnumTable(std::string_view typeName, const E (&values)[N], std::string_view list,
                                        bool acceptsOthers = false) {
  EnumTable<E, N> table{typeName, {}, {}, acceptsOthers};
  std::size_t start = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    table.values[i] = values[i];
    table.names[i] = trimSpaces(list.substr(start, comma - start));
    start = comma + 1;
  }
  return table;
}

}  // namespace detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  twJsonEnumTable(e);
};

template <NamedEnum E>
inline constexpr auto enumTable = twJsonEnumTable(E{});

// The declared name of a member; nothing for a value that names no member.
template <NamedEnum E>
constexpr std::optional<std::string_view> enumName(E value) {
  const auto& table = enumTable<E>;
  for (std::size_t i = 0; i < table.values.size(); ++i) {
    if (table.values[i] == value) return table.names[i];
  }
  return std::nullopt;
}

template <NamedEnum E>
constexpr bool isDeclared(E value) {
  return enumName(value).has_value();
}

// The member a number names; any number in the underlying type's range for
// an enumeration that accepts others.
template <NamedEnum E>
constexpr std::optional<E> enumFromNumber(std::underlying_type_t<E> number) {
  const E value = static_cast<E>(number);
  if (enumTable<E>.acceptsOthers || isDeclared(value)) return value;
  return std::nullopt;
}

// A member name in any letter case, or a number as enumFromNumber takes it.
template <NamedEnum E>
std::optional<E> enumFromText(std::string_view text) {
  using Underlying = std::underlying_type_t<E>;
  if (!text.empty() && (text.front() == '-' || text.front() == '+' || (text.front() >= '0' && text.front() <= '9'))) {
    const auto number = parseInteger<Underlying>(text);
    if (!number) return std::nullopt;
    return enumFromNumber<E>(*number);
  }
  const auto& table = enumTable<E>;
  for (std::size_t i = 0; i < table.names.size(); ++i) {
    if (equalsIgnoreCase(table.names[i], text)) return table.values[i];
  }
  return std::nullopt;
}

}  // namespace json

#define TW_JSON_ENUM_TABLE(Type, acceptsOthers, ...)                                            \
  constexpr auto twJsonEnumTable(Type) noexcept {                                               \
    using enum Type;                                                                            \
    constexpr Type twJsonEnumValues[] = {__VA_ARGS__};                                          \
    return ::json::detail::makeEnumTable(#Type, twJsonEnumValues, #__VA_ARGS__, acceptsOthers); \
  }
#define TW_JSON_ENUM(Type, ...) TW_JSON_ENUM_TABLE(Type, false, __VA_ARGS__)
#define TW_JSON_OPEN_ENUM(Type, ...) TW_JSON_ENUM_TABLE(Type, true, __VA_ARGS__)
