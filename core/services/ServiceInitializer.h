#pragma once
// Boot-scene component: on the first frame it creates the configurer
// service over `configurerServiceMasterConfig`, registers it with the
// ServiceLocator and starts it.

#include "core/configs/TarnwickConfigurer.h"
#include "engine/core/Behaviour.h"

#include <memory>

class ServiceInitializer : public engine::Behaviour {
 public:
  std::shared_ptr<Base::Configs::MasterConfig> configurerServiceMasterConfig;

  void start() override;
};
