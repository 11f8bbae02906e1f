#pragma once
// Configurers: data objects that fill a plain configurable object from their
// own values on request. Each concrete configurer serves one configurable
// type T and derives from TarnwickConfigurerBase<T>; configurers are grouped
// in ConfigContainers, and those in the MasterConfig that the configurer
// service reads. Configurers are held by std::shared_ptr.

#include <memory>
#include <typeindex>
#include <vector>

namespace Modules::Utilities::TarnwickServices::Scripts::ConfigService {
class TarnwickConfigurerService;
}

namespace Base::Configs {

using Modules::Utilities::TarnwickServices::Scripts::ConfigService::TarnwickConfigurerService;

// Marks an object that a configurer can fill.
class ITarnwickConfigureable {
 public:
  virtual ~ITarnwickConfigureable() = default;
};

class TarnwickConfigurer : public std::enable_shared_from_this<TarnwickConfigurer> {
 public:
  virtual ~TarnwickConfigurer() = default;
  // The configurable type this configurer serves.
  virtual std::type_index ConfigType() const = 0;
  virtual void Register(TarnwickConfigurerService& service) = 0;
};

template <typename T>
class TarnwickConfigurerBase : public TarnwickConfigurer {
 public:
  std::type_index ConfigType() const override { return std::type_index(typeid(T)); }
  // Subscribes this configurer for T (defined with the service).
  void Register(TarnwickConfigurerService& service) override;
  // Sets the target's fields from this configurer's values.
  virtual void Configure(T& configureable) = 0;
};

class ConfigContainer {
 public:
  std::vector<std::shared_ptr<TarnwickConfigurer>> configurers;
  const std::vector<std::shared_ptr<TarnwickConfigurer>>& Configurers() const { return configurers; }
};

class MasterConfig {
 public:
  std::vector<std::shared_ptr<ConfigContainer>> configContainers;
  const std::vector<std::shared_ptr<ConfigContainer>>& ConfigContainers() const { return configContainers; }
};

}  // namespace Base::Configs

// The service completes TarnwickConfigurerBase<T>::Register.
#include "core/configs/TarnwickConfigurerService.h"
