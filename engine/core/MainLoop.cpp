/*
 * Runs frames until one of several stop conditions holds, then shuts the engine down and returns
 * the frame count. The signal handler and the loop share one atomic flag: the handler only stores
 * to it, and the loop reads it at the top of each pass, so shutdown work runs in normal code.
 */
#include "engine/core/MainLoop.h"

#include "engine/core/Log.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace engine {
namespace {

std::atomic<bool> stopSignal{false};

extern "C" void onStopSignal(int) { stopSignal.store(true); }

}  // namespace

long runMainLoop(Engine& engine, const MainLoopOptions& options) {
  // Cleared before the handlers go in, so that a stop left over from an earlier run doesn't end
  // this one at once.
  stopSignal.store(false);
  auto previousInt = std::signal(SIGINT, onStopSignal);
  auto previousTerm = std::signal(SIGTERM, onStopSignal);
  using clock = std::chrono::steady_clock;
  long frames = 0;
  auto next = clock::now();
  while (!engine.application().quitRequested) {
    if (stopSignal.load()) {
      Log::info("stop requested; quitting");
      break;
    }
    if (options.beforeFrame) options.beforeFrame();
    // beforeFrame may itself request a quit; that pass then ends without a step and isn't counted.
    if (engine.application().quitRequested) break;
    engine.step();
    if (options.afterFrame) options.afterFrame();
    ++frames;
    if (options.maxFrames > 0 && frames >= options.maxFrames) {
      Log::info("frame limit of {} reached; quitting", options.maxFrames);
      break;
    }
    const int fps = engine.application().targetFrameRate;
    if (fps > 0) {
      // Adding to the previous deadline, not to the current time, keeps small sleep errors from
      // piling up. At 60 fps each deadline is about 16.7 ms after the last.
      next += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
      const auto now = clock::now();
      if (next > now) {
        std::this_thread::sleep_until(next);
      } else {
        next = now;  // running late: do not try to catch up with a burst of frames
      }
    }
  }
  engine.quit();
  std::signal(SIGINT, previousInt);
  std::signal(SIGTERM, previousTerm);
  return frames;
}

}  // namespace engine
