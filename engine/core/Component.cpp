/*
 * Both calls go through gameObject_, which starts null, so neither works in a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const { return gameObject_->engine(); }

}  // namespace engine
