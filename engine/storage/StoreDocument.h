#pragma once
// The JSON envelope shared by the store files:
//   {"format": "<store name>", "version": 1, "<body member>": {...}}
// "version" is the file format version; a file of another version, or of
// another store, is rejected like a corrupt one. Texts are written as UTF-8;
// invalid UTF-8 in a stored text is replaced by U+FFFD when written.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

using StoreJson = nlohmann::ordered_json;

inline constexpr int kStoreFormatVersion = 1;
// Deeper JSON is refused on read and on write, which keeps every recursive
// walk of a tree (copy, compare, dump) far from the stack's limit.
inline constexpr std::size_t kMaxStoreNesting = 64;

// The body object of a store file; on failure `error` says why.
std::optional<StoreJson> parseStoreDocument(std::string_view text, std::string_view format,
                                            std::string_view bodyMember, std::string& error);
std::string writeStoreDocument(std::string_view format, std::string_view bodyMember, const StoreJson& body);

// Appends a member without looking for an earlier one of the same name (a
// lookup in an ordered object is linear); the caller's names are unique.
void appendMember(StoreJson& object, std::string name, StoreJson value);

// Whether the tree nests no deeper than `limit` arrays and objects.
bool nestingWithin(const StoreJson& tree, std::size_t limit);

// A JSON integer that fits N; empty for anything else.
template <typename N>
std::optional<N> integerFromJson(const StoreJson& tree) {
  static_assert(std::is_integral_v<N> && !std::is_same_v<N, bool>);
  if (tree.is_number_unsigned()) {
    auto value = tree.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<N>::max())) return std::nullopt;
    return static_cast<N>(value);
  }
  if (tree.is_number_integer()) {
    auto value = tree.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<N>) {
      if (value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<N>::max()) return std::nullopt;
    } else {
      if (value < std::numeric_limits<N>::min() || value > std::numeric_limits<N>::max()) return std::nullopt;
    }
    return static_cast<N>(value);
  }
  return std::nullopt;
}

// Floating-point values as JSON; the non-finite ones, which JSON numbers
// cannot hold, as the texts "NaN", "Infinity" and "-Infinity".
StoreJson floatingToJson(double value);
std::optional<double> floatingFromJson(const StoreJson& tree);

}  // namespace engine
