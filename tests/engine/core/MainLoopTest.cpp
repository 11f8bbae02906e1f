#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/MainLoop.h"

#include <gtest/gtest.h>

namespace {

struct QuitProbe : engine::Behaviour {
  int* quits = nullptr;
  int* frames = nullptr;
  int quitAfter = 0;
  void update() override {
    if (++*frames == quitAfter) engine::Engine::current().application().quitRequested = true;
  }
  void onApplicationQuit() override { ++*quits; }
};

struct Loop : ::testing::Test {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  int quits = 0;
  int frames = 0;
  bool listenerRan = false;

  void SetUp() override {
    engine.application().targetFrameRate = 0;  // no sleeping between frames
    auto& probe = engine::GameObject::create("Probe").addComponent<QuitProbe>();
    probe.quits = &quits;
    probe.frames = &frames;
    engine.addQuitListener([this] { listenerRan = true; });
  }
  void setQuitAfter(int n) { engine.findObjectOfType<QuitProbe>()->quitAfter = n; }
};

TEST_F(Loop, FrameLimitQuitsTheEngineProperly) {
  EXPECT_EQ(engine::runMainLoop(engine, {.maxFrames = 5}), 5);
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(listenerRan);
  EXPECT_TRUE(engine.quitting());
  EXPECT_TRUE(engine.roots().empty());
}

TEST_F(Loop, RunsUntilTheApplicationAsksToQuit) {
  setQuitAfter(250);
  EXPECT_EQ(engine::runMainLoop(engine), 250);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(listenerRan);
}

}  // namespace
