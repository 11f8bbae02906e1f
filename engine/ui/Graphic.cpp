/*
 * Manages a graphic's material, which stays shared until material() is first called, and derives
 * its canvas and effective alpha from the object hierarchy.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

// An owned material is duplicated so that edits to one graphic do not reach the other; a shared
// one stays shared.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other),
      color_(other.color_),
      raycastTarget_(other.raycastTarget_),
      material_(other.ownMaterial_ && other.material_ ? std::make_shared<Material>(*other.material_) : other.material_),
      ownMaterial_(other.ownMaterial_) {}

void Graphic::setSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownMaterial_ = false;
}

Material& Graphic::material() {
  // Copies once; later calls return the same instance until setSharedMaterial replaces it.
  if (!ownMaterial_) {
    auto own = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>("Default UI Material");
    own->setName(own->name() + " (Instance)");
    material_ = std::move(own);
    ownMaterial_ = true;
  }
  return *material_;
}

const Canvas* Graphic::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

float Graphic::effectiveAlpha() const { return color_.a * CanvasGroup::alphaOf(gameObject()); }

}  // namespace engine::ui
