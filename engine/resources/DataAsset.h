#pragma once
// Editor data assets: JSON files under the assets root read into typed
// records (declared with the JSON layer's jsonMembers).
//
//   struct Balance {
//     int startCoins = 0;
//     static constexpr auto jsonMembers = json::members(json::member("startCoins", &Balance::startCoins));
//   };
//   Balance balance = loadDataAsset<Balance>("data/balance.json");
//
// A path that leaves the assets root, a missing file, malformed JSON or a
// value that does not fit its member is logged as an error; readDataAsset
// then yields nothing and loadDataAsset the fallback.

#include "engine/core/Log.h"
#include "engine/resources/AssetPaths.h"
#include "json/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

template <class T>
std::optional<T> readDataAsset(std::string_view relativePath, const json::ReadSettings& settings = {}) {
  const std::optional<std::string> text = readAssetText(relativePath);
  if (!text) return std::nullopt;
  json::Result<T> value = json::read<T>(*text, settings);
  if (!value) {
    Log::error("Data asset '{}' is not valid: {}", relativePath, value.error().describe());
    return std::nullopt;
  }
  return std::move(*value);
}

template <class T>
T loadDataAsset(std::string_view relativePath, T fallback = T{}) {
  std::optional<T> value = readDataAsset<T>(relativePath);
  return value ? std::move(*value) : std::move(fallback);
}

}  // namespace engine
