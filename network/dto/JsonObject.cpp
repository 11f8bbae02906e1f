/*
 * Stores keys and values as a vector of pairs, which keeps the order of insertion, and renders
 * them as text. Lookups scan from the front, so their cost grows with the number of entries. Set
 * keeps keys unique, and the other methods rely on this when they stop at the first match.
 */
#include "network/dto/JsonObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "json/Tree.h"

namespace {

// Wrapping the text in a tree leaves quoting and escaping to the JSON library.
std::string quoted(const std::string& text) { return json::dump(json::Tree(text)); }

std::string valueText(const JsonObject::Value& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<Held, bool>) {
          return held ? "true" : "false";
        } else if constexpr (std::is_same_v<Held, std::string>) {
          return quoted(held);
        } else {
          // Whole numbers and doubles end up here, unquoted: 42 gives 42.
          return fmt::format("{}", held);
        }
      },
      value);
}

}  // namespace

// The reference points into the vector, so it must not be kept across a later Set or Remove.
const JsonObject::Value& JsonObject::operator[](const std::string& key) const {
  for (const auto& [name, value] : entries_) {
    if (name == key) return value;
  }
  throw std::out_of_range("Key '" + key + "' not found in the JSONObject.");
}

void JsonObject::Set(const std::string& key, Value value) {
  for (auto& [name, held] : entries_) {
    if (name == key) {
      // Replacing keeps the entry's place: setting a, b and then a again leaves the order a, b.
      held = std::move(value);
      return;
    }
  }
  entries_.emplace_back(key, std::move(value));
}

bool JsonObject::ContainsKey(const std::string& key) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == key; });
}

bool JsonObject::Remove(const std::string& key) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry.first == key; });
  if (found == entries_.end()) return false;
  entries_.erase(found);
  return true;
}

std::vector<std::string> JsonObject::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : entries_) keys.push_back(entry.first);
  return keys;
}

// Follows the same order as Keys, so equal positions belong together as long as the bag is not
// changed between the two calls.
std::vector<JsonObject::Value> JsonObject::Values() const {
  std::vector<Value> values;
  for (const auto& entry : entries_) values.push_back(entry.second);
  return values;
}

std::string JsonObject::ToString() const {
  std::string text = "{";
  for (const auto& [key, value] : entries_) {
    // The text is longer than the opening brace once an entry is in it, so no comma precedes the
    // first, and an empty bag gives "{}".
    if (text.size() > 1) text += ", ";
    text += quoted(key) + ": " + valueText(value);
  }
  return text + "}";
}
