/*
 * Works out the layer anew on each call, so reparenting needs no update.
 */
#include "engine/ui/Layer.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

int layerOf(const GameObject& object) {
  const Layer* layer = object.getComponentInParent<Layer>();
  return layer ? layer->value() : 0;
}

}  // namespace engine::ui
