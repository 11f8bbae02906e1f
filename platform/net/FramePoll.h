#pragma once
// Plugs the event loop into the engine's frame: while alive, the loop is
// polled once a frame in the Network phase, so every network completion runs
// inside the frame on the main thread.

#include "engine/core/Engine.h"
#include "platform/net/EventLoop.h"

namespace platform::net {

class FramePoll {
 public:
  FramePoll(engine::Engine& engine, EventLoop& loop)
      : engine_(engine), hook_(engine.addHook(engine::FramePhase::Network, [&loop] { loop.poll(); })) {}
  ~FramePoll() { engine_.removeHook(hook_); }
  FramePoll(const FramePoll&) = delete;
  FramePoll& operator=(const FramePoll&) = delete;

 private:
  engine::Engine& engine_;
  engine::Engine::HookId hook_;
};

}  // namespace platform::net
