#pragma once
// Waiting routines: C++20 coroutines owned by a Behaviour and resumed by the
// engine in the frame's routine phase.
//
//   Routine Blink(Image& image) {
//     while (true) {
//       image.setEnabled(!image.enabled());
//       co_await waitSeconds(0.5);
//     }
//   }
//   handle = startRoutine(Blink(image));
//
// A routine may co_await another Routine (it runs to completion first).
// Routines end when their host is disabled or destroyed.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
struct Time;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Awaiting a nested routine runs it inside the caller's routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineRunner;
  explicit Routine(Handle h) : handle_(h) {}
  Handle release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

enum class WaitKind : std::uint8_t { None, Seconds, RealSeconds, NextFrame, Until, EndOfFrame };

struct RoutineState {
  Routine::Handle root;
  std::coroutine_handle<> leaf;
  WaitKind wait = WaitKind::None;
  double until = 0;
  std::uint64_t frame = 0;
  std::function<bool()> condition;
  const Behaviour* host = nullptr;
  const Time* time = nullptr;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
};

// Identifies a started routine; empty once it has finished or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool running() const;
  explicit operator bool() const { return running(); }
  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
    return a.state_.lock() == b.state_.lock();
  }

 private:
  friend class RoutineRunner;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  std::weak_ptr<RoutineState> state_;
};

// Awaitables.
struct WaitAwaiter {
  WaitKind kind;
  double value = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
WaitAwaiter waitSeconds(double seconds);      // scaled game time
WaitAwaiter waitRealSeconds(double seconds);  // real time, ignores the time scale
WaitAwaiter nextFrame();
WaitAwaiter waitUntil(std::function<bool()> condition);  // checked once a frame
WaitAwaiter endOfFrame();

// Resumes the routines of one engine.
class RoutineRunner {
 public:
  RoutineRunner(const Time& time) : time_(time) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;

  RoutineHandle start(const Behaviour& host, Routine routine);
  void stop(const RoutineHandle& handle);
  // Resumes every routine whose wait is over (all but end-of-frame waits).
  void tick();
  // Resumes routines waiting for the end of the frame.
  void tickEndOfFrame();
  // Destroys every routine (engine teardown).
  void clear();
  std::size_t count() const { return states_.size(); }

 private:
  void resume(RoutineState& s);
  bool ready(const RoutineState& s) const;
  void finish(RoutineState& s);
  void sweep();
  const Time& time_;
  std::vector<std::shared_ptr<RoutineState>> states_;
  bool needsSweep_ = false;
};

}  // namespace engine
