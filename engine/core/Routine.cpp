/*
 * Drives coroutines through a shared RoutineState. A co_await on a wait records in the state which
 * coroutine is suspended (the leaf) and what it waits for; the runner's tick tests that wait and
 * resumes the leaf directly, however deeply nested it is. Ending a routine destroys its root frame
 * at once, but its state stays in the list, marked finished, until a sweep after the tick loop
 * removes it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kTimeTolerance = 1e-7;
}

// Chooses what runs when a coroutine body ends. A nested routine passes control straight to its
// caller; a root marks the state finished and returns to the runner. If an exception has already
// marked the state finished, the caller isn't resumed, and the runner destroys the whole chain.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation && p.state && !p.state->finished) return p.continuation;
  if (p.state && !p.continuation) p.state->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    // Rethrows the exception in flight so that the typed handlers below can read its message.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  const std::string host = state && state->host ? state->host->gameObject().path() : std::string("?");
  Log::error("routine on '{}' threw: {}", host, what);
  // The whole routine ends, nested callers included.
  if (state) state->finished = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  // The child shares the parent's state, so a wait inside it sets the leaf and wait of the whole
  // routine. Returning the child's handle starts it at once.
  handle_.promise().state = parent.promise().state;
  handle_.promise().continuation = parent;
  return handle_;
}

bool RoutineHandle::running() const {
  auto s = state_.lock();
  return s && !s->finished;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  // From here on the runner resumes this coroutine, not the root.
  s->leaf = h;
  s->wait = kind;
  switch (kind) {
    // Deadlines are absolute, counted from the time at the start of the current frame: 0.5 s asked
    // for at time 2.0 is due at 2.5.
    case WaitKind::Seconds: s->until = s->time->time + value; break;
    case WaitKind::RealSeconds: s->until = s->time->unscaledTime + value; break;
    case WaitKind::NextFrame: s->frame = s->time->frameCount; break;
    case WaitKind::Until: s->condition = std::move(condition); break;
    case WaitKind::EndOfFrame:
    case WaitKind::None: break;
  }
}

WaitAwaiter waitSeconds(double seconds) { return {WaitKind::Seconds, seconds, {}}; }
WaitAwaiter waitRealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds, {}}; }
WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
WaitAwaiter waitUntil(std::function<bool()> condition) { return {WaitKind::Until, 0, std::move(condition)}; }
WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }

RoutineRunner::~RoutineRunner() { clear(); }

RoutineHandle RoutineRunner::start(const Behaviour& host, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->root = routine.release();
  // A moved-from Routine has no coroutine, so the caller gets an empty handle.
  if (!state->root) return {};
  state->host = &host;
  state->time = &time_;
  state->leaf = state->root;
  state->root.promise().state = state.get();
  states_.push_back(state);
  RoutineHandle handle(state);
  // The coroutine was created suspended; this runs it to its first wait before start() returns. It
  // may even finish here, in which case the returned handle already reads as not running.
  resume(*state);
  return handle;
}

void RoutineRunner::resume(RoutineState& s) {
  s.running = true;
  // The old wait is cleared before resuming because the coroutine records its next one during the
  // call; clearing afterwards would wipe it.
  s.wait = WaitKind::None;
  s.condition = nullptr;
  s.leaf.resume();
  s.running = false;
  if (s.stopRequested || s.finished) finish(s);
}

// Marks the state finished and empties root before destroying the frame, so a stop() made from a
// destructor in that frame returns early and nothing is destroyed twice.
void RoutineRunner::finish(RoutineState& s) {
  s.finished = true;
  if (s.root) {
    // Destroying the root destroys the nested routines it is awaiting.
    std::exchange(s.root, {}).destroy();
  }
  s.condition = nullptr;
  needsSweep_ = true;
}

void RoutineRunner::stop(const RoutineHandle& handle) {
  auto s = handle.state_.lock();
  if (!s || s->finished) return;
  // A routine may stop itself, directly or through code it calls. Its frame can't be destroyed
  // while it executes, so the request is kept until resume() gets control back.
  if (s->running) {
    s->stopRequested = true;
  } else {
    finish(*s);
  }
}

bool RoutineRunner::ready(const RoutineState& s) const {
  switch (s.wait) {
    // The tolerance absorbs the drift of summed frame deltas (30 frames of
    // 1/60 s must complete a half-second wait).
    case WaitKind::Seconds: return time_.time >= s.until - kTimeTolerance;
    case WaitKind::RealSeconds: return time_.unscaledTime >= s.until - kTimeTolerance;
    // A wait begun in frame 10 is over once the count reaches 11, so a second tick in frame 10
    // wouldn't resume it.
    case WaitKind::NextFrame: return time_.frameCount > s.frame;
    case WaitKind::Until: {
      try {
        return !s.condition || s.condition();
      } catch (const std::exception& e) {
        Log::error("routine wait condition threw: {}", e.what());
        // A throwing condition counts as met; otherwise it would throw and log again on each tick.
        return true;
      }
    }
    // Left to tickEndOfFrame(), which checks for this kind itself.
    case WaitKind::EndOfFrame: return false;
    case WaitKind::None: return true;
  }
  return false;
}

void RoutineRunner::tick() {
  // Routines started during the tick run to their first wait at once and are
  // not resumed again in the same tick.
  const std::size_t n = states_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The reference outlives a reallocation of the vector by start(), since the states are held
    // through shared pointers. Removal waits for the sweep, which keeps the indices valid during
    // the loop.
    RoutineState& s = *states_[i];
    if (!s.finished && !s.running && ready(s)) resume(s);
  }
  sweep();
}

void RoutineRunner::tickEndOfFrame() {
  const std::size_t n = states_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState& s = *states_[i];
    if (!s.finished && !s.running && s.wait == WaitKind::EndOfFrame) resume(s);
  }
  sweep();
}

void RoutineRunner::sweep() {
  if (!needsSweep_) return;
  needsSweep_ = false;
  std::erase_if(states_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

void RoutineRunner::clear() {
  for (auto& s : states_) {
    if (!s->finished) finish(*s);
  }
  states_.clear();
}

}  // namespace engine
