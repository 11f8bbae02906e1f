// The chests tab filled from a wallet of 500 inventory items (chests of
// every rarity and power-ups): how long the reply takes to apply and how
// many cards it makes (one per rarity), and the idle frame of the filled
// tab afterwards, with its heap allocations per frame (goal: 0).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/IdleFrames.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "items/inventory/ChestViewPanel.h"
#include "items/inventory/InventoryPage.h"
#include "network/ServerAndData/UserData.h"

namespace {

// A wallet reply whose inventory holds `count` items: chests of the eight
// rarities in turn, every fifth item a power-up.
std::string walletOf(int count) {
  std::string items;
  for (int i = 0; i < count; ++i) {
    if (!items.empty()) items += ",";
    const bool power = i % 5 == 4;
    items += R"({"Id":"item-)" + std::to_string(i) + R"(","Category":)" + (power ? "6" : "2") +
             R"(,"MarketPlace":0,"Price":{"Currency":1,"Value":")" + std::to_string(i % 8) +
             R"("},"Discount":0,"ResetDate":null,"Reward":)" +
             (power ? R"({"Type":4,"Value":{"Ability":1,"Rarity":0}})"
                    : R"({"Type":2,"Value":)" + std::to_string(i % 8) + "}") +
             "}";
  }
  return R"({"coin":500,"key":40,"inbox":[],"ownedCosmetics":[],"freeShopItems":[],"inventory":[)" + items + "]}";
}

struct FilledTab {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  ChestViewPanel* panel = nullptr;

  FilledTab() {
    auto& canvas = engine::ui::Canvas::createRoot("Canvas").gameObject();
    {
      engine::Engine::LifecycleBatch batch(engine);
      auto& tab = engine::GameObject::create("ChestsTab", &canvas);
      tab.transform().stretch();
      panel = &InventoryPage::AddChestsTab(tab);
    }
    step(10);
  }
  ~FilledTab() { ServerAndData::UserData::ResetState(); }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock.advance(1.0 / 60);
      engine.step();
    }
  }
};

void BM_FillChestsFrom500Items(benchmark::State& state) {
  FilledTab tab;
  const std::string wallet = walletOf(500);
  for (auto _ : state) {
    tab.panel->HandleGetUserShopWithChestFiltering(wallet);
    tab.engine.step();
  }
  state.counters["cards"] = static_cast<double>(tab.panel->chestItemContainer->childCount());
}
BENCHMARK(BM_FillChestsFrom500Items)->Unit(benchmark::kMillisecond);

void BM_IdleFilledChestsTab(benchmark::State& state) {
  FilledTab tab;
  tab.panel->HandleGetUserShopWithChestFiltering(walletOf(500));
  tab.step(120);  // layout, starts and first waits settle
  bench::measureIdleFrames(state, tab.clock, tab.engine);
}
BENCHMARK(BM_IdleFilledChestsTab)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
