// An idle frame of the match's widgets during the opponent's turn: the
// typed word and a locked 32-key keyboard, the turn timer counting down
// with its handle animation looping, and both players' hearts and the word
// outline at rest. Reports the frame time and the heap allocations per
// frame (goal: 0).

#include "bench/common/IdleFrames.h"
#include "core/managers/GameManager.h"
#include "core/managers/LetterManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widgets.h"
#include "items/HealthIndicator.h"
#include "match/hud/WordOutlineHandler.h"
#include "match/keyboard/KeyboardWidgets.h"
#include "match/timer/TimerWidgets.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The 32 letters of the Persian keyboard, spread over the three rows.
void setLetters(std::vector<std::string>& chars) {
  const char* persian[] = {"ا", "ب", "پ", "ت", "ث", "ج", "چ", "ح", "خ", "د", "ذ", "ر", "ز", "ژ", "س", "ش",
                           "ص", "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ک", "گ", "ل", "م", "ن", "و", "ه", "ی"};
  auto letters = std::make_shared<std::vector<LetterData>>();
  int i = 0;
  for (const char* c : persian) {
    LetterData d;
    d.name = "Letter" + std::to_string(100 + i);
    d.letterChar = c;
    d.keyboardRowPlacement = static_cast<KeyboardRow>(i / 11);
    letters->push_back(d);
    chars.emplace_back(c);
    ++i;
  }
  Managers::LetterManager::Letters[Managers::GameLanguage::Persian] = letters;
}

HealthIndicator& hearts(engine::GameObject& parent, const char* name) {
  engine::GameObject& go = engine::GameObject::create(name, &parent);
  auto& h = go.addComponent<HealthIndicator>();
  h.healthyHeartSprite = engine::ui::Sprite{"Heart", "Hud", {0, 0, 64, 64}, {0.5f, 0.5f}, {}};
  h.damagedHeartSprite = engine::ui::Sprite{"HeartOff", "Hud", {64, 0, 64, 64}, {0.5f, 0.5f}, {}};
  for (int i = 0; i < 3; ++i) h.hearts.emplace_back(engine::ui::createImage(go, "Heart" + std::to_string(i)));
  return h;
}

void BM_IdleMatchWidgets(benchmark::State& state) {
  engine::ManualClock clock;
  engine::Engine engine(clock);
  std::vector<std::string> chars;
  setLetters(chars);
  GameTimer::TotalTurnTime = 3600;
  auto& canvas = engine::ui::Canvas::createRoot("Canvas");
  MatchKeyboardWidgets keyboard;
  GameTimer* timer = nullptr;
  HealthIndicator* mine = nullptr;
  HealthIndicator* theirs = nullptr;
  {
    engine::Engine::LifecycleBatch batch(engine);
    keyboard = createMatchKeyboard(canvas.gameObject());
    timer = &createGameTimer(canvas.gameObject());
    mine = &hearts(canvas.gameObject(), "UserHearts");
    theirs = &hearts(canvas.gameObject(), "OpponentHearts");
    engine::GameObject& outlineObject = engine::GameObject::create("Outline", &canvas.gameObject());
    auto& outline = outlineObject.addComponent<WordOutlineHandler>();
    outline.canvasGroup = outlineObject.addComponent<engine::ui::CanvasGroup>();
  }
  clock.advance(1.0 / 60);
  engine.step();
  keyboard.keyboard->CreateKeyboardKeys(League::GOLD, chars);
  keyboard.word->Insert(std::vector<std::string>{"س", "ل"});
  keyboard.keyboard->SetKeyColors({"ا", "ب"}, {"ت"});
  InGameUser user;
  mine->UpdateHealthStatus(2, user, GameMode::PVP_TURN_BASE);
  theirs->UpdateHealthStatus(3, user, GameMode::PVP_TURN_BASE);
  timer->OpponentTurn();
  keyboard.keyboard->Lock();
  keyboard.keyboard->SetOpponentState();
  timer->SetTimer(3600);
  timer->normalHandle->PlayAnimationLooped(false, {});
  for (int i = 0; i < 120; ++i) {  // let starts, layout and first waits settle
    clock.advance(1.0 / 60);
    engine.step();
  }
  bench::measureIdleFrames(state, clock, engine);
  state.counters["keys"] = static_cast<double>(keyboard.keyboard->Keys.size());
  Managers::LetterManager::Letters.clear();
}
BENCHMARK(BM_IdleMatchWidgets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
