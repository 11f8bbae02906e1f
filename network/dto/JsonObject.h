#pragma once
// The analytics parameter bag: text keys to plain values, kept in the order
// they were first added.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class JsonObject {
 public:
  // No value (null), a flag, a whole number, a number or a text.
  using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

  // The stored value; throws std::out_of_range "Key '<key>' not found in the
  // JSONObject." for a missing key.
  const Value& operator[](const std::string& key) const;
  // Stores or replaces.
  void Set(const std::string& key, Value value);
  void Add(const std::string& key, Value value) { Set(key, std::move(value)); }
  bool ContainsKey(const std::string& key) const;
  bool Remove(const std::string& key);

  std::vector<std::string> Keys() const;
  std::vector<Value> Values() const;

  // {"level": 3, "name": "x"}: keys and texts quoted and escaped as JSON
  // strings, flags as true/false, no value as null.
  std::string ToString() const;

 private:
  std::vector<std::pair<std::string, Value>> entries_;
};
