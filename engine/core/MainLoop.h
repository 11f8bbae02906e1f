#pragma once
// The desktop loop: steps the engine at the application's target frame rate
// until it quits (the engine's quit(), or SIGINT/SIGTERM, which quit cleanly).

#include "engine/core/Engine.h"

namespace engine {

struct MainLoopOptions {
  // Stop after this many frames (0: run until quit). Used by smoke runs.
  long maxFrames = 0;
};

// Returns the number of frames run.
long runMainLoop(Engine& engine, const MainLoopOptions& options = {});

}  // namespace engine
