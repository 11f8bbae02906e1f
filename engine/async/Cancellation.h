#pragma once
// Cancellation tokens and sources. A source cancels its tokens; a linked
// source is cancelled when any of its parents is; `cancelAfter` cancels on a
// timer of the engine's task scheduler. Everything runs on the main thread.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

// The error an awaiting caller receives when its operation was cancelled.
class OperationCanceled : public std::runtime_error {
 public:
  OperationCanceled() : std::runtime_error("the operation was cancelled") {}
};

// The error of a task whose completion source was dropped without completing
// it (an abandoned fetch, an answer that can no longer come).
class TaskAbandoned : public OperationCanceled {
 public:
  TaskAbandoned() = default;
  const char* what() const noexcept override { return "the task was abandoned by its source"; }
};

// The error of a task that did not finish within its time-out.
class TimeoutError : public std::runtime_error {
 public:
  TimeoutError() : std::runtime_error("the operation timed out") {}
};

namespace detail {
struct CancelState {
  bool canceled = false;
  std::uint64_t nextId = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
  void cancel();
};
}  // namespace detail

// Removes its callback from the token when destroyed.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(CancellationRegistration&& other) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  ~CancellationRegistration();
  void reset();

 private:
  friend class CancellationToken;
  CancellationRegistration(std::weak_ptr<detail::CancelState> s, std::uint64_t id) : state_(std::move(s)), id_(id) {}
  std::weak_ptr<detail::CancelState> state_;
  std::uint64_t id_ = 0;
};

class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;
  bool canBeCanceled() const { return state_ != nullptr; }
  bool isCancellationRequested() const { return state_ && state_->canceled; }
  void throwIfCancellationRequested() const {
    if (isCancellationRequested()) throw OperationCanceled();
  }
  // Runs `fn` when cancelled (at once when already cancelled).
  [[nodiscard]] CancellationRegistration onCancel(std::function<void()> fn) const;

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::CancelState> state_;
};

class CancellationSource {
 public:
  CancellationSource();
  // Cancelled when any of `parents` is (or already is).
  static CancellationSource linkedTo(std::initializer_list<CancellationToken> parents);
  CancellationSource(CancellationSource&&) noexcept;
  CancellationSource& operator=(CancellationSource&&) noexcept;
  // Releases the links to the parents and any pending timer; does not cancel.
  ~CancellationSource();

  CancellationToken token() const { return CancellationToken(state_); }
  bool isCancellationRequested() const { return state_->canceled; }
  void cancel() { state_->cancel(); }
  // Cancels after `seconds` of real time (or scaled game time when `scaled`).
  void cancelAfter(double seconds, bool scaled = false);

 private:
  std::shared_ptr<detail::CancelState> state_;
  std::vector<CancellationRegistration> links_;
  std::uint64_t timer_ = 0;
};

}  // namespace engine
