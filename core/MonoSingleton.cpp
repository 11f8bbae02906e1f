/*
 * Runs the reset callbacks a scope has collected, oldest first, when it ends.
 */
#include "core/MonoSingleton.h"

namespace Packages::Singleton::detail {

SingletonScope::~SingletonScope() {
  for (auto& reset : resets_) reset();
}

}  // namespace Packages::Singleton::detail
