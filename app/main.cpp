// The game client. Boots the engine on the system clock and runs the frame
// loop at the target frame rate until it quits.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void printUsage() {
  std::puts(
      "usage: tarnwick [--frames N] [--help]\n"
      "  --frames N   stop after N frames (smoke runs)\n");
}

}  // namespace

int main(int argc, char** argv) {
  engine::MainLoopOptions options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      printUsage();
      return 0;
    }
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      options.maxFrames = std::atol(argv[++i]);
      continue;
    }
    std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
    printUsage();
    return 2;
  }

  engine::SystemClock clock;
  engine::Engine engine(clock);
  engine.application().targetFrameRate = 60;
  engine::Log::info("tarnwick: engine started at {} frames per second", engine.application().targetFrameRate);
  engine::Log::warning("no game server is configured; nothing to show yet");
  if (options.maxFrames == 0) options.maxFrames = 1;
  const long frames = engine::runMainLoop(engine, options);
  engine::Log::info("tarnwick: stopped after {} frames", frames);
  return 0;
}
