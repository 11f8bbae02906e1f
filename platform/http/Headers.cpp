/*
 * Keeps header fields in one flat list, in insertion order, and finds them by a linear scan that
 * ignores ASCII case. Lookups hand out views into that list, so a view is good only until the list
 * next changes. Adding a field checks nothing; invalidHeader does that in one pass over the
 * finished list.
 */
#include "platform/http/Headers.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform::http {

namespace {

bool isTokenChar(unsigned char c) {
  if (c >= '0' && c <= '9') return true;
  // Setting bit 0x20 folds upper case onto lower, so 'A' (0x41) is tested as 'a' (0x61).
  if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
         });
}

void Headers::set(std::string_view name, std::string_view value) {
  // The new field goes to the end, so a replaced one loses its old place in the order.
  remove(name);
  add(name, value);
}

void Headers::add(std::string_view name, std::string_view value) { fields_.emplace_back(name, value); }

void Headers::remove(std::string_view name) {
  std::erase_if(fields_, [&](const Field& field) { return equalsIgnoringCase(field.first, name); });
}

bool Headers::contains(std::string_view name) const { return get(name).has_value(); }

std::optional<std::string_view> Headers::get(std::string_view name) const {
  for (const auto& [fieldName, value] : fields_) {
    if (equalsIgnoringCase(fieldName, name)) return value;
  }
  return std::nullopt;
}

std::vector<std::string_view> Headers::getAll(std::string_view name) const {
  std::vector<std::string_view> values;
  for (const auto& [fieldName, value] : fields_) {
    if (equalsIgnoringCase(fieldName, name)) values.push_back(value);
  }
  return values;
}

std::optional<std::string> Headers::invalidHeader() const {
  for (const auto& [name, value] : fields_) {
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](unsigned char c) { return isTokenChar(c); })) {
      return fmt::format("invalid header name {:?}", name);
    }
    // The explicit length 3 keeps the NUL in the set; without it the view would end before the
    // NUL.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      return fmt::format("header '{}' has a CR, LF or NUL in its value", name);
    }
  }
  return std::nullopt;
}

}  // namespace platform::http
