/*
 * Sizes root canvases to the reference resolution and finds which canvas and sorting layer decide
 * a canvas's place in the drawing order. The questions about roots and sorting climb the parent
 * chain on each call and store nothing, so reparenting needs no update here. Layer names stay
 * strings until sortingLayerIndex looks them up, so layers defined later change the result.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace engine::ui {

SortingLayers& SortingLayers::current() { return Engine::current().module<SortingLayers>(); }

int SortingLayers::find(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// Falls back to the index of Default, then to 0 when Default is missing too: with the layers Back,
// Default, Front an unknown name gives 1.
int SortingLayers::indexOf(std::string_view name) const {
  const int i = find(name);
  if (i >= 0) return i;
  const int fallback = find("Default");
  return fallback < 0 ? 0 : fallback;
}

Canvas& Canvas::createRoot(std::string name) {
  GameObject& go = GameObject::create(std::move(name));
  Canvas& canvas = go.addComponent<Canvas>();
  canvas.fitToScreen();
  return canvas;
}

void Canvas::setSortingLayerName(std::string name) {
  if (SortingLayers::current().find(name) < 0) {
    Log::warning("canvas '{}': sorting layer '{}' is not defined; it sorts as Default", gameObject().path(), name);
  }
  sortingLayerName_ = std::move(name);
}

void Canvas::setReferenceResolution(Vec2 resolution) {
  referenceResolution_ = resolution;
  if (isRootCanvas()) fitToScreen();
}

// The search starts at the parent, so this canvas does not count as its own ancestor.
bool Canvas::isRootCanvas() const {
  const GameObject* p = gameObject().parent();
  return p == nullptr || p->getComponentInParent<Canvas>() == nullptr;
}

// A canvas that is not a root has a parent with a canvas at or above it, so the climb never meets
// null.
const Canvas& Canvas::sortingCanvas() const {
  const Canvas* c = this;
  while (!c->overrideSorting_ && !c->isRootCanvas()) c = c->gameObject().parent()->getComponentInParent<Canvas>();
  return *c;
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (!c->isRootCanvas()) c = c->gameObject().parent()->getComponentInParent<Canvas>();
  return *c;
}

int Canvas::sortingLayerIndex() const { return engine().module<SortingLayers>().indexOf(sortingLayerName_); }

void Canvas::awake() {
  if (isRootCanvas() && gameObject().parent() == nullptr) fitToScreen();
}

void Canvas::fitToScreen() {
  Transform& t = transform();
  t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t.setPivot({0.5f, 0.5f});
  t.setSizeDelta(referenceResolution_);
  // With a centred pivot, 1080x1920 puts the centre at (540, 960) and so the lower-left corner at
  // the origin.
  t.setAnchoredPosition(referenceResolution_ * 0.5f);
  t.setLocalScale(Vec3::one());
  t.setLocalRotationZ(0);
}

std::string Canvas::describe() const {
  std::string out = "Canvas";
  if (sortingLayerName_ != "Default") out += fmt::format(" layer={}", sortingLayerName_);
  if (sortingOrder_ != 0) out += fmt::format(" order={}", sortingOrder_);
  if (overrideSorting_) out += " override";
  return out;
}

}  // namespace engine::ui
