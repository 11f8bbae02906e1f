#pragma once
// Base of everything drawn on a canvas (images, texts): a colour, a material
// and whether it takes touches (the raycast target flag).

#include "engine/core/Behaviour.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Material.h"

#include <memory>

namespace engine::ui {

class Canvas;

class Graphic : public Behaviour, public LayoutSource {
 public:
  Graphic() = default;
  // The copy shares the original's material (a copy of it, when the original
  // had its own).
  Graphic(const Graphic& other);

  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void setAlpha(float alpha) { color_.a = alpha; }

  // Whether touches stop at this graphic.
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool value) { raycastTarget_ = value; }

  // The material drawn with; empty for the default UI material.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void setSharedMaterial(std::shared_ptr<Material> material);
  // This graphic's own material, copied from the shared one on first use, so
  // that changing it leaves the other users of the shared material alone.
  Material& material();

  // The canvas that draws it (none when it is not under a canvas).
  const Canvas* canvas() const;
  // Colour alpha times the alpha of the canvas groups above.
  float effectiveAlpha() const;

  AxisSizes layoutSizes(int) const override { return {}; }
  void onEnable() override { Layout::markDirty(gameObject()); }
  void onDisable() override { Layout::markDirty(gameObject()); }

 private:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
  std::shared_ptr<Material> material_;
  bool ownMaterial_ = false;
};

}  // namespace engine::ui
