#pragma once
// Frame time as game code reads it. Scaled values stop while `timeScale` is 0;
// unscaled and real-time values go on.

#include <cstdint>

namespace engine {

struct Time {
  double deltaTime = 0;            // scaled seconds of the last frame
  double unscaledDeltaTime = 0;    // real seconds of the last frame
  double time = 0;                 // scaled seconds since start, at frame start
  double unscaledTime = 0;         // real seconds since start, at frame start
  double realtimeSinceStartup = 0; // real seconds since start, now
  std::uint64_t frameCount = 0;
  double timeScale = 1;
};

}  // namespace engine
