#pragma once
// Position, rotation, scale and (for UI) the rectangle of a GameObject. Every
// object has one. Rect layout follows the usual anchor model: the anchors are
// fractions of the parent's rectangle, the pivot a fraction of this one, and
// `anchoredPosition` the pivot's offset from the anchor reference point.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform&) = default;

  Transform* parent() const;
  // Copies position, rotation, scale and rect layout (used when cloning).
  void copyLayoutFrom(const Transform& other);

  // Local space (relative to the parent).
  Vec3 localPosition() const;
  void setLocalPosition(Vec3 p);
  float localRotationZ() const { return rotationZ_; }  // degrees
  void setLocalRotationZ(float degrees) { rotationZ_ = degrees; }
  Vec3 localScale() const { return scale_; }
  void setLocalScale(Vec3 s) { scale_ = s; }

  // World space.
  Vec3 position() const;
  void setPosition(Vec3 p);
  float rotationZ() const;
  void setRotationZ(float degrees);
  Vec3 lossyScale() const;

  // Rect layout.
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p) { pivot_ = p; }
  Vec2 anchoredPosition() const { return anchored_; }
  void setAnchoredPosition(Vec2 p) { anchored_ = p; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 s) { sizeDelta_ = s; }
  // Sets the size when both anchors coincide (the common case).
  void setSize(Vec2 size);
  // Stretches over the whole parent rectangle with the given margins.
  void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // This rectangle in its own local space (pivot at the origin).
  Rect rect() const;
  // The rectangle in world space, ignoring rotation (used for hit tests and drawing).
  Rect worldRect() const;

  // Maps a point from this transform's local space to world space and back.
  Vec3 localToWorld(Vec3 p) const;
  Vec3 worldToLocal(Vec3 p) const;

 private:
  Vec2 anchorReference() const;  // in the parent's local space
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 anchored_{};
  Vec2 sizeDelta_{100, 100};
  float z_ = 0;
  float rotationZ_ = 0;
  Vec3 scale_ = Vec3::one();
};

}  // namespace engine
