#pragma once
// The desktop loop: steps the engine at the application's target frame rate
// until the application asks to quit (Application::quitRequested, set by
// Engine::quit() or by game code between frames), SIGINT or SIGTERM arrives,
// or the frame limit is reached. However it stops, it ends with the engine's
// quit(), so quit handlers run and the stores save.

#include "engine/core/Engine.h"

#include <functional>

namespace engine {

struct MainLoopOptions {
  // Stop after this many frames (0: run until quit). Used by smoke runs and
  // tests of the program.
  long maxFrames = 0;
  // Run around each frame by the platform: before it, taking in window
  // events (queued for the frame's Input phase); after it, drawing the
  // finished frame and taking screenshots.
  std::function<void()> beforeFrame = nullptr;
  std::function<void()> afterFrame = nullptr;
};

// Returns the number of frames run.
long runMainLoop(Engine& engine, const MainLoopOptions& options = {});

}  // namespace engine
