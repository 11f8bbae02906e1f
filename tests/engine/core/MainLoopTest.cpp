/*
 * Runs the main loop on a manual clock and checks what ends it: a frame limit, a quit request
 * raised during an update, or a quit from the platform's hook. A probe behaviour counts updates
 * and quit callbacks through pointers into the fixture, so the counts stay readable after the
 * scene is gone.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/MainLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct QuitProbe : engine::Behaviour {
  int* quits = nullptr;
  int* frames = nullptr;
  int quitAfter = 0;
  void update() override {
    // The count is raised before the comparison, so it includes the current frame; the default
    // quitAfter of 0 misses, as the first value compared is 1.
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

TEST_F(Loop, ThePlatformRunsAroundEachFrameAndMayQuitBeforeOne) {
  std::vector<std::string> log;
  engine::MainLoopOptions options;
  int before = 0;
  options.beforeFrame = [&] {
    log.push_back("before " + std::to_string(frames));
    // Two frames have run by this third call. The third gets neither update nor afterFrame, hence
    // the result 2 and a log ending in "before 2".
    if (++before == 3) engine.quit();  // the window was closed
  };
  options.afterFrame = [&] { log.push_back("after " + std::to_string(frames)); };
  EXPECT_EQ(engine::runMainLoop(engine, options), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"before 0", "after 1", "before 1", "after 2", "before 2"}));
  EXPECT_EQ(quits, 1);
}

}  // namespace
