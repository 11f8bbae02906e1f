#pragma once
// The engine on a manual clock, for tests: time moves only when the test
// steps frames, so every test is deterministic and fast.
//
//   engine::testing::TestEngine t;
//   auto& go = engine::GameObject::create("Box");
//   go.addComponent<Blinker>();
//   t.runFor(1.0);            // 60 frames of 1/60 s
//   EXPECT_EQ(...);

#include "engine/core/Clock.h"
#include "engine/core/Describable.h"
#include "engine/core/Engine.h"

#include <filesystem>
#include <string>

namespace engine::testing {

// A fresh folder under the system's temporary folder, removed with its
// contents when the owner goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Its Application::dataPath is a scratch folder of its own, so stores made
// without a folder never touch the user's real data; a test that wants two
// runs to share data sets dataPath itself.
class TestEngine {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  TestEngine();
  ~TestEngine();

  Engine& engine() { return engine_; }
  ManualClock& clock() { return clock_; }
  const Time& time() const { return engine_.time(); }

  // Advances the clock by `dt` and runs one frame.
  void step(double dt = kFrame);
  // Runs frames of `dt` until `seconds` of clock time have passed.
  void runFor(double seconds, double dt = kFrame);
  // Runs frames until `condition` holds or `maxFrames` frames ran; returns whether it held.
  bool runUntil(const std::function<bool()>& condition, int maxFrames = 600, double dt = kFrame);

 private:
  ScratchFolder data_;  // outlives the engine, which may save on the way out
  ManualClock clock_;
  Engine engine_;
};

// A readable dump of a subtree: one line per object with its name, active
// flags, world rect and the texts that components describe (see Describable).
std::string dump(const GameObject& root);
std::string dumpScene(const Engine& engine);

using engine::Describable;

}  // namespace engine::testing
