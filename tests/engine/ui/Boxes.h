#pragma once
// Places test objects at exact rectangles: anchored to the parent's lower-left
// corner, so that under a root canvas the numbers are screen coordinates.

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

#include <string>

namespace engine::ui {

inline void placeAt(GameObject& go, Rect r) {
  Transform& t = go.transform();
  t.setAnchors({0, 0}, {0, 0});
  t.setPivot({0, 0});
  t.setAnchoredPosition({r.x, r.y});
  t.setSizeDelta({r.width, r.height});
}

inline GameObject& placed(GameObject& parent, std::string name, Rect r) {
  GameObject& go = GameObject::create(std::move(name), &parent);
  placeAt(go, r);
  return go;
}

inline Image& imageBox(GameObject& parent, std::string name, Rect r) {
  return placed(parent, std::move(name), r).addComponent<Image>();
}

}  // namespace engine::ui
