#pragma once
// A data asset holding a list of resources; the base of the card catalogues.

#include "json/Json.h"

#include <vector>

template <typename T>
class ResourceContainer {
 public:
  virtual ~ResourceContainer() = default;

  std::vector<T> resources;

  static constexpr auto jsonMembers = json::members(json::member("resources", &ResourceContainer::resources));
};
