#include "json/Reader.h"

namespace json {

const Reader& Reader::plain() {
  static const ReadSettings defaults;
  static const Reader reader(defaults);
  return reader;
}

namespace detail {

void expected(std::string_view what, const Tree& tree) {
  std::string message = "expected " + std::string(what) + ", got " + tree.type_name();
  if (tree.is_primitive() && !tree.is_null()) {
    message += ' ' + excerpt(tree, 40);
  }
  throw ReadError(message);
}

void outOfRange(const Tree& tree, std::string_view type) {
  throw ReadError(dump(tree) + " out of range for " + std::string(type));
}

void unknownName(std::string_view enumeration, std::string_view text) {
  throw ReadError("unknown " + std::string(enumeration) + " '" + std::string(text) + "'");
}

void unknownNumber(std::string_view enumeration, const Tree& tree) {
  throw ReadError(dump(tree) + " names no " + std::string(enumeration));
}

void repeatedKey(std::string_view key) { throw ReadError("repeated member \"" + std::string(key) + "\""); }

bool looksLikeInteger(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace detail

}  // namespace json
