#pragma once
// Masks clip what lies below them to their own rectangle: drawing, and the
// raycast (a touch outside the mask never reaches a graphic inside it).
// RectMask2D clips by the rectangle alone; Mask clips by its graphic's shape,
// which a headless model takes to be its rectangle, and may hide that graphic.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine::ui {

class MaskBase : public Behaviour {
 public:
  // The clipping rectangle in world space.
  Rect clipRect() const;
};

class RectMask2D final : public MaskBase {};

class Mask final : public MaskBase {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void setShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine::ui
