#pragma once
// Awaitable tasks for code that awaits (a coroutine returning Task<T>), and
// TaskCompletionSource for code that completes them from callbacks. Tasks
// start at once (like the usual async/await tasks); an awaiting coroutine
// resumes on the main thread, in the frame in which the task completes.
//
//   Task<int> fetchCount(CancellationToken token) {
//     co_await delay(1.0, token);        // one second of real time
//     co_return 42;
//   }
//   fetchCount({}).then([](Task<int>& t) { use(t.result()); });
//
// An exception that escapes a task and is never observed (awaited, or read
// with result()) is logged when the task is dropped.

#include "engine/async/Cancellation.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

template <typename T = void>
class Task;

namespace detail {

void logUnobservedTaskError(const std::exception_ptr& error);

// What a task's state holds whatever its result type: completion, error,
// continuations, and the coroutine frame that will complete it (for a task
// returned by a coroutine).
struct TaskStateBase {
  std::exception_ptr error;
  bool done = false;
  bool observed = false;
  std::vector<std::function<void()>> continuations;
  // The coroutine while it has not finished; null for a completion source's
  // task and once the frame is gone.
  std::coroutine_handle<> frame;
  // The coroutine is suspended on a task (not running).
  bool suspended = false;
  // Its owner went while it was running: it is destroyed at its next wait.
  bool abortRequested = false;
  // Live TaskCompletionSource copies of this task.
  int sources = 0;

  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  ~TaskStateBase() {
    if (error && !observed) logUnobservedTaskError(error);
  }
  void complete() {
    done = true;
    auto run = std::move(continuations);
    continuations.clear();
    for (auto& c : run) c();
  }
  void setError(std::exception_ptr e) {
    if (done) return;
    error = std::move(e);
    complete();
  }
};

template <typename T>
struct TaskState : TaskStateBase {
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  std::optional<Value> value;

  void setValue(Value v) {
    if (done) return;
    value.emplace(std::move(v));
    complete();
  }
};

// Destroys the task's suspended coroutine and fails the task with
// OperationCanceled; a coroutine that is running is destroyed at its next
// wait on a task instead.
void abortTask(const std::shared_ptr<TaskStateBase>& state);
// Fails a task whose last completion source went without completing it.
void abandonTask(TaskStateBase& state) noexcept;

template <typename T>
struct TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  std::suspend_never initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
      // The frame goes first; continuations may start new work.
      auto st = h.promise().state;
      st->frame = {};
      h.destroy();
      st->complete();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { state->error = std::current_exception(); }
};

template <typename P>
concept TaskPromiseType = requires(P& promise) {
  { promise.state } -> std::convertible_to<std::shared_ptr<TaskStateBase>>;
};

template <typename T>
struct TaskAwaiter {
  std::shared_ptr<TaskState<T>> s;
  bool await_ready() const noexcept { return s->done; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    if constexpr (TaskPromiseType<P>) {
      // A task's coroutine can be destroyed while it waits (its owner went):
      // resume it only while it is still there.
      std::shared_ptr<TaskStateBase> self = h.promise().state;
      if (self->abortRequested) {
        abortTask(self);  // destroys this awaiter's frame
        return;
      }
      self->suspended = true;
      s->continuations.emplace_back([h, self] {
        if (!self->frame) return;
        self->suspended = false;
        h.resume();
      });
    } else {
      s->continuations.emplace_back([h] { h.resume(); });
    }
  }
  decltype(auto) await_resume() {
    s->observed = true;
    if (s->error) std::rethrow_exception(s->error);
    if constexpr (!std::is_void_v<T>) return std::move(*s->value);
  }
};

template <typename T>
struct TaskPromise : TaskPromiseBase<T> {
  Task<T> get_return_object();
  template <typename U>
  void return_value(U&& v) {
    this->state->value.emplace(std::forward<U>(v));
  }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
  Task<void> get_return_object();
  void return_void() { state->value.emplace(); }
};

}  // namespace detail

class Behaviour;

template <typename T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using State = detail::TaskState<T>;

  Task() = default;
  explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}

  bool valid() const { return state_ != nullptr; }
  bool isCompleted() const { return state_ && state_->done; }
  bool isFaulted() const { return isCompleted() && state_->error; }
  bool isCanceled() const;
  bool isSucceeded() const { return isCompleted() && !state_->error; }

  // The result; rethrows the task's error. Only valid once completed.
  decltype(auto) result() const {
    state_->observed = true;
    if (!state_->done) throw std::logic_error("task result read before completion");
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<T>) return (*state_->value);
  }
  std::exception_ptr error() const {
    if (state_) state_->observed = true;
    return state_ ? state_->error : nullptr;
  }

  // Binds the task to `owner`, like a routine: when the owner is destroyed
  // before the task completes, the task fails with OperationCanceled and its
  // coroutine is destroyed without resuming. Returns the task.
  const Task& bindTo(Behaviour& owner) const;

  // Runs `fn(task)` when the task completes (at once when it has).
  template <typename F>
  void then(F fn) const {
    auto s = state_;
    auto run = [s, fn = std::move(fn)]() mutable {
      Task<T> t(s);
      fn(t);
    };
    if (s->done) {
      run();
    } else {
      s->continuations.emplace_back(std::move(run));
    }
  }

  detail::TaskAwaiter<T> operator co_await() const { return {state_}; }

 private:
  std::shared_ptr<State> state_;
};

template <typename T>
Task<T> detail::TaskPromise<T>::get_return_object() {
  this->state->frame = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
  return Task<T>(this->state);
}
inline Task<void> detail::TaskPromise<void>::get_return_object() {
  state->frame = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
  return Task<void>(state);
}

namespace detail {
void bindTask(Behaviour& owner, std::shared_ptr<TaskStateBase> state);
}

template <typename T>
const Task<T>& Task<T>::bindTo(Behaviour& owner) const {
  if (state_) detail::bindTask(owner, state_);
  return *this;
}

template <typename T>
bool Task<T>::isCanceled() const {
  if (!isFaulted()) return false;
  try {
    std::rethrow_exception(state_->error);
  } catch (const OperationCanceled&) {
    return true;
  } catch (...) {
    return false;
  }
}

// Completes a task from callback code. Copies complete the same task; when
// the last copy goes without completing it, the task fails with
// TaskAbandoned, so that nothing waits for it for ever.
template <typename T = void>
class TaskCompletionSource {
 public:
  using State = detail::TaskState<T>;
  TaskCompletionSource() : state_(std::make_shared<State>()) { state_->sources = 1; }
  TaskCompletionSource(const TaskCompletionSource& other) : state_(other.state_) {
    if (state_) ++state_->sources;
  }
  TaskCompletionSource(TaskCompletionSource&& other) noexcept : state_(std::move(other.state_)) {}
  TaskCompletionSource& operator=(TaskCompletionSource other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~TaskCompletionSource() {
    if (state_ && --state_->sources == 0 && !state_->done) detail::abandonTask(*state_);
  }

  Task<T> task() const { return Task<T>(state_); }
  bool completed() const { return state_->done; }

  template <typename U = T>
    requires(!std::is_void_v<U>)
  void setResult(U value) {
    state_->setValue(std::move(value));
  }
  void setResult()
    requires std::is_void_v<T>
  {
    state_->setValue({});
  }
  void setException(std::exception_ptr e) { state_->setError(std::move(e)); }
  void setCanceled() { setException(std::make_exception_ptr(OperationCanceled())); }

 private:
  std::shared_ptr<State> state_;
};

// Waits for `seconds` of real time (or scaled game time when `scaled`); fails
// with OperationCanceled when `token` is cancelled first.
Task<void> delay(double seconds, CancellationToken token = {}, bool scaled = false);
inline Task<void> delayMs(int milliseconds, CancellationToken token = {}) {
  return delay(milliseconds / 1000.0, std::move(token));
}
// Completes in the first frame in which `condition` holds (checked once a
// frame, in the Update phase); fails with OperationCanceled when `token` is
// cancelled first.
Task<void> waitUntilAsync(std::function<bool()> condition, CancellationToken token = {});
// Completes in the next frame.
Task<void> nextFrameAsync();

// Fails with TimeoutError when `task` has not completed after `seconds` of
// real time; the inner task itself goes on.
template <typename T>
Task<T> withTimeout(Task<T> task, double seconds);

}  // namespace engine

#include "engine/async/TaskScheduler.h"

namespace engine {

template <typename T>
Task<T> withTimeout(Task<T> task, double seconds) {
  TaskCompletionSource<T> tcs;
  auto timer = std::make_shared<std::uint64_t>(0);
  *timer = TaskScheduler::current().after(seconds, false, [tcs]() mutable {
    if (!tcs.completed()) tcs.setException(std::make_exception_ptr(TimeoutError()));
  });
  task.then([tcs, timer](Task<T>& inner) mutable {
    TaskScheduler::current().cancelTimer(*timer);
    if (tcs.completed()) return;
    if (inner.error()) {
      tcs.setException(inner.error());
    } else if constexpr (std::is_void_v<T>) {
      tcs.setResult();
    } else {
      tcs.setResult(inner.result());
    }
  });
  return tcs.task();
}

}  // namespace engine
