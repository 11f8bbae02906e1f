// The match screen itself, without a server:
// - BM_ApplyFullStatus: reading and applying the status of the last turn of
//   a full match (six words each, turn 12) on a freshly shown screen: the
//   text parsed, the twelve rows filled and coloured, the newest words'
//   reveals started, the keys coloured, the turn applied.
// - BM_ApplyNextFullStatus: the same status arriving during the match, on
//   the screen that shows the eleven words before it (goal: under 100 us).
//   Both report the median call and the slowest tenth beside the mean, and
//   the heap allocations per call.
// - BM_ReadFullStatus: reading that status alone.
// - BM_IdleMatchScreenFrame: a frame of the shown screen during the
//   opponent's turn, its poll running (no transport: the requests go
//   nowhere). Reports the heap allocations per frame and how many frames
//   allocate at all, beside the poll's ticks (goal: only those).

#include "core/managers/GameManager.h"
#include "core/managers/LetterManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "bench/match/MatchStatus.h"
#include "match/panels/GamePanel.h"
#include "network/Common/GameLinks.h"
#include "network/dto/GameStatus.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::setLetters;
using bench::status;

std::string fullStatus(int turn) { return status(turn, 6); }

// The measured call, kept out of line so a profile can single it out.
[[gnu::noinline]] void applyMeasured(Panels::GamePanel& panel, const std::string& text) {
  panel.HandleGameStatus(text);
  benchmark::ClobberMemory();
}

// The time of each measured call. On a shared machine a few calls are
// stretched by other work, which moves the mean (the benchmark's own time)
// from run to run; the median call and the slowest tenth are reported
// beside it.
class CallTimes {
 public:
  void apply(Panels::GamePanel& panel, const std::string& text) {
    const std::size_t allocations = engine::testing::allocationCount();
    const auto start = std::chrono::steady_clock::now();
    applyMeasured(panel, text);
    micros_.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    allocations_ += engine::testing::allocationCount() - allocations;
  }
  void report(benchmark::State& state) {
    if (micros_.empty()) return;
    state.counters["allocs_per_call"] = static_cast<double>(allocations_) / static_cast<double>(micros_.size());
    std::sort(micros_.begin(), micros_.end());
    state.counters["median_us"] = micros_[micros_.size() / 2];
    state.counters["p90_us"] = micros_[micros_.size() * 9 / 10];
  }

 private:
  std::vector<double> micros_;
  std::size_t allocations_ = 0;
};

struct Screen {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  engine::GameObject* object = nullptr;
  Panels::GamePanel* panel = nullptr;

  Screen() {
    setLetters();
    Managers::GameManager::CurrentGameLanguage = Managers::GameLanguage::Persian;
    Modules::Network::Common::GameLinks::Get().userId = [] { return std::string("me"); };
    auto& canvas = engine::ui::Canvas::createRoot("Canvas");
    {
      engine::Engine::LifecycleBatch batch(engine);
      engine::Resources& resources = engine::Resources::current();
      Panels::GamePanel::AddTemplate(resources);
      object = resources.instantiate(Panels::GamePanel::TemplateName, &canvas.gameObject());
      panel = object->getComponent<Panels::GamePanel>();
    }
    frame();
  }
  ~Screen() {
    Managers::LetterManager::Letters.clear();
    Modules::Network::Common::GameLinks::Get() = Modules::Network::Common::GameLinks::Defaults();
  }
  // Shown again, as for a new match: empty rows, nothing applied.
  void reshow() {
    object->setActive(false);
    object->setActive(true);
  }
  void frame() {
    clock.advance(1.0 / 60);
    engine.step();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
};

// The size of the status applied and how many rows it left filled.
void reportApplied(benchmark::State& state, const Screen& screen, const std::string& text) {
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["rows_filled"] = 0;
  for (const auto* rows : {&screen.panel->UserVirtualKeyboards, &screen.panel->OpponentVirtualKeyboards}) {
    for (const auto& row : *rows) state.counters["rows_filled"] += row && row->HasBeenFilled ? 1 : 0;
  }
}

void BM_ApplyFullStatus(benchmark::State& state) {
  Screen screen;
  const std::string text = fullStatus(12);
  CallTimes times;
  for (auto _ : state) {
    // A fresh screen each time.
    state.PauseTiming();
    screen.reshow();
    // One frame, as in the program: the new rows are laid out and what the
    // last round destroyed is gone before the status arrives.
    screen.frame();
    state.ResumeTiming();
    times.apply(*screen.panel, text);
  }
  reportApplied(state, screen, text);
  times.report(state);
}
BENCHMARK(BM_ApplyFullStatus)->Unit(benchmark::kMicrosecond);

// During a match: the screen already shows eleven words and its keyboard;
// the status with the twelfth word arrives and is read and applied.
void BM_ApplyNextFullStatus(benchmark::State& state) {
  Screen screen;
  const std::string before = status(12, 5);
  const std::string text = status(13, 6);
  CallTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    screen.reshow();
    screen.panel->HandleGameStatus(before);
    screen.frames(240);  // the reveals of the eleven words end
    state.ResumeTiming();
    times.apply(*screen.panel, text);
  }
  reportApplied(state, screen, text);
  times.report(state);
}
BENCHMARK(BM_ApplyNextFullStatus)->Unit(benchmark::kMicrosecond)->Iterations(400);

// Reading the same status into its records alone, without the screen: the
// share of the two benchmarks above that is the JSON layer's.
void BM_ReadFullStatus(benchmark::State& state) {
  const std::string text = status(13, 6);
  for (auto _ : state) {
    auto parsed = json::read<GameStatus>(text);
    benchmark::DoNotOptimize(parsed);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadFullStatus)->Unit(benchmark::kMicrosecond);

void BM_IdleMatchScreenFrame(benchmark::State& state) {
  Screen screen;
  screen.panel->HandleGameStatus(fullStatus(12));
  screen.frames(600);  // the reveal animations end, layout and the first polls settle
  std::size_t frames = 0;
  std::size_t all = 0;
  std::size_t framesWithAllocations = 0;
  for (auto _ : state) {
    const std::size_t count = engine::testing::allocationCount();
    screen.frame();
    const std::size_t made = engine::testing::allocationCount() - count;
    all += made;
    framesWithAllocations += made > 0 ? 1 : 0;
    ++frames;
  }
  // The poll ticks every 0.8 s (48 frames) and sends its two requests; every
  // other frame should allocate nothing, so the two per-1000 figures match.
  state.counters["allocs_per_frame"] = static_cast<double>(all) / static_cast<double>(frames);
  state.counters["alloc_frames_per_1000"] = 1000.0 * static_cast<double>(framesWithAllocations) / static_cast<double>(frames);
  state.counters["poll_ticks_per_1000"] = 1000.0 / (Panels::GamePanel::PollSeconds * 60.0);
}
BENCHMARK(BM_IdleMatchScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
