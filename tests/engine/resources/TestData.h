#pragma once
// Records and the assets folder shared by the resource tests.

#include "engine/resources/AssetPaths.h"
#include "json/Record.h"

#include <filesystem>
#include <string>
#include <vector>

#ifndef TW_RESOURCES_TEST_DATA
#error "TW_RESOURCES_TEST_DATA must name tests/engine/resources/data"
#endif

namespace engine::test {


struct Reward {
  std::string item;
  int count = 0;
  static constexpr auto jsonMembers = json::members(json::member("item", &Reward::item), json::member("count", &Reward::count));
};

struct Balance {
  int startCoins = 0;
  std::string currency;
  std::vector<Reward> rewards;
  static constexpr auto jsonMembers =
      json::members(json::member("startCoins", &Balance::startCoins), json::member("currency", &Balance::currency),
                    json::member("rewards", &Balance::rewards));
};

// Points the assets root at the test data for one test.
class TestAssetsRoot {
 public:
  TestAssetsRoot() { setAssetsRoot(TW_RESOURCES_TEST_DATA); }
  ~TestAssetsRoot() { setAssetsRoot({}); }
  TestAssetsRoot(const TestAssetsRoot&) = delete;
  TestAssetsRoot& operator=(const TestAssetsRoot&) = delete;
  static std::filesystem::path file(const std::string& name) { return std::filesystem::path(TW_RESOURCES_TEST_DATA) / name; }
};

}  // namespace engine::test
