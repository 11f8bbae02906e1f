#pragma once
// A shared service found through the ServiceLocator. Its owner creates it,
// registers it, then calls Start().

namespace Modules::Utilities::ServiceLocator::Scripts {

class ITarnwickService {
 public:
  virtual ~ITarnwickService() = default;
  virtual void Start() = 0;
};

}  // namespace Modules::Utilities::ServiceLocator::Scripts
