#include "engine/async/Task.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace engine::detail {

namespace {

// A task bound to a behaviour: aborted when the behaviour is destroyed.
class BoundTask final : public Behaviour::Owned {
 public:
  explicit BoundTask(std::shared_ptr<TaskStateBase> state) : state_(std::move(state)) {}
  bool finished() const override { return state_->done; }
  void ownerDestroyed() override { abortTask(state_); }

 private:
  std::shared_ptr<TaskStateBase> state_;
};

}  // namespace

void abortTask(const std::shared_ptr<TaskStateBase>& state) {
  if (state->done) return;
  if (state->frame && !state->suspended) {
    state->abortRequested = true;
    return;
  }
  if (std::coroutine_handle<> frame = std::exchange(state->frame, {})) {
    state->suspended = false;
    state->abortRequested = false;
    frame.destroy();
  }
  state->setError(std::make_exception_ptr(OperationCanceled()));
}

void abandonTask(TaskStateBase& state) noexcept {
  // Awaiting coroutines resume from here, inside a destructor: what they
  // throw is logged.
  Engine::guarded("abandoned task", nullptr, [&] { state.setError(std::make_exception_ptr(TaskAbandoned())); });
}

void bindTask(Behaviour& owner, std::shared_ptr<TaskStateBase> state) {
  if (state->done) return;
  owner.own(std::make_shared<BoundTask>(std::move(state)));
}

}  // namespace engine::detail
