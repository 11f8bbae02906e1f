#pragma once
// The JSON envelope shared by the store files:
//   {"format": "<store name>", "version": 1, "<body member>": {...}}
// "version" is the file format version; a file of another version, or of
// another store, is rejected like a corrupt one. Texts are written as UTF-8;
// invalid UTF-8 in a stored text is replaced by U+FFFD when written.

#include "json/Tree.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The JSON layer's tree: object members keep their order.
using StoreJson = json::Tree;

inline constexpr int kStoreFormatVersion = 1;
// Deeper JSON is refused on read and on write, which keeps every recursive
// walk of a tree (copy, compare, dump) far from the stack's limit.
inline constexpr std::size_t kMaxStoreNesting = 64;

// The body object of a store file; on failure `error` says why.
std::optional<StoreJson> parseStoreDocument(std::string_view text, std::string_view format,
                                            std::string_view bodyMember, std::string& error);
std::string writeStoreDocument(std::string_view format, std::string_view bodyMember, const StoreJson& body);

// Whether the tree nests no deeper than `limit` arrays and objects.
bool nestingWithin(const StoreJson& tree, std::size_t limit);

// Floating-point values as JSON; the non-finite ones, which JSON numbers
// cannot hold, as the texts "NaN", "Infinity" and "-Infinity".
StoreJson floatingToJson(double value);
std::optional<double> floatingFromJson(const StoreJson& tree);

}  // namespace engine
