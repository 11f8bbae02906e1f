// Drawing a dense game screen at the phone's 540x960: a board of 12 rows of
// 4 letter tiles, a 32-key Persian keyboard, a header with player names
// (Persian and Latin), scores and a timer, and a popup over it. Goal: a
// full draw under 8 ms; a frame in which nothing changed draws nothing.
// The sprites here have no artwork: they are drawn as plain shapes (see
// MatchArtworkBench.cpp for the program's screens with artwork).

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widgets.h"
#include "tests/engine/ui/Boxes.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;

ui::Text& label(GameObject& parent, Rect r, std::string_view text, float size, ui::TextAlignment align) {
  ui::Text& t = ui::createText(parent, "Label", text);
  ui::placeAt(t.gameObject(), r);
  t.setFontSize(size);
  t.setAlignment(align);
  t.setPersianDigits(true);
  t.setColor({0.1f, 0.1f, 0.15f, 1});
  return t;
}

ui::Image& tile(GameObject& parent, Rect r, Color color, const char* letter) {
  ui::Image& image = ui::createImage(parent, "Tile");
  ui::placeAt(image.gameObject(), r);
  image.setColor(color);
  image.setSprite(ui::Sprite{"tile", "board", {0, 0, 64, 64}, {0.5f, 0.5f}, {}});
  ui::Text& text = label(image.gameObject(), {0, 0, r.width, r.height}, letter, r.height * 0.55f, ui::TextAlignment::Center);
  text.setColor(Color::white());
  return image;
}

struct MatchScreen {
  ui::Text* timer = nullptr;
  ui::Image* tile = nullptr;

  MatchScreen() {
    static const char* letters[] = {"ض", "ص", "ث", "ق", "ف", "غ", "ع", "ه", "خ", "ح", "ج", "چ", "ش", "س", "ی", "ب",
                                    "ل", "ا", "ت", "ن", "م", "ک", "گ", "ظ", "ط", "ز", "ر", "ذ", "د", "پ", "و", "ژ"};
    const Color colours[] = {{0.42f, 0.67f, 0.39f, 1}, {0.79f, 0.71f, 0.35f, 1}, {0.47f, 0.49f, 0.5f, 1}};
    auto& canvas = ui::Canvas::createRoot("Match");
    GameObject& root = canvas.gameObject();
    ui::Image& back = ui::createImage(root, "Background");
    ui::placeAt(back.gameObject(), {0, 0, 1080, 1920});
    back.setColor({0.96f, 0.94f, 0.9f, 1});

    // Header: both players, their health and the turn timer.
    label(root, {40, 1800, 460, 80}, "علی‌رضا (Ali) ۲۵", 40, ui::TextAlignment::Right);
    label(root, {580, 1800, 460, 80}, "<color=#c0392b>Sara</color> سارا 18", 40, ui::TextAlignment::Left);
    ui::Image& health = ui::createImage(root, "Health");
    ui::placeAt(health.gameObject(), {40, 1760, 460, 24});
    health.setColor({0.8f, 0.2f, 0.2f, 1});
    health.setType(ui::ImageType::Filled);
    health.setFillMethod(ui::FillMethod::Horizontal);
    health.setFillAmount(0.7f);
    ui::Image& clock = ui::createImage(root, "Clock");
    ui::placeAt(clock.gameObject(), {490, 1700, 100, 100});
    clock.setType(ui::ImageType::Filled);
    clock.setFillAmount(0.4f);
    clock.setColor({0.2f, 0.5f, 0.8f, 1});
    timer = &label(root, {440, 1620, 200, 70}, "<b>15</b> ثانیه", 36, ui::TextAlignment::Center);

    // The board: 12 guesses of 4 letters.
    for (int row = 0; row < 12; ++row) {
      for (int col = 0; col < 4; ++col) {
        const Rect r{240.0f + col * 154, 1500.0f - row * 80, 140, 72};
        ui::Image& t = ::tile(root, r, colours[(row + col) % 3], letters[(row * 4 + col) % 32]);
        if (row == 0 && col == 0) tile = &t;
      }
    }
    // The keyboard: 32 keys in 3 rows, right to left.
    for (int k = 0; k < 32; ++k) {
      const int row = k < 11 ? 0 : k < 22 ? 1 : 2;
      const int col = k < 11 ? k : k < 22 ? k - 11 : k - 22;
      const Rect r{990.0f - col * 94, 380.0f - row * 120, 86, 108};
      ui::Button& key = ui::createButton(root, "Key", letters[k]);
      ui::placeAt(key.gameObject(), r);
      key.getComponent<ui::Image>()->setColor({0.85f, 0.85f, 0.88f, 1});
      key.gameObject().getComponentInChildren<ui::Text>()->setFontSize(44);
    }
    ui::Button& submit = ui::createButton(root, "Submit", "ثبت کلمه");
    ui::placeAt(submit.gameObject(), {60, 20, 420, 90});
    submit.getComponent<ui::Image>()->setColor({0.3f, 0.6f, 0.3f, 1});
    submit.gameObject().getComponentInChildren<ui::Text>()->setFontSize(40);

    // A notification popup, faded in, on its own canvas above.
    auto& popupCanvas = ui::Canvas::createRoot("Popup");
    popupCanvas.setSortingOrder(10);
    popupCanvas.gameObject().addComponent<ui::CanvasGroup>().setAlpha(0.9f);
    ui::Image& popup = ui::createImage(popupCanvas.gameObject(), "Toast");
    ui::placeAt(popup.gameObject(), {140, 1000, 800, 160});
    popup.setColor({0.15f, 0.15f, 0.2f, 1});
    label(popup.gameObject(), {20, 20, 760, 120}, "حریف شما <color=#f1c40f>۳</color> حرف درست حدس زد!", 38,
          ui::TextAlignment::Center)
        .setColor(Color::white());
  }
};

struct Bench {
  ManualClock clock;
  Engine engine{clock};
  MatchScreen screen;
  render::Renderer renderer{540, 960};
  Bench() {
    clock.advance(1.0 / 60);
    engine.step();
    renderer.renderScreen(engine);
  }
};

// Something on the screen changed: the whole screen is drawn, every label
// from its kept layout.
void BM_FullScreen(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    b.renderer.invalidate();
    benchmark::DoNotOptimize(b.renderer.renderScreen(b.engine));
  }
}
BENCHMARK(BM_FullScreen)->Unit(benchmark::kMillisecond);

// The timer ticks and a tile turns: one label laid out again, and the whole
// screen drawn.
void BM_FullScreenTimerTick(benchmark::State& state) {
  Bench b;
  int second = 0;
  for (auto _ : state) {
    b.screen.timer->setText(std::to_string(second++ % 60) + " ثانیه");
    b.screen.tile->setColor(second % 2 ? Color{0.42f, 0.67f, 0.39f, 1} : Color{0.79f, 0.71f, 0.35f, 1});
    benchmark::DoNotOptimize(b.renderer.renderScreen(b.engine));
  }
}
BENCHMARK(BM_FullScreenTimerTick)->Unit(benchmark::kMillisecond);

// Nothing changed: the screen is looked over and not drawn (goal: under
// 20 us, no heap allocation).
void BM_UnchangedFrame(benchmark::State& state) {
  Bench b;
  b.renderer.renderScreen(b.engine);
  long drawn = 0;
  const std::size_t allocations = engine::testing::allocationCount();
  for (auto _ : state) drawn += b.renderer.renderScreen(b.engine) ? 1 : 0;
  state.counters["allocs_per_frame"] =
      static_cast<double>(engine::testing::allocationCount() - allocations) / static_cast<double>(state.iterations());
  state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
