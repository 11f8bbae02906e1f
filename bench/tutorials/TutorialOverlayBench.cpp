// An idle frame with the one-time hints' Highlighter ringing a control and a
// tutorial step shown (its overlay's ring breathing, its message up), over a
// screen of 500 objects. Reports the frame time and the heap allocations per
// frame (goal: 0).

#include <memory>

#include "bench/common/IdleFrames.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "tutorials/Highlighter.h"
#include "tutorials/TutorialStepPresentation.h"

#include <benchmark/benchmark.h>

namespace {

void BM_IdleFrameWithTutorialOverlays(benchmark::State& state) {
  engine::ManualClock clock;
  engine::Engine engine(clock);
  auto& canvas = engine::ui::Canvas::createRoot("Canvas").gameObject();
  for (int i = 0; i < 500; ++i) engine::ui::createImage(canvas, "Tile");
  auto& tab = engine::ui::createButton(canvas, "CosmeticsTab", "Cosmetics");
  tab.transform().setSize({300, 150});
  auto& key = engine::ui::createButton(canvas, "Key", "س");
  key.transform().setSize({120, 120});

  TutorialStepPrefab::AddTemplates(engine::Resources::current());
  Highlighter& highlighter = *Highlighter::Build(nullptr).getComponent<Highlighter>();
  auto step = std::make_unique<TutorialStepPresentation<FirstGamePlayTutorialStepPrefab>>();
  step->Configure(FirstGamePlayTutorialStepPrefab::TemplateName, "این حرف را بزن", MessageImpressionType::Happy);
  step->TargetHighlightObject = &key.gameObject();
  step->onButtonClicked = [] {};
  for (int i = 0; i < 3; ++i) {
    clock.advance(1.0 / 60);
    engine.step();
  }
  highlighter.HighlightObject(tab.transform(), "ظاهرت را عوض کن!", HighlighterMessageType::VeryHappy, false, [] {}, 0,
                              true, 0, false);
  step->Show({}, 0);
  // Let both overlays settle into their pulses (and the speech boxes grow in).
  for (int i = 0; i < 180; ++i) {
    clock.advance(1.0 / 60);
    engine.step();
  }
  bench::measureIdleFrames(state, clock, engine);
  state.counters["ring_pulsing"] = highlighter.ringPulsing() ? 1 : 0;
  step.reset();
}
BENCHMARK(BM_IdleFrameWithTutorialOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
