// What one analytics event costs the frame: a GameAnalytics design event and
// a resource event (log line included, written to a sink that keeps nothing)
// and an AppMetrica named event, with the desktop's record file on and off.
// Goal: under 5 us each.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsServices.h"
#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Sets up the managers and one engine frame for the three benchmarks below, which each build a
// Scene outside the timed loop. The loops send events without stepping the engine, so work left to
// a later frame is not in the figures.
struct Scene {
  // Declared before the engine, whose initialiser takes it: members are built in this order.
  engine::ManualClock clock;
  engine::Engine engine{clock};
  GameAnalyticsManager* gameAnalytics = nullptr;

  explicit Scene(bool recordFile) {
    // The sink belongs to the Log class, not to this object, so the destructor has to replace it.
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    auto& analytics = engine::GameObject::create("AnalyticsManager").addComponent<AnalyticsManager>();
    analytics.analyticTypes = {AnalyticsManager::AnalyticType::AppMetrica};
    gameAnalytics = GameAnalyticsManager::Instance();
    clock.advance(1.0 / 60);
    engine.step();
    if (recordFile) {
      engine.module<platform::analytics::AnalyticsServices>().writeTo(std::filesystem::temp_directory_path() /
                                                                      "services-bench-analytics.jsonl");
    }
  }
  ~Scene() {
    engine::Log::setSink({});
    // The overload with an error code does not throw on a file system error; an exception leaving
    // a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::temp_directory_path() / "services-bench-analytics.jsonl", ignored);
  }
};

void BM_DesignEvent(benchmark::State& state) {
  Scene scene(state.range(0) != 0);
  for (auto _ : state) scene.gameAnalytics->TrackDesignEvent("Shop", "Coin", "", "Started", "", 3);
}
// Two runs, read through range(0): 0 leaves the record file off, 1 turns it on.
BENCHMARK(BM_DesignEvent)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ResourceEvent(benchmark::State& state) {
  Scene scene(state.range(0) != 0);
  for (auto _ : state) {
    scene.gameAnalytics->TrackResourceEvent(GAResourceFlowType::Source, ResourceEventItemType::RewardsBar,
                                            "RewardsBar-KEY-5", ResourceEventCurrency::Key, 5);
  }
}
BENCHMARK(BM_ResourceEvent)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AppMetricaEvent(benchmark::State& state) {
  Scene scene(state.range(0) != 0);
  // A static call: the scene matters here for its AnalyticsManager, set to AppMetrica, and the
  // record file.
  for (auto _ : state) AnalyticsManager::SendAppmetricaDesignEvent("Ad Watch Started");
}
BENCHMARK(BM_AppMetricaEvent)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
