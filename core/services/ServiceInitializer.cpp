/*
 * Gives the configurer service its master config and registers it before Start(); if one is
 * already registered, Register throws and Start() is not reached.
 */
#include "core/services/ServiceInitializer.h"

#include "core/configs/TarnwickConfigurerService.h"
#include "core/services/ServiceLocator.h"

void ServiceInitializer::start() {
  using Modules::Utilities::TarnwickServices::Scripts::ServiceLocator;
  using Modules::Utilities::TarnwickServices::Scripts::ConfigService::TarnwickConfigurerService;
  auto service = std::make_shared<TarnwickConfigurerService>();
  service->setMasterConfig(configurerServiceMasterConfig);
  ServiceLocator::Register<TarnwickConfigurerService>(service);
  service->Start();
}
