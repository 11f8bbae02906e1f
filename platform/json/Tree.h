#pragma once
// The JSON value types the layer reads from and writes to.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/json/Result.h"

namespace platform::json {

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

// The text as a tree; an error for malformed JSON (invalid UTF-8 included)
// or nesting deeper than maxDepth.
Result<Tree> parse(std::string_view text);

// Compact text; invalid UTF-8 in strings is replaced by U+FFFD.
std::string dump(const Tree& tree);

}  // namespace platform::json
