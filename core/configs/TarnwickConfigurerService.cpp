/*
 * Fills the service's type map at Start: each configurer's Register is handed the service and
 * subscribes itself through SubscribeConfig. The master configuration has to be set before Start,
 * or nothing is registered.
 */
#include "core/configs/TarnwickConfigurerService.h"

namespace Modules::Utilities::TarnwickServices::Scripts::ConfigService {

void TarnwickConfigurerService::Start() {
  if (!masterConfig) {
    engine::Log::error("TarnwickConfigurerService has no master configuration; no configurers registered");
  } else {
    for (const auto& container : masterConfig->ConfigContainers()) {
      if (!container) continue;
      for (const auto& configurer : container->Configurers()) {
        if (configurer) configurer->Register(*this);
      }
    }
  }
  engine::Log::info("TarnwickConfigurerService initialized");
}

}  // namespace Modules::Utilities::TarnwickServices::Scripts::ConfigService
