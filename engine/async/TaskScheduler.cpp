/*
 * Keeps timed and conditional entries in one list and walks it once per Update, running the
 * callbacks that are due. An entry with an empty callback is dead: cancelling and firing merely
 * empty it, and the sweep at the end of a tick erases it. The awaitable helpers build on this with
 * a completion source that is completed by a scheduler entry or cancelled by a token, whichever
 * comes first.
 */
#include "engine/async/TaskScheduler.h"

#include "engine/async/Task.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
// Absorbs the drift of summed frame deltas.
constexpr double kTimeTolerance = 1e-7;
}

TaskScheduler::TaskScheduler(Engine& engine)
    : engine_(engine), hook_(engine.addHook(FramePhase::Update, [this] { tick(); })) {}

TaskScheduler::~TaskScheduler() {
  engine_.removeHook(hook_);
  // Tasks still waiting are abandoned here, with the scheduler still whole.
  auto entries = std::move(entries_);
  entries_.clear();
  entries.clear();
}

std::uint64_t TaskScheduler::after(double seconds, bool scaled, std::function<void()> fn) {
  const Time& t = engine_.time();
  // The due time belongs to the clock picked here, and tick compares it with the same one. At an
  // unscaled time of 10, after(2, false) is due at 12; a negative delay counts as zero.
  const double now = scaled ? t.time : t.unscaledTime;
  entries_.push_back({nextId_, scaled, now + std::max(0.0, seconds), nullptr, std::move(fn)});
  return nextId_++;
}

std::uint64_t TaskScheduler::when(std::function<bool()> condition, std::function<void()> fn) {
  entries_.push_back({nextId_, false, 0, std::move(condition), std::move(fn)});
  return nextId_++;
}

void TaskScheduler::cancelTimer(std::uint64_t id) {
  // The callback goes after the search: dropping it may abandon a task whose
  // awaiting coroutine then schedules more work.
  std::function<void()> dropped;
  for (Entry& e : entries_) {
    if (e.id == id) {
      dropped = std::move(e.fn);
      e.fn = nullptr;
      break;
    }
  }
}

std::size_t TaskScheduler::pending() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.fn != nullptr; }));
}

void TaskScheduler::tick() {
  const Time& t = engine_.time();
  bool fired = false;
  // Entries added by callbacks land beyond n and wait for the next tick, so a zero delay that
  // reschedules itself cannot spin within one frame. Nothing is erased before the loop ends, which
  // keeps the indices valid.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!entries_[i].fn) {
      // Cancelled earlier; the flag makes the sweep below remove it even if nothing fires.
      fired = true;
      continue;
    }
    bool ready = false;
    if (entries_[i].condition) {
      Engine::guarded("task wait condition", nullptr, [&] { ready = entries_[i].condition(); });
    } else {
      const double now = entries_[i].scaled ? t.time : t.unscaledTime;
      // For an entry due at 1.0, a clock that has summed to 0.99999995 already counts as there,
      // instead of costing one more frame.
      ready = now >= entries_[i].due - kTimeTolerance;
    }
    if (!ready) continue;
    // Take the callback out first: it may add entries (reallocating the vector).
    auto fn = std::move(entries_[i].fn);
    entries_[i].fn = nullptr;
    fired = true;
    Engine::guarded("task continuation", nullptr, fn);
  }
  if (fired) std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
}

// ---- awaitable helpers ---------------------------------------------------

namespace {

// Completes `tcs` when the scheduler entry fires, or cancels it with the token.
Task<void> scheduled(CancellationToken token,
                     const std::function<std::uint64_t(TaskScheduler&, std::function<void()>)>& schedule) {
  TaskCompletionSource<void> tcs;
  if (token.isCancellationRequested()) {
    tcs.setCanceled();
    return tcs.task();
  }
  TaskScheduler& scheduler = TaskScheduler::current();
  // The entry's callback is built before the token registration exists, and that registration
  // needs the entry's id, so both meet in this shared slot.
  auto registration = std::make_shared<CancellationRegistration>();
  const std::uint64_t id = schedule(scheduler, [tcs, registration]() mutable {
    // Unhooks the token before completing, so a continuation that cancels it does not reach a
    // finished wait.
    registration->reset();
    tcs.setResult();
  });
  *registration = token.onCancel([tcs, id]() mutable {
    // Dropping the entry releases its copy of tcs; the copy held here keeps the task from being
    // abandoned, so it ends as cancelled.
    if (Engine::exists()) TaskScheduler::current().cancelTimer(id);
    if (!tcs.completed()) tcs.setCanceled();
  });
  return tcs.task();
}

}  // namespace

Task<void> delay(double seconds, CancellationToken token, bool scaled) {
  return scheduled(std::move(token), [seconds, scaled](TaskScheduler& s, std::function<void()> fn) {
    return s.after(seconds, scaled, std::move(fn));
  });
}

Task<void> waitUntilAsync(std::function<bool()> condition, CancellationToken token) {
  return scheduled(std::move(token), [condition = std::move(condition)](TaskScheduler& s, std::function<void()> fn) {
    return s.when(condition, std::move(fn));
  });
}

Task<void> nextFrameAsync() {
  // Called in frame 7, the wait needs a frameCount of at least 8, so a tick still to come in frame
  // 7 does not complete it.
  const std::uint64_t frame = Engine::current().time().frameCount;
  return waitUntilAsync([frame] { return Engine::current().time().frameCount > frame; });
}

void detail::logUnobservedTaskError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceled&) {
    // A cancelled task nobody awaited is normal.
  } catch (const std::exception& e) {
    Log::error("a task failed and nobody observed it: {}", e.what());
  } catch (...) {
    Log::error("a task failed and nobody observed it");
  }
}

}  // namespace engine
