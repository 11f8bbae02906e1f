#pragma once
// The JSON layer: typed records read from and written to JSON text.
//
//   read<T>(text, settings, options)          -> Result<T>     text into a new T
//   readInto(target, text, settings, options) -> Result<void>  text into an existing T
//   fromTree<T>(tree, settings)      -> Result<T>     the same from a parsed tree
//   fromTreeInto(target, tree, ...)  -> Result<void>
//   write(value, settings)           -> std::string   compact JSON text
//   toTree(value, settings)          -> Tree
//   parse(text, options) -> Result<Tree>, dump(tree) -> std::string   (Tree.h)
//   parseDateTime / formatDateTime, and the strict UTC form    (DateTime.h)
//
// Records declare their members once (Record.h), enumerations their member
// names (Enum.h); Reader.h and Writer.h give the rules for every type, and
// Converter.h how to plug in a converter, by declaration or in ReadSettings.
//
// read and readInto read the records straight from the text where they can
// (TextReader.h), which gives the same values without building a tree.
//
// The parse options (Tree.h) of read and readInto hold for the records read
// too: with rejectRepeatedKeys, keys naming one member in two letter cases
// are refused like a name given twice.
//
// Errors: the reading entry points never throw. Malformed text, nesting
// deeper than maxDepth levels, or a value that does not fit its member gives
// an Error naming the member path ("user.cosmetic[2].Type: expected integer,
// got string \"x\""). readInto and fromTreeInto change the target only when
// the whole read succeeds. Reading rejects text that is not valid UTF-8.
// Writing cannot fail for values the rules cover: strings are escaped,
// written as UTF-8, and any invalid UTF-8 byte is replaced by U+FFFD. It
// throws WriteError only for a converter that cannot write or a RawJson that
// holds no JSON, both bugs of the program rather than of the data.
//
// Example:
//
//   (everything lives in namespace json)
//   enum class Rarity { COMMON, RARE };
//   TW_JSON_ENUM(Rarity, COMMON, RARE)
//   struct Item {
//     int index = 0;
//     Rarity rarity = Rarity::COMMON;
//     static constexpr auto jsonMembers =
//         json::members(json::member("Index", &Item::index), json::member("Rarity", &Item::rarity));
//   };
//
//   json::Result<Item> item = json::read<Item>(R"({"index":"4","rarity":"rare"})");
//   if (!item) engine::Log::error("bad item: {}", item.error().describe());
//   json::write(*item);  // {"Index":4,"Rarity":1}

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "json/Converter.h"
#include "json/DateTime.h"
#include "json/Enum.h"
#include "json/Errors.h"
#include "json/Reader.h"
#include "json/Record.h"
#include "json/Result.h"
#include "json/TextReader.h"
#include "json/Tree.h"
#include "json/Writer.h"

namespace json {

namespace detail {
Error errorFrom(const PathError& error);
Error errorFrom(const std::exception& error);

template <class T>
Result<void> bind(const Tree& tree, T& value, const ReadSettings& settings, bool rejectRepeatedKeys = false) {
  try {
    Reader(settings, rejectRepeatedKeys).read(tree, value);
    return {};
  } catch (const PathError& error) {
    return errorFrom(error);
  } catch (const std::exception& error) {
    return errorFrom(error);
  } catch (...) {
    return Error{"", "unknown failure while reading"};
  }
}
}  // namespace detail

namespace detail {
template <class T>
Result<T> readTree(const Tree& tree, const ReadSettings& settings, bool rejectRepeatedKeys) {
  T value{};
  if (auto bound = bind(tree, value, settings, rejectRepeatedKeys); !bound) return bound.error();
  return value;
}

template <class T>
Result<void> readTreeInto(T& target, const Tree& tree, const ReadSettings& settings, bool rejectRepeatedKeys) {
  T copy = target;
  if (auto bound = bind(tree, copy, settings, rejectRepeatedKeys); !bound) return bound;
  target = std::move(copy);
  return {};
}
}  // namespace detail

template <class T>
Result<T> fromTree(const Tree& tree, const ReadSettings& settings = {}) {
  return detail::readTree<T>(tree, settings, false);
}

template <class T>
Result<void> fromTreeInto(T& target, const Tree& tree, const ReadSettings& settings = {}) {
  return detail::readTreeInto(target, tree, settings, false);
}

template <class T>
Result<T> read(std::string_view text, const ReadSettings& settings = {}, const ParseOptions& options = {}) {
  if constexpr (std::is_same_v<T, Tree>) {
    return parse(text, options);
  } else {
    // Straight from the text when it can; through the tree, which gives
    // the exact error, when it cannot.
    if (T value{}; detail::readText(text, value, settings, options)) return value;
    Result<Tree> tree = parse(text, options);
    if (!tree) return tree.error();
    return detail::readTree<T>(*tree, settings, options.rejectRepeatedKeys);
  }
}

template <class T>
Result<void> readInto(T& target, std::string_view text, const ReadSettings& settings = {},
                      const ParseOptions& options = {}) {
  if (T copy = target; detail::readText(text, copy, settings, options)) {
    target = std::move(copy);
    return {};
  }
  Result<Tree> tree = parse(text, options);
  if (!tree) return tree.error();
  return detail::readTreeInto(target, *tree, settings, options.rejectRepeatedKeys);
}

template <class T>
Tree toTree(const T& value, const WriteSettings& settings = {}) {
  return Writer(settings).toTree(value);
}

template <class T>
std::string write(const T& value, const WriteSettings& settings = {}) {
  return dump(toTree(value, settings));
}

}  // namespace json
