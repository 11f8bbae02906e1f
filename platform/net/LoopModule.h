#pragma once
// The program's one event loop, owned by the engine and polled in every
// frame's Network phase. Game code that talks to the network (the HTTP and
// Socket.IO clients) takes its loop from here:
//
//   platform::net::EventLoop& loop = platform::net::LoopModule::current().loop();
//
// Created on first use and destroyed with the engine; modules that use it
// ask for it in their constructor, so that it outlives them.

#include "engine/core/Engine.h"
#include "platform/net/EventLoop.h"
#include "platform/net/FramePoll.h"

namespace platform::net {

class LoopModule final : public engine::EngineModule {
 public:
  explicit LoopModule(engine::Engine& engine) : poll_(engine, loop_) {}
  static LoopModule& current() { return engine::Engine::current().module<LoopModule>(); }

  EventLoop& loop() { return loop_; }

 private:
  EventLoop loop_;
  FramePoll poll_;
};

}  // namespace platform::net
