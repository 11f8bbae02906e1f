#pragma once
// The engine module behind delays, per-frame conditions and timers of tasks
// and cancellation sources. It runs in the frame's Update phase.

#include "engine/core/Engine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class TaskScheduler final : public EngineModule {
 public:
  explicit TaskScheduler(Engine& engine);
  ~TaskScheduler() override;
  static TaskScheduler& current() { return Engine::current().module<TaskScheduler>(); }

  // Calls `fn` after `seconds` (real time, or scaled game time when `scaled`).
  std::uint64_t after(double seconds, bool scaled, std::function<void()> fn);
  // Calls `fn` in the first frame in which `condition` holds.
  std::uint64_t when(std::function<bool()> condition, std::function<void()> fn);
  void cancelTimer(std::uint64_t id);
  std::size_t pending() const;

 private:
  struct Entry {
    std::uint64_t id;
    bool scaled;
    double due;
    std::function<bool()> condition;
    std::function<void()> fn;
  };
  void tick();
  Engine& engine_;
  Engine::HookId hook_;
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
