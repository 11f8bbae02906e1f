#pragma once
// Maps each configurable type to the first configurer of the master
// configuration that serves it, and applies it on request:
//
//   auto service = ServiceLocator::Get<TarnwickConfigurerService>();
//   RewardsBarSettings settings;
//   service->Configure(settings);   // filled from the configurer for the type
//
// A type without a configurer logs an error and leaves the target as it is.

#include "core/TypeName.h"
#include "core/configs/TarnwickConfigurer.h"
#include "core/services/ITarnwickService.h"
#include "engine/core/Log.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Modules::Utilities::TarnwickServices::Scripts::ConfigService {

class TarnwickConfigurerService final : public Modules::Utilities::ServiceLocator::Scripts::ITarnwickService {
 public:
  const std::shared_ptr<Base::Configs::MasterConfig>& MasterConfig() const { return masterConfig; }
  void setMasterConfig(std::shared_ptr<Base::Configs::MasterConfig> config) { masterConfig = std::move(config); }

  // Registers every configurer of the master configuration, containers and
  // configurers in list order, so the first one for a type wins.
  void Start() override;

  // Keeps `configurer` for T unless T already has one.
  template <typename T>
  void SubscribeConfig(std::shared_ptr<Base::Configs::TarnwickConfigurerBase<T>> configurer) {
    if (!configurer) return;
    configurers.try_emplace(std::type_index(typeid(T)), std::move(configurer));
  }

  template <typename T>
  void Configure(T& configureable) const {
    auto it = configurers.find(std::type_index(typeid(T)));
    if (it == configurers.end()) {
      engine::Log::error("No configurer registered for {}; left as it is", core::fullTypeName<T>());
      return;
    }
    static_cast<Base::Configs::TarnwickConfigurerBase<T>&>(*it->second).Configure(configureable);
  }

 private:
  std::shared_ptr<Base::Configs::MasterConfig> masterConfig;
  std::unordered_map<std::type_index, std::shared_ptr<Base::Configs::TarnwickConfigurer>> configurers;
};

}  // namespace Modules::Utilities::TarnwickServices::Scripts::ConfigService

template <typename T>
void Base::Configs::TarnwickConfigurerBase<T>::Register(TarnwickConfigurerService& service) {
  service.SubscribeConfig<T>(std::static_pointer_cast<TarnwickConfigurerBase<T>>(shared_from_this()));
}
