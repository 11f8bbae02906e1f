/*
 * Waits for a tournament's end and then restarts the application, at most once per engine run. Arm
 * drops the previous timer, compares the end with the engine's clock and chooses between a restart
 * now, no restart and a new timer. When the timer fires, its thread only queues RestartOnce. The
 * static methods share one State that has no lock, so they belong on the main thread.
 */
#include "menu/TournamentEndRestart.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/EngineStatics.h"
#include "core/managers/GameManager.h"
#include "core/managers/MainThreadInvoker.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// A thread that waits for the interval or for Stop(), whichever is first.
class ThreadTimer final : public TournamentEndRestart::Timer {
 public:
  ThreadTimer(std::chrono::milliseconds interval, std::function<void()> fire)
      : thread_([this, interval, fire = std::move(fire)] {
          std::unique_lock lock(mutex_);
          if (!wake_.wait_for(lock, interval, [this] { return stopped_; })) fire();
        }) {}
  ~ThreadTimer() override { Stop(); }
  void Stop() override {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopped_ = false;
  // Declared last because members are initialised in this order: the thread's body uses the mutex,
  // the condition and the flag as soon as it starts.
  std::thread thread_;
};

struct State {
  std::unique_ptr<TournamentEndRestart::Timer> timer;
  TournamentEndRestart::TimerFactory factory;
  bool restarting = false;
  bool bound = false;
};

// The end hook resets the whole State, `bound` included, so a later engine registers its own hook
// and may restart again.
State& state() {
  static State s;
  if (!s.bound && engine::Engine::exists()) {
    s.bound = true;
    core::EngineStatics::onEngineEnd([] {
      if (s.timer) s.timer->Stop();
      s = State{};
    });
  }
  return s;
}

}  // namespace

engine::UtcTime TournamentEndRestart::ProcessStart() {
  const engine::Engine& engine = engine::Engine::current();
  const auto sinceStart = std::chrono::duration<double>(engine.time().realtimeSinceStartup);
  // With the clock at 12:00:00 and 90 seconds since startup, this gives 11:58:30.
  return engine.clock().utcNow() - std::chrono::duration_cast<engine::UtcTime::duration>(sinceStart);
}

void TournamentEndRestart::SetTimerFactory(TimerFactory factory) { state().factory = std::move(factory); }

bool TournamentEndRestart::Armed() { return state().timer != nullptr; }

void TournamentEndRestart::Stop() {
  State& s = state();
  if (!s.timer) return;
  s.timer->Stop();
  s.timer.reset();
}

void TournamentEndRestart::RestartOnce() {
  State& s = state();
  if (s.restarting) return;
  // Set before the call, so a second request finds it and returns.
  s.restarting = true;
  Managers::GameManager::RestartAndroid();
}

TournamentEndRestart::Outcome TournamentEndRestart::Arm(engine::UtcTime endUtc) {
  Stop();
  State& s = state();
  if (s.restarting) return Outcome::AlreadyRestarting;
  const engine::UtcTime now = engine::Engine::current().clock().utcNow();
  // For a process started at 11:58:30 and a clock at 12:00:00, an end at 11:59 restarts now, while
  // one at 11:58 does nothing.
  if (endUtc <= now) {
    if (endUtc < ProcessStart()) {
      engine::Log::info("The tournament ended before this process started; no restart");
      return Outcome::PassedBeforeStart;
    }
    RestartOnce();
    return Outcome::RestartedNow;
  }
  // Held in 64 bits: a tournament may end weeks ahead.
  const std::chrono::milliseconds interval = std::chrono::ceil<std::chrono::milliseconds>(endUtc - now);
  // Taken here, on the main thread: the timer's thread cannot look it up.
  Managers::MainThreadInvoker* invoker = Managers::MainThreadInvoker::Instance();
  auto fire = [invoker] {
    if (invoker) invoker->Enqueue([] { RestartOnce(); });
  };
  s.timer = s.factory ? s.factory(interval, std::move(fire)) : std::make_unique<ThreadTimer>(interval, std::move(fire));
  return Outcome::Armed;
}
