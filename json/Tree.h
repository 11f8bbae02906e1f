#pragma once
// The JSON value types the layer reads from and writes to.

#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "json/Result.h"

namespace json {

// A parsed JSON value. The ordered flavour keeps object members in the order
// they were read or inserted, so written records follow declaration order and
// converters walk a reply's members in document order.
using Tree = nlohmann::ordered_json;

// A member of this type keeps the compact JSON text of whatever value the
// reply held there (object, array or scalar), to be read later or passed on.
// Empty text stands for "no value" and is written as null.
struct RawJson {
  std::string text;

  friend bool operator==(const RawJson&, const RawJson&) = default;
};

// Deeper nesting is refused while parsing, so that nothing recursive (copy,
// comparison, dump, a converter's walk) ever meets a hostile document.
inline constexpr int maxDepth = 128;

struct ParseOptions {
  // Nesting deeper than this is refused; a limit above maxDepth counts as maxDepth.
  int depthLimit = maxDepth;
  // A name given twice in one object is an error. Otherwise the repeated
  // member keeps its first place and takes the last value.
  bool rejectRepeatedKeys = false;
};

// Why a parse failed, for callers that word their own errors.
enum class ParseFailure { None, Malformed, TooDeep, RepeatedKey };

// The text as a tree in time linear in its length; an error for malformed
// JSON (invalid UTF-8 included), nesting deeper than the limit or, when the
// options say so, a repeated member name. An escaped lone UTF-16 surrogate
// ("\ud83d" without its pair, as JavaScript writes half an emoji) is read
// as U+FFFD, the replacement character. `failure`, when given, is set to
// why the parse failed (None when it did not).
Result<Tree> parse(std::string_view text, const ParseOptions& options = {}, ParseFailure* failure = nullptr);

// Compact text; invalid UTF-8 in strings is replaced by U+FFFD.
std::string dump(const Tree& tree);
// The same text appended to `out`, without a string of its own (for a
// packet whose header is already in `out`).
void dumpTo(std::string& out, const Tree& tree);

// The compact text cut to at most `length` bytes (and "...") on a character
// boundary, to show a value in an error message.
std::string excerpt(const Tree& tree, std::size_t length);

// Appends a member whose name is known to be new to the object (the names of
// a record, the keys of a map); skips the ordered map's linear search.
inline void appendMember(Tree& object, std::string name, Tree value) {
  auto& members = object.get_ref<Tree::object_t&>();
  static_cast<Tree::object_t::Container&>(members).emplace_back(std::move(name), std::move(value));
}

// A JSON integer (not a float, not text) that fits I; nothing otherwise.
template <class I>
std::optional<I> integerValue(const Tree& tree) {
  static_assert(std::is_integral_v<I> && !std::is_same_v<I, bool>);
  using Limits = std::numeric_limits<I>;
  if (tree.is_number_unsigned()) {
    const auto number = tree.get_ref<const Tree::number_unsigned_t&>();
    if (number <= static_cast<Tree::number_unsigned_t>(Limits::max())) return static_cast<I>(number);
  } else if (tree.is_number_integer()) {
    const auto number = tree.get_ref<const Tree::number_integer_t&>();
    if constexpr (std::is_signed_v<I>) {
      if (number >= Limits::min() && number <= Limits::max()) return static_cast<I>(number);
    } else {
      if (number >= 0 && static_cast<Tree::number_unsigned_t>(number) <= Limits::max()) return static_cast<I>(number);
    }
  }
  return std::nullopt;
}

}  // namespace json
