#pragma once
// A process-wide registry of one service object per type:
//
//   ServiceLocator::Register<RewardsInfoManagerService>(std::make_shared<RewardsInfoManagerService>());
//   ServiceLocator::Get<RewardsInfoManagerService>()->Start();
//
// Keys are exact types: a service registered under its own class is not
// found under a base class. Registering a type twice and getting a type
// that is absent throw std::runtime_error. The registry outlives engines;
// tests that register services call Clear() when they end.

#include "core/TypeName.h"
#include "core/services/ITarnwickService.h"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Modules::Utilities::TarnwickServices::Scripts {

using Modules::Utilities::ServiceLocator::Scripts::ITarnwickService;

class ServiceLocator {
 public:
  template <std::derived_from<ITarnwickService> T>
  static void Register(std::shared_ptr<T> service) {
    if (!service) throw std::invalid_argument("Service of type " + core::fullTypeName<T>() + " is null.");
    if (!_services.try_emplace(std::type_index(typeid(T)), std::move(service)).second)
      throw std::runtime_error("Service of type " + core::fullTypeName<T>() + " is already registered.");
  }

  // Registers `service` for T in place of any earlier one.
  template <std::derived_from<ITarnwickService> T>
  static void Replace(std::shared_ptr<T> service) {
    if (!service) throw std::invalid_argument("Service of type " + core::fullTypeName<T>() + " is null.");
    _services.insert_or_assign(std::type_index(typeid(T)), std::move(service));
  }
  // The service registered for T, or null.
  template <std::derived_from<ITarnwickService> T>
  static std::shared_ptr<T> Find() {
    auto it = _services.find(std::type_index(typeid(T)));
    return it == _services.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  template <std::derived_from<ITarnwickService> T>
  static std::shared_ptr<T> Get() {
    auto it = _services.find(std::type_index(typeid(T)));
    if (it == _services.end())
      throw std::runtime_error("Service of type " + core::fullTypeName<T>() + " is not registered.");
    return std::static_pointer_cast<T>(it->second);
  }

  template <std::derived_from<ITarnwickService> T>
    requires std::default_initializable<T>
  static std::shared_ptr<T> GetOrCreate() {
    auto it = _services.find(std::type_index(typeid(T)));
    if (it != _services.end()) return std::static_pointer_cast<T>(it->second);
    auto service = std::make_shared<T>();
    _services.emplace(std::type_index(typeid(T)), service);
    return service;
  }

  static void Clear() { _services.clear(); }

 private:
  static inline std::unordered_map<std::type_index, std::shared_ptr<ITarnwickService>> _services;
};

}  // namespace Modules::Utilities::TarnwickServices::Scripts
