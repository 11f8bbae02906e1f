#pragma once
// Process-wide state that belongs to one engine run (a singleton's registered
// object, a "loaded" flag) registers a reset here; the resets run when the
// current engine is destroyed, so the next engine (the next test) starts
// clean.
//
//   static bool loaded = false;
//   core::EngineStatics::onEngineEnd([] { loaded = false; });

#include "engine/core/Engine.h"

#include <functional>
#include <vector>

namespace core {

class EngineStatics final : public engine::EngineModule {
 public:
  explicit EngineStatics(engine::Engine&) {}
  ~EngineStatics() override;

  // Registers `reset` with the current engine; without an engine it is dropped.
  static void onEngineEnd(std::function<void()> reset);

 private:
  std::vector<std::function<void()>> resets_;
};

}  // namespace core
