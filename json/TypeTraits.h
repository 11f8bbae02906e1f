/*
 * Compile-time tests that tell std::vector, std::optional, std::map and std::unordered_map from
 * other types by partial specialization, for use in `if constexpr` branches. A const or reference
 * type matches no specialization, so strip qualifiers before asking.
 */
#pragma once
// The standard containers the reading and writing rules know by type.

#include <map>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace json {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

}  // namespace json
