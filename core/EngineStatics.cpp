/*
 * Runs the resets gathered during an engine's life, in registration order, when the module holding
 * them is destroyed.
 */
#include "core/EngineStatics.h"

namespace core {

EngineStatics::~EngineStatics() {
  for (auto& reset : resets_) reset();
}

void EngineStatics::onEngineEnd(std::function<void()> reset) {
  if (!engine::Engine::exists()) return;
  engine::Engine::current().module<EngineStatics>().resets_.push_back(std::move(reset));
}

}  // namespace core
