#pragma once
// The one process-wide timer that restarts the application when the
// top-players tournament ends, so every screen starts again with the next
// tournament's data. It keeps running while other screens, a match
// included, are shown.
//
// A tournament end restarts the application once. An end that had already
// passed when this process started never restarts it: the restarted process
// would otherwise restart again on every reply that still reports that end.
//
// The timer fires on a thread of its own and only hands the restart to the
// main thread (MainThreadInvoker), which runs it at the next frame. Tests
// give a timer factory of their own.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Clock.h"

class TournamentEndRestart {
 public:
  class Timer {
   public:
    virtual ~Timer() = default;
    // After Stop() returns the timer never fires.
    virtual void Stop() = 0;
  };
  // Starts a one-shot timer that calls `fire` (on any thread) after
  // `interval`.
  using TimerFactory =
      std::function<std::unique_ptr<Timer>(std::chrono::milliseconds interval, std::function<void()> fire)>;

  enum class Outcome { Armed, RestartedNow, PassedBeforeStart, AlreadyRestarting };

  // Stops the armed timer, then arms one for `endUtc` (read on the engine's
  // clock), restarts at once when the end has passed during this process, or
  // does nothing when it passed before the process started. Main thread.
  static Outcome Arm(engine::UtcTime endUtc);
  // Stops and releases the armed timer, if any. Main thread.
  static void Stop();
  static bool Armed();

  // Restarts the application unless this process has asked for it already.
  static void RestartOnce();

  // Tests: the timer factory (the default when empty) and the start of the
  // process as the engine's clock saw it.
  static void SetTimerFactory(TimerFactory factory);
  static engine::UtcTime ProcessStart();
};
