#pragma once
// A map that data assets can hold: stored as two parallel lists, "keys" and
// "values" (keys[i] belongs with values[i]), and rebuilt into the map after
// loading.
//
//   auto icons = engine::loadDataAsset<SerializableDictionary<std::string, std::string>>("ui/icons.json");
//   icons.OnAfterDeserialize();   // throws when the lists do not pair up
//
// OnBeforeSerialize() refills the lists from the map before it is written.

#include "json/Json.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <vector>

template <typename TKey, typename TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
 public:
  std::vector<TKey> keys;
  std::vector<TValue> values;

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : *this) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  // Throws std::runtime_error when the lists differ in length and
  // std::invalid_argument for a key given twice; the map is then empty.
  void OnAfterDeserialize() {
    this->clear();
    if (keys.size() != values.size())
      throw std::runtime_error(
          fmt::format("There are {} keys and {} values after deserialization. Make sure they match.", keys.size(),
                      values.size()));
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!this->emplace(keys[i], values[i]).second) {
        this->clear();
        throw std::invalid_argument("An item with the same key has already been added.");
      }
    }
  }

  static constexpr auto jsonMembers = json::members(json::member("keys", &SerializableDictionary::keys),
                                                    json::member("values", &SerializableDictionary::values));
};
