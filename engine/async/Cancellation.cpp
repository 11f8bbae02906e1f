/*
 * Callbacks wait in a state that tokens share with their source, while registrations, parent links
 * and timers refer to it weakly and so never keep it alive. Cancelling sets the flag once and then
 * runs what was stored. A linked source is an ordinary one whose cancel is registered as a
 * callback on each parent.
 */
#include "engine/async/Cancellation.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

void detail::CancelState::cancel() {
  if (canceled) return;
  canceled = true;
  // The list is taken out first, so a callback that drops a registration cannot disturb the loop.
  // With the flag already set, a new onCancel runs at once instead of being stored here.
  auto run = std::move(callbacks);
  callbacks.clear();
  for (auto& [id, fn] : run) Engine::guarded("cancellation callback", nullptr, fn);
}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
    // Removes the callback held so far; overwriting the id would leave it registered with nobody
    // able to take it off.
    reset();
    state_ = std::move(other.state_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

CancellationRegistration::~CancellationRegistration() { reset(); }

void CancellationRegistration::reset() {
  if (auto s = state_.lock(); s && id_ != 0) {
    std::erase_if(s->callbacks, [this](const auto& entry) { return entry.first == id_; });
  }
  state_.reset();
  id_ = 0;
}

CancellationRegistration CancellationToken::onCancel(std::function<void()> fn) const {
  if (!state_) return {};
  if (state_->canceled) {
    Engine::guarded("cancellation callback", nullptr, fn);
    return {};
  }
  const std::uint64_t id = state_->nextId++;
  state_->callbacks.emplace_back(id, std::move(fn));
  return CancellationRegistration(state_, id);
}

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancelState>()) {}

CancellationSource::CancellationSource(CancellationSource&&) noexcept = default;
CancellationSource& CancellationSource::operator=(CancellationSource&&) noexcept = default;

CancellationSource::~CancellationSource() {
  if (timer_ != 0 && Engine::exists()) {
    if (auto* scheduler = Engine::current().findModule<TaskScheduler>()) scheduler->cancelTimer(timer_);
  }
}

CancellationSource CancellationSource::linkedTo(std::initializer_list<CancellationToken> parents) {
  CancellationSource source;
  std::weak_ptr<detail::CancelState> weak = source.state_;
  for (const CancellationToken& parent : parents) {
    // A parent that is already cancelled runs this lambda inside onCancel, so the source can be
    // returned cancelled.
    source.links_.push_back(parent.onCancel([weak] {
      if (auto s = weak.lock()) s->cancel();
    }));
  }
  return source;
}

void CancellationSource::cancelAfter(double seconds, bool scaled) {
  TaskScheduler& scheduler = TaskScheduler::current();
  // A later call replaces the earlier deadline: after cancelAfter(5) and then cancelAfter(1), only
  // the one-second timer is left.
  if (timer_ != 0) scheduler.cancelTimer(timer_);
  std::weak_ptr<detail::CancelState> weak = state_;
  timer_ = scheduler.after(seconds, scaled, [weak] {
    if (auto s = weak.lock()) s->cancel();
  });
}

}  // namespace engine
