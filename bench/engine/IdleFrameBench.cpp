// An idle frame: 2,000 scene objects, 200 running tweens, 100 routines that
// wait (nothing is created or destroyed). Reports the frame time and the heap allocations per frame (goal: 0).

#include "bench/common/IdleFrames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"

#include <benchmark/benchmark.h>

namespace {

class Idle : public engine::Behaviour {
 public:
  void update() override { benchmark::DoNotOptimize(this); }
};

class Waiter : public engine::Behaviour {
 public:
  void start() override { startRoutine(waitForever()); }

 private:
  static engine::Routine waitForever() {
    while (true) co_await engine::waitSeconds(3600);
  }
};

void buildScene() {
  auto& root = engine::GameObject::create("Root");
  for (int i = 0; i < 2000; ++i) {
    auto& go = engine::GameObject::create("Object", &root);
    if (i % 4 == 0) go.addComponent<Idle>();
    if (i % 20 == 0) go.addComponent<Waiter>();
    if (i % 10 == 0) {
      engine::tween::scale(go.transform(), 1.2f, 0.5).setLoops(-1, engine::tween::LoopType::Yoyo);
    }
  }
}

void BM_IdleFrame(benchmark::State& state) {
  engine::ManualClock clock;
  engine::Engine engine(clock);
  buildScene();
  for (int i = 0; i < 3; ++i) {  // let starts and first waits settle
    clock.advance(1.0 / 60);
    engine.step();
  }
  bench::measureIdleFrames(state, clock, engine);
  state.counters["routines"] = static_cast<double>(engine.routines().count());
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
