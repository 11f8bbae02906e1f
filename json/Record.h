#pragma once
// Declaring a record: a struct lists its members once, in wire order, in a
// static constexpr member named jsonMembers.
//
//   struct User {
//     std::string userId;
//     int coin = 0;
//     std::vector<CosmeticItem> cosmetic;
//
//     static constexpr auto jsonMembers = json::members(
//         json::member("userId", &User::userId),
//         json::member("coin", &User::coin),
//         json::member("cosmetic", &User::cosmetic, json::convertWith<CosmeticListConverter>));
//   };
//
// The name is the wire key, written exactly so and read in any letter case.
// A record that extends another lists the base's members first:
//
//   struct InGameUser : UserForReward {
//     int health = 0;
//     static constexpr auto jsonMembers =
//         json::extend<UserForReward>(json::member("health", &InGameUser::health));
//   };

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "json/Text.h"

namespace json {

// Binds a member to converter C for every read and write of its record,
// whatever settings the caller passes. C derives from ConverterFor<...>
// listing the member's type.
template <class C>
struct ConvertWith {};
template <class C>
inline constexpr ConvertWith<C> convertWith{};

template <class Class, class T, class BoundConverter = void>
struct Member {
  using Owner = Class;
  using Type = T;
  using Converter = BoundConverter;

  std::string_view name;
  T Class::*pointer;
};

template <class Class, class T>
constexpr Member<Class, T> member(std::string_view name, T Class::*pointer) {
  return {name, pointer};
}

template <class Class, class T, class C>
constexpr Member<Class, T, C> member(std::string_view name, T Class::*pointer, ConvertWith<C>) {
  return {name, pointer};
}

template <class... Members>
constexpr std::tuple<Members...> members(Members... list) {
  return {list...};
}

template <class Base, class... Members>
constexpr auto extend(Members... list) {
  return std::tuple_cat(Base::jsonMembers, std::tuple<Members...>{list...});
}

template <class T>
concept Record = std::is_class_v<T> && requires {
  std::tuple_size<std::remove_cvref_t<decltype(T::jsonMembers)>>::value;
};

namespace detail {

template <Record T>
inline constexpr std::size_t memberCount = std::tuple_size_v<std::remove_cvref_t<decltype(T::jsonMembers)>>;

template <Record T>
inline constexpr auto memberNames =
    std::apply([](const auto&... m) { return std::array<std::string_view, sizeof...(m)>{m.name...}; }, T::jsonMembers);

// Counts pairs of names that are equal (exactly, or ignoring letter case).
template <std::size_t N>
constexpr int namePairs(const std::array<std::string_view, N>& names, bool ignoreCase) {
  int pairs = 0;
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = i + 1; j < N; ++j) {
      pairs += ignoreCase ? equalsIgnoreCase(names[i], names[j]) : names[i] == names[j];
    }
  }
  return pairs;
}

}  // namespace detail

}  // namespace json
