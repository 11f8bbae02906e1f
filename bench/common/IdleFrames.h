#pragma once
// The idle-frame measure of the benchmarks whose goal is a frame that does
// not touch the heap: one 60 Hz frame per iteration on the manual clock,
// reported with its heap allocations per frame as "allocs_per_frame". The
// benchmark's executable must link the allocation counter.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/testing/AllocationCounter.h"

namespace bench {

inline void measureIdleFrames(benchmark::State& state, engine::ManualClock& clock, engine::Engine& engine) {
  const std::size_t before = engine::testing::allocationCount();
  std::size_t frames = 0;
  for (auto _ : state) {
    clock.advance(1.0 / 60);
    engine.step();
    ++frames;
  }
  const std::size_t allocations = engine::testing::allocationCount() - before;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

}  // namespace bench
