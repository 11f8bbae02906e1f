// The program's own screens of a match drawn with artwork at the phone's
// 540x960: the match screen as it stands at the twelfth turn (six words on
// each side, the keyboard, the power-up deck, the emoji button), and the
// match-making and results screens. Every sprite is drawn from an SVG: its
// own file in assets/art when there is one, else a stand-in of the same
// make as the game's (a rounded panel with a gradient, an outline, a
// highlight and an inner shape).
// - BM_MatchScreenFirstDraw: a new renderer, every SVG read and drawn
//   (...WithoutArtwork: the same with plain shapes, for the difference).
// - BM_MatchScreenDraw: something changed, the whole screen drawn from the
//   kept pictures (goal: under 8 ms); counts the SVGs drawn (goal: 0).
// - BM_MatchScreenUnchanged: nothing changed (goal: under 20 us, no heap
//   allocation).
// - BM_WholeMatchScreens: match-making, the match and the results in turn on
//   one renderer: the bytes its picture cache holds (goal: under 32 MB).
// - BM_IndexArtwork: finding the files of 300 sprites, as the program does
//   once before its first picture. With the first draw of the match screen
//   above, an upper bound of what the artwork adds to the boot (goal: under
//   50 ms; the first panel shows fewer sprites than the match screen).

#include "core/managers/GameManager.h"
#include "core/managers/LetterManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ArtworkIndex.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "match/panels/EndGameModalPanel.h"
#include "match/panels/GamePanel.h"
#include "match/panels/MatchMakePanel.h"
#include "network/Common/GameLinks.h"
#include "bench/match/MatchStatus.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kStandIn = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
  <defs>
    <linearGradient id="face" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#f7f1e3"/><stop offset="1" stop-color="#d9cfb8"/>
    </linearGradient>
  </defs>
  <rect x="4" y="6" width="112" height="110" rx="18" fill="#00000033"/>
  <rect x="2" y="2" width="112" height="110" rx="18" fill="url(#face)" stroke="#3b3450" stroke-width="4"/>
  <path d="M14 20 Q60 6 106 20 L106 34 Q60 22 14 34 Z" fill="#ffffff66"/>
  <circle cx="60" cy="62" r="22" fill="#6c5ce7" stroke="#3b3450" stroke-width="3"/>
</svg>
)svg";

// The twelfth turn: six words on each side.
std::string fullStatus() { return bench::status(12, 6); }

// Every sprite name an image below `root` shows or its components keep.
void spriteNames(const engine::GameObject& root, std::set<std::string>& out) {
  for (auto* image : root.getComponentsInChildren<engine::ui::Image>(true)) {
    for (const auto* s : {&image->sprite(), &image->overrideSprite()}) {
      if (*s && !(*s)->name.empty()) out.insert((*s)->name);
    }
  }
}

// A folder with an SVG for every name: the shipped file, else the stand-in.
class BenchArtwork {
 public:
  explicit BenchArtwork(const std::set<std::string>& names) {
    const auto& shipped = engine::render::ArtworkIndex::shipped();
    fs::create_directories(folder_.path());
    for (const std::string& name : names) {
      const fs::path to = folder_.path() / (name + ".svg");
      if (const fs::path* file = shipped.find(name)) {
        fs::copy_file(*file, to, fs::copy_options::overwrite_existing);
        ++shipped_;
      } else {
        std::ofstream(to) << kStandIn;
      }
    }
    index_ = std::make_unique<engine::render::ArtworkIndex>(folder_.path());
  }
  const engine::render::ArtworkIndex& index() const { return *index_; }
  int shipped() const { return shipped_; }

 private:
  engine::testing::ScratchFolder folder_;
  std::unique_ptr<engine::render::ArtworkIndex> index_;
  int shipped_ = 0;
};

struct Screens {
  engine::testing::TestEngine t;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* match = nullptr;
  engine::GameObject* matchMake = nullptr;
  engine::GameObject* results = nullptr;
  std::unique_ptr<BenchArtwork> art;

  Screens() {
    engine::Log::setEnabled(false);
    bench::setLetters();
    Managers::GameManager::CurrentGameLanguage = Managers::GameLanguage::Persian;
    Modules::Network::Common::GameLinks::Get().userId = [] { return std::string("me"); };
    canvas = &engine::ui::Canvas::createRoot("Canvas").gameObject();
    engine::Resources& resources = engine::Resources::current();
    Panels::GamePanel::AddTemplate(resources);
    Panels::MatchMakePanel::AddTemplate(resources);
    Panels::EndGameModalPanel::AddTemplate(resources);
    matchMake = resources.instantiate(Panels::MatchMakePanel::TemplateName, canvas);
    results = resources.instantiate(Panels::EndGameModalPanel::TemplateName, canvas);
    match = resources.instantiate(Panels::GamePanel::TemplateName, canvas);
    t.step();
    match->getComponent<Panels::GamePanel>()->HandleGameStatus(fullStatus());
    t.runFor(3);  // reveals and entrance tweens settle
    std::set<std::string> names;
    for (auto* root : {match, matchMake, results}) spriteNames(*root, names);
    art = std::make_unique<BenchArtwork>(names);
    show(match);
  }
  ~Screens() {
    Managers::LetterManager::Letters.clear();
    Modules::Network::Common::GameLinks::Get() = Modules::Network::Common::GameLinks::Defaults();
  }
  void show(engine::GameObject* screen) {
    for (auto* s : {match, matchMake, results}) s->setActive(s == screen);
    t.runFor(1);
  }
};

void report(benchmark::State& state, const Screens& s, const engine::render::Renderer& r) {
  state.counters["svg_drawn"] = static_cast<double>(r.artwork().rasterisations());
  state.counters["cache_MB"] = static_cast<double>(r.artwork().bytes()) / (1 << 20);
  state.counters["shipped_art"] = s.art->shipped();
}

// With `withArtwork` false, the same with no artwork at all (every sprite a
// plain shape): the difference is what the artwork adds to a first draw.
void firstDraw(benchmark::State& state, bool withArtwork) {
  Screens s;
  const engine::render::ArtworkIndex none(fs::path{});
  std::unique_ptr<engine::render::Renderer> renderer;
  for (auto _ : state) {
    state.PauseTiming();
    renderer = std::make_unique<engine::render::Renderer>(540, 960, withArtwork ? s.art->index() : none);
    state.ResumeTiming();
    benchmark::DoNotOptimize(renderer->renderScreen(s.t.engine()));
  }
  report(state, s, *renderer);
}
void BM_MatchScreenFirstDraw(benchmark::State& state) { firstDraw(state, true); }
BENCHMARK(BM_MatchScreenFirstDraw)->Unit(benchmark::kMillisecond);
void BM_MatchScreenFirstDrawWithoutArtwork(benchmark::State& state) { firstDraw(state, false); }
BENCHMARK(BM_MatchScreenFirstDrawWithoutArtwork)->Unit(benchmark::kMillisecond);

void BM_MatchScreenDraw(benchmark::State& state) {
  Screens s;
  engine::render::Renderer renderer(540, 960, s.art->index());
  renderer.renderScreen(s.t.engine());
  const std::size_t drawn = renderer.artwork().rasterisations();
  for (auto _ : state) {
    renderer.invalidate();
    benchmark::DoNotOptimize(renderer.renderScreen(s.t.engine()));
  }
  report(state, s, renderer);
  state.counters["svg_drawn"] = static_cast<double>(renderer.artwork().rasterisations() - drawn);
  // The picture measured, for a look: BENCH_PNG=match.png.
  if (const char* png = std::getenv("BENCH_PNG")) renderer.bitmap().writePng(png);
}
BENCHMARK(BM_MatchScreenDraw)->Unit(benchmark::kMillisecond);

void BM_MatchScreenUnchanged(benchmark::State& state) {
  Screens s;
  engine::render::Renderer renderer(540, 960, s.art->index());
  renderer.renderScreen(s.t.engine());
  renderer.renderScreen(s.t.engine());
  const std::size_t allocations = engine::testing::allocationCount();
  long drawn = 0;
  for (auto _ : state) drawn += renderer.renderScreen(s.t.engine()) ? 1 : 0;
  state.counters["allocs_per_frame"] =
      static_cast<double>(engine::testing::allocationCount() - allocations) / static_cast<double>(state.iterations());
  state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_MatchScreenUnchanged)->Unit(benchmark::kMicrosecond);

void BM_WholeMatchScreens(benchmark::State& state) {
  Screens s;
  engine::render::Renderer renderer(540, 960, s.art->index());
  std::size_t most = 0;
  for (auto _ : state) {
    for (auto* screen : {s.matchMake, s.match, s.results}) {
      s.show(screen);
      renderer.renderScreen(s.t.engine());
      most = std::max(most, renderer.artwork().bytes());
    }
  }
  report(state, s, renderer);
  state.counters["cache_most_MB"] = static_cast<double>(most) / (1 << 20);
}
BENCHMARK(BM_WholeMatchScreens)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IndexArtwork(benchmark::State& state) {
  engine::testing::ScratchFolder folder;
  for (int i = 0; i < 300; ++i) {
    const fs::path group = folder.path() / ("group" + std::to_string(i % 6));
    fs::create_directories(group);
    std::ofstream(group / ("Sprite_" + std::to_string(i) + ".svg")) << kStandIn;
  }
  std::size_t found = 0;
  for (auto _ : state) {
    engine::render::ArtworkIndex index(folder.path());
    found = index.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["files"] = static_cast<double>(found);
}
BENCHMARK(BM_IndexArtwork)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
